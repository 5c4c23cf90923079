#pragma once
// The results of every persistence operation, also read by the project manager. Inside a handler operation a failure is thrown as
// a PersistResult and caught at the top of the same operation: none leaves the library.
#include <cstdint>

enum class PersistResult : std::int32_t
{
    Ok = 1,
    Consumed = 3, // the child element was handled (or skipped) by the handler itself
    Continue = 4, // let the generic walk go on
    Failed = -1,
    FileNotFound = -2,
    AlreadyOpen = -3,
    NotOpen = -4,
    XmlError = -5, // unexpected node, failed read, or a document the schema refuses
    ReadOnly = -6,
    UnknownElement = -7, // no handler for an element name
    NotSupported = -11,  // the handler creates no object, or no factory knows the type
    InvalidObject = -12, // no object, or one without the interface the handler needs
    FolderNotCreated = -13,
    WriterNotReady = -14,
    UnknownDocumentType = -15,
    NotADocument = -16,
    NoSchemaVersion = -17,
    ValidationFailed = -18,
    SchemaUnusable = -19,
    SchemaVersionMismatch = -20,
};

inline bool IsPersistFailure(PersistResult in_result)
{
    return static_cast<std::int32_t>(in_result) < 0;
}
