#pragma once
// Display groups of properties (service 152), as the description readers feed it.
#include <string>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/services/IServiceBase.h"

class IPropertyGroupService : public IServiceBase
{
public:
    // Records the UTF-8 group for the property name; a name that has a group keeps it.
    virtual void SetGroupForProp(const std::string& in_group, const ROString& in_name) = 0;
    // The group of the property and its index (groups are numbered in the order properties were
    // first registered); false, outputs untouched, for a property never registered.
    virtual bool GetGroupForProp(const ROString& in_name, CStdStr<wchar_t>& out_group, unsigned& out_index) const = 0;
};
