#pragma once
// The document being read, as handlers and plug-ins that read their own elements see it.
#include "persist/service/PersistRecords.h"

namespace za
{
class XmlReader;
}

class IZorrinDocumentReader
{
public:
    // The open XML reader; null when the document is not open.
    virtual za::XmlReader* GetXmlReader() = 0;
    // Keeps a copy of the error, replacing the one kept before.
    virtual void SetLoadError(const LoadError& in_error) = 0;

protected:
    ~IZorrinDocumentReader() = default;
};
