#pragma once
// The kind of a document, stored as the text of the frame's "Type" attribute.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace Persist
{
enum DocumentType : std::uint32_t
{
    DocumentType_Unknown = 0,
    DocumentType_Project = 1,
    DocumentType_UserProjectSettings = 2,
    DocumentType_UserPreferences = 3,
    DocumentType_WorkUnit = 4,
    DocumentType_Preset = 5,
    DocumentType_Package = 6,
    DocumentType_MediaIDs = 7,
};

// The type whose text equals the UTF-8 text exactly (case and length count); 0 for any other
// text and for null.
DocumentType DocumentTypeFromText(const char* in_szUtf8);
// The type's text; empty for 0 and for values above 7.
CStdStr<wchar_t> DocumentTypeToText(DocumentType in_type);
} // namespace Persist
