#pragma once
// The default property values of every object class and plug-in class: the declared defaults
// (from the class descriptions) and the project defaults (a copy the project may change and
// save). Property sets of a class attach both sets of their class.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/SmartPtr.h"

class DefaultPropertySet;

class IDefaultValuesManager
{
public:
    // Builds both sets of every class the plug-in registry describes, replacing the sets of
    // those classes; other classes keep theirs. Nothing without a registry.
    virtual void Build() = 0;
    // Drops every set (sets still attached to property sets live on) and the modified flag.
    virtual void Clear() = 0;
    // A new empty set of the class, tied to this manager.
    virtual CSmartPtr<DefaultPropertySet> CreateDefaultPropertySet(std::uint32_t in_classId) = 0;
    // Empty when the class has none; nothing is created on lookup.
    virtual CSmartPtr<DefaultPropertySet> GetProjectDefaults(std::uint32_t in_classId) const = 0;
    virtual CSmartPtr<DefaultPropertySet> GetDeclaredDefaults(std::uint32_t in_classId) const = 0;
    // A loaded set of project defaults: becomes the class's set when it has none; otherwise its
    // values are merged into the class's set (converted to the stored types, undeclared names
    // dropped), which is then marked modified when it still differs from the loaded one.
    // Nothing for null.
    virtual void SetProjectDefaults(DefaultPropertySet* in_pSet) = 0;
    // Appends every project-default set in class-id order; true when the vector is not empty.
    virtual bool GetAll(std::vector<CSmartPtr<DefaultPropertySet>>& io_sets) const = 0;
    // The name of the class's description; empty when none has that id.
    virtual CStdStr<wchar_t> GetClassName(std::uint32_t in_classId) const = 0;
    // The project defaults need saving.
    virtual void SetModified() = 0;

    virtual ~IDefaultValuesManager() = default;
};
