#pragma once
// An object element that adds nothing to the common object form but its name and the fixed list
// of child elements, each written and read by the handler registered under that name.
#include <initializer_list>
#include <vector>

#include "persist/handlers/ObjectPersistHandler.h"

class ListedObjectPersistHandler : public ObjectPersistHandler
{
public:
    // The element name and the child names, in save order; both must outlive the handler
    // (literals).
    ListedObjectPersistHandler(const char* in_szElementName, std::initializer_list<const wchar_t*> in_childNames);

    const char* GetElementName() const override { return m_szElementName; }
    // The child names given, in that order.
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

protected:
    ~ListedObjectPersistHandler() override = default;

private:
    const char* m_szElementName;
    std::vector<const wchar_t*> m_childNames;
};
