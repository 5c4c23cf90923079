#pragma once
// Display names of properties and of some of their values, found by property name alone (no
// object): built-in texts first, then the descriptions of the plug-in registry.
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"

namespace PropHelpers
{
// The first non-empty display name that a registry description gives the name, walking the
// descriptions by class id; empty without the registry or when none gives one.
CStdStr<wchar_t> DisplayNameForProp(const ROString& in_name);
// True, with the list replaced by the built-in value texts, for "PanX", "PanY" and "PanZ".
// Otherwise every registry description that declares the name appends its enumeration names
// and the answer is false (the entries stay in the list). Without the registry the list is
// left as it is and the answer is true.
bool DisplayNameForValues(const ROString& in_name, std::vector<IPropertySet::ValueDisplayName>& io_names);
} // namespace PropHelpers
