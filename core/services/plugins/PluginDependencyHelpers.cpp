#include "core/services/plugins/PluginDependencyHelpers.h"

#include "core/objectmodel/IZMultiObject.h"
#include "core/services/plugins/PluginDependencyKinds.h"
#include "core/services/plugins/PluginProperty.h"

const ROString& PluginDependencyHelpers::ActionEnable()
{
    static const ROString s_name("Enable");
    return s_name;
}

const ROString& PluginDependencyHelpers::ActionShow()
{
    static const ROString s_name("Show");
    return s_name;
}

bool PluginDependencyHelpers::IsPropertyEnabled(IZObject* in_pObject, const PropertyDescriptor& in_descriptor)
{
    if (in_pObject == nullptr)
        return false;
    const PluginProperty* pDefinition = in_pObject->GetPluginProperty(in_descriptor.name);
    auto* pMulti = dynamic_cast<IZMultiObject*>(in_pObject);
    if (pMulti == nullptr)
        return pDefinition != nullptr && pDefinition->EvaluateAction(in_pObject, in_descriptor, ActionEnable());
    if (pDefinition == nullptr)
        return false;
    for (IZObject* pObject : pMulti->GetObjects())
        if (pDefinition->EvaluateAction(pObject, in_descriptor, ActionEnable()))
            return true;
    return false;
}

bool PluginDependencyHelpers::GetOverrideProperty(IZObject* in_pObject, const ROString& in_name,
                                                  ROString& out_overrideName, bool in_bIncludeSelf)
{
    if (in_pObject == nullptr)
        return false;
    const PluginProperty* pDefinition = in_pObject->GetPluginProperty(in_name);
    if (pDefinition == nullptr || !pDefinition->HasDependencies())
        return false;
    for (const auto& entry : pDefinition->Dependencies())
    {
        const PluginDependency* pDependency = entry.second.Get();
        if (dynamic_cast<const OverrideDependency*>(pDependency) == nullptr)
            continue;
        const ROString& name = pDependency->Name();
        if (name.empty() || (!in_bIncludeSelf && name == pDefinition->Name()) || !in_pObject->HasProperty(name))
            continue;
        out_overrideName = name;
        return true;
    }
    return false;
}
