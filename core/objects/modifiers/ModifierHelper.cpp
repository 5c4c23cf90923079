#include "core/objects/modifiers/ModifierHelper.h"

#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IZMultiObject.h"
#include "core/repository/undo/AutoComplexUndo.h"

namespace
{
constexpr std::uint32_t kRandomizable = 0x40;

IModifierAware* ModifierAwareOf(IPropertySet* in_pSet)
{
    IZObject* pObject = in_pSet ? in_pSet->AsObject() : nullptr;
    return pObject ? pObject->GetModifierAware() : nullptr;
}

bool IsRandomizable(const IPropertySet* in_pSet, const ROString& in_name)
{
    std::uint32_t flags = 0;
    return in_pSet && in_pSet->GetPropertyFlags(in_name, flags) && (flags & kRandomizable) != 0;
}

// The members of a multi-selection, in selection order; empty for any other set.
std::vector<IZObject*> SelectedObjects(IPropertySet* in_pSet)
{
    IZObject* pObject = in_pSet ? in_pSet->AsObject() : nullptr;
    if (!pObject || pObject->GetType() != ZObjectType_MultiObject)
        return {};
    const auto* pMulti = dynamic_cast<const IZMultiObject*>(pObject);
    return pMulti ? pMulti->GetObjects() : std::vector<IZObject*>();
}

bool IsMultiSelection(IPropertySet* in_pSet)
{
    const IZObject* pObject = in_pSet ? in_pSet->AsObject() : nullptr;
    return pObject && pObject->GetType() == ZObjectType_MultiObject;
}

IZModifier* CreateModifier(IPropertySet* in_pSet, IModifierAware* in_pAware, const PropertyDescriptor& in_desc)
{
    in_pSet->PushStateFlags(IPropertySet::State_ModificationTrackingOff);
    IZModifier* pModifier = in_pAware->GetOrCreateModifier(in_desc);
    in_pSet->PopStateFlags(IPropertySet::State_ModificationTrackingOff);
    return pModifier;
}
} // namespace

IZModifier* ModifierHelper::GetModifier(IPropertySet* in_pSet, const PropertyDescriptor& in_desc,
                                        bool in_bIncludeDisabled, bool in_bCreate)
{
    IModifierAware* pAware = IsRandomizable(in_pSet, in_desc.name) ? ModifierAwareOf(in_pSet) : nullptr;
    if (!pAware)
        return nullptr;
    IZModifier* pModifier = pAware->GetModifier(in_desc, in_bIncludeDisabled);
    if (pModifier || !in_bCreate)
        return pModifier;
    return CreateModifier(in_pSet, pAware, in_desc);
}

void ModifierHelper::GetModifierValue(IPropertySet* in_pSet, const PropertyDescriptor& in_desc,
                                      const ROString& in_valueName, za::Variant& out_value)
{
    out_value = za::Variant();
    IModifierAware* pAware = ModifierAwareOf(in_pSet);
    if (IZModifier* pModifier = pAware ? pAware->GetModifier(in_desc, false) : nullptr)
        pModifier->GetValue(PropertyDescriptor(GUID{}, in_valueName), out_value);
}

void ModifierHelper::GetModifierUsed(IPropertySet* in_pSet, const PropertyDescriptor& in_desc, za::Variant& out_value)
{
    out_value = za::Variant();
    if (!in_pSet)
        return;
    if (IsMultiSelection(in_pSet))
    {
        bool bFirst = true;
        for (IZObject* pObject : SelectedObjects(in_pSet))
        {
            za::Variant used;
            GetModifierUsed(pObject, in_desc, used);
            if (bFirst)
                out_value = used;
            else if (!(used == out_value))
            {
                out_value = za::Variant();
                return;
            }
            bFirst = false;
        }
        return;
    }
    IModifierAware* pAware = IsRandomizable(in_pSet, in_desc.name) ? ModifierAwareOf(in_pSet) : nullptr;
    IZModifier* pModifier = pAware ? pAware->GetModifier(in_desc, false) : nullptr;
    if (!pModifier || !pModifier->GetEnabledValue(out_value))
        out_value = za::Variant(pModifier != nullptr);
}

void ModifierHelper::SetModifierValue(IPropertySet* in_pSet, const PropertyDescriptor& in_desc,
                                      const ROString& in_valueName, const za::Variant& in_value,
                                      std::uint32_t in_stateFlags)
{
    if (!in_pSet)
        return;
    CStdStr<wchar_t> name;
    name.Format(L"Set Randomizer for %s", in_pSet->GetDisplayName(in_desc.name).c_str());
    AutoComplexUndo group(name.c_str(), false);
    group.Open(nullptr);
    if (IsMultiSelection(in_pSet))
    {
        for (IZObject* pObject : SelectedObjects(in_pSet))
            SetModifierValue(pObject, in_desc, in_valueName, in_value, in_stateFlags);
        return;
    }
    IModifierAware* pAware = ModifierAwareOf(in_pSet);
    if (!pAware)
        return;
    IZModifier* pModifier = pAware->GetModifier(in_desc, true);
    if (!pModifier)
        pModifier = CreateModifier(in_pSet, pAware, in_desc);
    if (!pModifier)
        return;
    pModifier->PushStateFlags(in_stateFlags);
    pModifier->SetValue(PropertyDescriptor(in_desc.platform, in_valueName), in_value);
    pModifier->PopStateFlags(in_stateFlags);
}
