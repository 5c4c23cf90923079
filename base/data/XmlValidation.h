#pragma once
// Checks XML documents against XML Schema files. Compiled schemas stay cached for the life of
// the process; validations must not run on several threads at once.
#include <cstdint>

#include "base/strings/StdStr.h"

struct _xmlDoc;

namespace za
{
struct XmlValidationErrorInfo
{
    // 1 the schema could not be read or parsed (or a context not created); 3 the schema does
    // not compile (also every later use of it); 5 the XML file could not be read or parsed;
    // 7 the document breaks the schema.
    int32_t errorCode = 0;
    int32_t line = 0;               // of the last error libxml2 reported
    int32_t column = 0;
    CStdStr<wchar_t> message;       // that error's text
    CStdStr<wchar_t> fileName;      // the XML file that could not be read (code 5 only)
};

// True when the document satisfies the schema; on failure the record gets the code and the
// last error libxml2 reported, on whichever thread validates (one thread at a time: the
// schema cache is not locked). On success the record is not touched.
bool ValidateXmlDoc(_xmlDoc* in_pDoc, const CStdStr<wchar_t>& in_schemaPath, XmlValidationErrorInfo& io_info);

// Reads the file (network access off, no DTD or external entity loading) and validates it.
bool ValidateXmlFile(const CStdStr<wchar_t>& in_xmlPath, const CStdStr<wchar_t>& in_schemaPath,
                     XmlValidationErrorInfo& io_info);
} // namespace za
