#pragma once
// Whether a property is enabled by its dependencies, and which override property governs it.
#include "base/strings/ROString.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

class PluginDependencyHelpers
{
public:
    // The "Enable" action for the descriptor's property. False for no object or a property the
    // object's type does not define. For an object standing for several objects, true when the
    // property is enabled on at least one of them.
    static bool IsPropertyEnabled(IZObject* in_pObject, const PropertyDescriptor& in_descriptor);

    // The name of the first override dependency of the property whose name is not empty, is not
    // the property itself unless in_bIncludeSelf, and is a property of the object. False (out
    // untouched) when there is none, or no definition or no dependency.
    static bool GetOverrideProperty(IZObject* in_pObject, const ROString& in_name, ROString& out_overrideName,
                                    bool in_bIncludeSelf);

    // The action names dependencies take part in.
    static const ROString& ActionEnable();
    static const ROString& ActionShow();
};
