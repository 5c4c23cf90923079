#pragma once
// The switch group or state group that chooses among an object's children, and its default
// switch or state (both shared references). An object that has the layer answers its accessor
// with it; the others with null.
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class ISwitchAware
{
public:
    // The null GUID when none.
    virtual GUID GetSwitchGroupOrStateGroup() const = 0;
    virtual bool SetSwitchGroupOrStateGroup(const GUID& in_group, const CStdStr<wchar_t>& in_name) = 0;
    // Empty when none.
    virtual CStdStr<wchar_t> GetSwitchGroupOrStateGroupName() const = 0;
    virtual GUID GetDefaultSwitchOrState() const = 0;
    virtual bool SetDefaultSwitchOrState(const GUID& in_value, const CStdStr<wchar_t>& in_name) = 0;
    virtual CStdStr<wchar_t> GetDefaultSwitchOrStateName() const = 0;

protected:
    virtual ~ISwitchAware() = default;
};
