#pragma once
// The document being written, as handlers and plug-ins that write their own elements see it.
#include "base/strings/StdStr.h"

namespace za
{
class IXmlWriter;
}

class IZorrinDocumentWriter
{
public:
    // The open text writer; null when the document is not open.
    virtual za::IXmlWriter* GetXmlWriter() = 0;
    // The path of the document's target file (not of the file being written).
    virtual CStdStr<wchar_t> GetFilePath() const = 0;

protected:
    ~IZorrinDocumentWriter() = default;
};
