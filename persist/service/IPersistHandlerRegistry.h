#pragma once
// Element name -> handler. Names match exactly and case-sensitively. The registry does not own
// the handlers.
#include "base/strings/ROString.h"

class IPersistHandler;

class IPersistHandlerRegistry
{
public:
    // Keys the handler by its interned element name. A null handler is ignored; when the name is
    // taken the first handler stays and the new one is ignored (its caller still owns it).
    virtual void RegisterHandler(IPersistHandler* in_pHandler) = 0;
    // Removes the entry under the handler's element name, whatever handler it holds; never
    // deletes a handler. A null handler is ignored.
    virtual void UnregisterHandler(IPersistHandler* in_pHandler) = 0;
    // The handler of that exact name; null when none.
    virtual IPersistHandler* FindHandler(const ROString& in_elementName) = 0;
    // The same answer as FindHandler(ROString(in_szUtf8Name)) (null is the empty name), without
    // interning the text: names read from a document need not grow the process-wide name table.
    virtual IPersistHandler* FindHandlerUtf8(const char* in_szUtf8Name) = 0;

protected:
    ~IPersistHandlerRegistry() = default;
};
