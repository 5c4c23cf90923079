#pragma once
// How the user-preference service's sections and keys address preference values: which object
// holds a value (the user's preferences, the session's, or the open project's user project
// settings) and under which property name, and the reads, writes, listings and removals on that
// object. Main thread only.
#include <vector>

#include "base/data/Variant.h"
#include "base/strings/StdStr.h"

class IPropertySet;

namespace UserPreferenceValues
{
enum class Store
{
    User,
    Session,
    Project, // the open project's user project settings object
};

// The store and the property name of (section, key): the section, a back-slash and the key (the
// section alone for an empty key); a name holding "<PROJECT>" lives on the project, else one
// holding "<SESSION>" on the session object. The marker is removed, doubled back-slashes become
// one, and "<PLATFORM>" becomes the current platform's name (nothing without one).
void Address(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, Store& out_store,
             CStdStr<wchar_t>& out_name);

// False without an object or a value of that name.
bool Read(const IPropertySet* in_pObject, const CStdStr<wchar_t>& in_name, za::Variant& out_value);
// Stores the value under any name, replacing a value of another type, recording no undo;
// nothing without an object.
void Write(IPropertySet* in_pObject, const CStdStr<wchar_t>& in_name, const za::Variant& in_value);
// Appends the names below the section (the part after "<section>\", the section's own trailing
// back-slash counting as that one), in no set order.
void ListKeys(const IPropertySet* in_pObject, const CStdStr<wchar_t>& in_section,
              std::vector<CStdStr<wchar_t>>& io_keys);
// Removes the value of the name and every value below it ("<name>\..."); a value whose name only
// begins with the same letters stays.
void Remove(IPropertySet* in_pObject, const CStdStr<wchar_t>& in_name);
} // namespace UserPreferenceValues
