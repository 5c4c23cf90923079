#pragma once
// Reads one document into data-model objects: Open, Read once, Close, Release.
#include "core/objectmodel/IRefCount.h"
#include "persist/service/PersistRecords.h"

class IPersistFileReader : public IRefCount
{
public:
    // Checks the root element and reads the document's identity. AlreadyOpen (and the reader
    // is closed), FileNotFound, NotADocument or UnknownDocumentType; Ok leaves it open.
    virtual PersistResult Open() = 0;
    // Checks the schema version, validates the document and appends one group per child of the
    // root. NotOpen before Open; on failure the groups read so far stay in the list.
    virtual PersistResult Read(ElementGroups& io_groups, bool in_bCheckSchemaVersion) = 0;
    // Ends the reading; Open must come again before another Read. Always 1.
    virtual int Close() = 0;
    // Copies the last error kept and returns its code.
    virtual PersistResult GetLoadError(LoadError& out_error) = 0;
    // The identity read by the last successful Open; valid while the reader lives.
    virtual const DocumentInfo* GetDocumentInfo() = 0;

protected:
    ~IPersistFileReader() override = default;
};
