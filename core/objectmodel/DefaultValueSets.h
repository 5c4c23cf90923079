#pragma once
// The default-value sets of each class, answered by the owner of the default-value manager
// through its own slot. Without one, no class has defaults.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/SmartPtr.h"

class IDefaultValueSets
{
public:
    virtual ~IDefaultValueSets() = default;
    // The project-default and declared-default sets of the class; left null when it has none.
    virtual void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>&, CSmartPtr<IPropertySet>&) const {}
    // The name of the class's description; empty when there is none.
    virtual CStdStr<wchar_t> GetClassName(std::uint32_t) const { return {}; }
};
