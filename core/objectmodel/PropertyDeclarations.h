#pragma once
// The property and reference declarations of each class, answered by the plug-in registry
// (which reads the descriptions) through its own slot. Without it nothing is declared.
#include <cstdint>
#include <vector>

#include "base/strings/ROString.h"
#include "core/objectmodel/KernelSeam.h"

class PluginProperty;

class IPropertyDeclarations
{
public:
    virtual ~IPropertyDeclarations() = default;
    // The declaration of the name in the class's description; null when undeclared.
    virtual PluginProperty* GetPluginProperty(std::uint32_t, const ROString&) const { return nullptr; }
    // The declared flags; false (flags unchanged) when undeclared.
    virtual bool GetPropertyFlags(std::uint32_t, const ROString&, std::uint32_t&) const { return false; }
    // Appends the names of the references the class declares.
    virtual void GetReferenceNames(std::uint32_t, std::vector<ROString>&) const {}
};
