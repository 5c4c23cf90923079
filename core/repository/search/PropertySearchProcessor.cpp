#include "core/repository/search/PropertySearchProcessor.h"

#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IZModifier.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/constants/PropNames.h"
#include "core/services/plugins/PluginDependencyKinds.h"
#include "core/services/plugins/PluginProperty.h"

const GUID PropertySearchProcessor::s_guidValue{
    0x560736B7, 0x4F5C, 0x4EF7, {0x93, 0x54, 0x8D, 0x8D, 0xC6, 0xBB, 0xD7, 0x0A}};
const GUID PropertySearchProcessor::s_guidSourceOfOverride{
    0x560736B7, 0x4F5C, 0x4EF7, {0x93, 0x54, 0x86, 0x66, 0xC6, 0xBB, 0xD7, 0x0A}};
const GUID PropertySearchProcessor::s_guidLink{
    0x75897DFE, 0xD859, 0x416C, {0x8E, 0xDE, 0x30, 0xBA, 0x4A, 0x83, 0x69, 0xAF}};
const GUID PropertySearchProcessor::s_guidModifierMin{
    0x8EF41265, 0xFC17, 0x47F3, {0x85, 0xB7, 0xED, 0x42, 0x41, 0x7C, 0x00, 0x70}};
const GUID PropertySearchProcessor::s_guidModifierMax{
    0x6EFE986E, 0x779C, 0x4B22, {0xAB, 0xD4, 0xBD, 0xA1, 0xFF, 0xC3, 0x48, 0x83}};
const GUID PropertySearchProcessor::s_guidModifierUsage{
    0x7611DA98, 0xC22E, 0x4BCD, {0x87, 0xAC, 0x05, 0x90, 0x34, 0x60, 0x88, 0xAE}};

PropertySearchProcessor::PropertySearchProcessor(const IPropertySet* in_pCriterion, const GUID& in_operation)
    : SearchProcessorBase(in_pCriterion), m_operation(in_operation)
{
}

bool PropertySearchProcessor::DoesSupportOperation(const GUID& in_operation)
{
    return in_operation == s_guidValue || in_operation == s_guidSourceOfOverride || in_operation == s_guidLink ||
           in_operation == s_guidModifierMin || in_operation == s_guidModifierMax ||
           in_operation == s_guidModifierUsage;
}

void PropertySearchProcessor::Destroy()
{
    delete this;
}

bool PropertySearchProcessor::Match(const IZObject* in_pObject, const GUID& in_platform) const
{
    if (!in_pObject)
        return false;
    m_platform = in_platform;
    bool bResult = false;
    if (m_operation == s_guidSourceOfOverride)
    {
        bResult = CompareSourceOfOverride(in_pObject, in_platform);
    }
    else if (const IZObject* pSource = GetSourceOfOverride(in_pObject, in_platform))
    {
        if (m_operation == s_guidLink)
            bResult = LinkMatch(pSource);
        else if (m_operation == s_guidModifierMax)
            bResult = ModifierMaxMatch(pSource);
        else if (m_operation == s_guidModifierMin)
            bResult = ModifierMinMatch(pSource);
        else if (m_operation == s_guidModifierUsage)
            bResult = ModifierUsageMatch(pSource);
        else if (m_operation == s_guidValue)
            bResult = ValueMatch(pSource);
    }
    m_platform = GUID{};
    return bResult;
}

ROString PropertySearchProcessor::GetOverrideProperty(const IZObject* in_pObject, const ROString& in_property) const
{
    const PluginProperty* pDeclaration = in_pObject->GetPluginProperty(in_property);
    if (!pDeclaration || !pDeclaration->HasDependencies())
        return {};
    for (const auto& [name, rule] : pDeclaration->Dependencies())
    {
        if (dynamic_cast<const OverrideDependency*>(rule.Get()) && !rule->Name().empty() &&
            in_pObject->HasProperty(rule->Name()))
            return rule->Name();
    }
    return {};
}

const IZObject* PropertySearchProcessor::GetSourceOfOverride(const IZObject* in_pObject, const GUID& in_platform) const
{
    ROString property;
    if (!GetCriterionProperty(in_pObject, in_platform, property))
        return in_pObject;
    const ROString overrideProperty = GetOverrideProperty(in_pObject, property);
    if (overrideProperty.empty())
        return in_pObject;
    return in_pObject->GetSourceOfOverride(PropertyDescriptor(in_platform, overrideProperty));
}

bool PropertySearchProcessor::CompareSourceOfOverride(const IZObject* in_pObject, const GUID& in_platform) const
{
    ROString property;
    bool bWanted = false;
    if (!GetCriterionProperty(in_pObject, in_platform, property) ||
        !ReadCriterionBool(GUID{}, PropNames::IsSourceOfOverride, bWanted))
        return false;
    const ROString overrideProperty = GetOverrideProperty(in_pObject, property);
    if (overrideProperty.empty())
        return false;
    return in_pObject->IsSourceOfOverride(PropertyDescriptor(in_platform, overrideProperty)) == bWanted;
}

bool PropertySearchProcessor::ValueMatch(const IZObject* in_pObject) const
{
    return PropertyValueMatch(in_pObject, m_platform);
}

bool PropertySearchProcessor::LinkMatch(const IZObject* in_pObject) const
{
    ROString property;
    bool bWanted = false;
    if (!GetCriterionProperty(in_pObject, m_platform, property) ||
        !ReadCriterionBool(m_platform, PropNames::IsLinked, bWanted))
        return false;
    return in_pObject->IsLinked(PropertyDescriptor(m_platform, property)) == bWanted;
}

const IZModifier* PropertySearchProcessor::GetPropertyModifier(const IZObject* in_pObject) const
{
    ROString property;
    if (!GetCriterionProperty(in_pObject, m_platform, property))
        return nullptr;
    const IModifierAware* pModifiers = in_pObject->GetModifierAware();
    return pModifiers ? pModifiers->GetModifier(PropertyDescriptor(m_platform, property), false) : nullptr;
}

bool PropertySearchProcessor::ModifierRangeMatch(const IZObject* in_pObject, const ROString& in_bound) const
{
    const IZModifier* pModifier = GetPropertyModifier(in_pObject);
    za::Variant value;
    if (!pModifier || !pModifier->GetValue(PropertyDescriptor(m_platform, in_bound), value))
        return false;
    return NumericValueMatch(value, m_platform);
}

bool PropertySearchProcessor::ModifierMinMatch(const IZObject* in_pObject) const
{
    return ModifierRangeMatch(in_pObject, PropNames::Min);
}

bool PropertySearchProcessor::ModifierMaxMatch(const IZObject* in_pObject) const
{
    return ModifierRangeMatch(in_pObject, PropNames::Max);
}

bool PropertySearchProcessor::ModifierUsageMatch(const IZObject* in_pObject) const
{
    const IZModifier* pModifier = GetPropertyModifier(in_pObject);
    za::Variant enabled;
    const bool bUsed = pModifier && pModifier->GetEnabledValue(enabled) &&
                       za::VariantChangeType(enabled, za::VT_BOOL) && enabled.m_value.boolVal != 0;
    return IsUsedMatch(bUsed, m_platform);
}
