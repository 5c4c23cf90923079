#pragma once
// The preferences file as the persistence service reads and writes it: a document of type
// "UserPreferences" whose top-level items each hold a list of objects. The persistence service
// offers it beside IPersistService; the user preferences find it through the service registry.
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/SmartPtr.h"

class IUserPreferencesDocument
{
public:
    struct Item
    {
        CStdStr<wchar_t> name;
        std::vector<CSmartPtr<IPersistable>> objects;
    };

    // Appends the document's top-level items; greater than 0 on success, otherwise the failure
    // (the items read so far stay in the list).
    virtual int ReadUserPreferences(const CStdStr<wchar_t>& in_path, std::vector<Item>& io_items) = 0;
    // Writes the items as the whole document (no document ids, schema version "72"), replacing
    // the file atomically; 1 on success, the file then as it was on failure.
    virtual int WriteUserPreferences(const CStdStr<wchar_t>& in_path, const std::vector<Item>& in_items) = 0;

protected:
    virtual ~IUserPreferencesDocument() = default;
};
