#include "core/services/plugins/PluginDependencyKinds.h"

#include <string>

#include "core/objectmodel/IZObject.h"
#include "core/services/plugins/PluginObjectModelQueries.h"
#include "core/services/plugins/PluginProperty.h"
#include "core/services/plugins/PluginRestrictionEnum.h"
#include "core/services/plugins/PluginRestrictionRange.h"
#include "core/services/plugins/PluginXmlHelpers.h"

namespace
{
DvJsonBase RestrictionConditions(const std::vector<IValueRestrictions*>& in_conditions)
{
    DvJsonBase array;
    array.SetKind(DvJsonBase::Array);
    for (const IValueRestrictions* pCondition : in_conditions)
    {
        DvJsonBase entry;
        entry.SetKind(DvJsonBase::Map);
        entry.GetMap().emplace(ROString("restriction"), pCondition->ToJson());
        array.GetArray().push_back(std::move(entry));
    }
    return array;
}

bool AllAccept(const std::vector<IValueRestrictions*>& in_conditions, const za::Variant& in_value)
{
    for (const IValueRestrictions* pCondition : in_conditions)
        if (!pCondition->IsValid(in_value))
            return false;
    return true;
}

const ROString& ActionEnable()
{
    static const ROString s_name("Enable");
    return s_name;
}
} // namespace

PropertyDependency::~PropertyDependency()
{
    for (IValueRestrictions* pCondition : m_conditions)
        pCondition->Destroy();
}

bool PropertyDependency::LoadConditionsFromXml(za::IXmlReader& io_reader)
{
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        if (in_name == "Range")
            m_conditions.push_back(PluginRestrictionRange::LoadFromXml(io_reader));
        else if (in_name == "Enumeration")
            m_conditions.push_back(PluginRestrictionEnum::LoadFromXml(io_reader));
        else
            io_reader.Skip();
    });
    return true;
}

bool PropertyDependency::Evaluate(IZObject* in_pObject, const PropertyDescriptor& in_descriptor) const
{
    if (Name() == in_descriptor.name)
        return true;
    IZObject* pContext = GetContextObject(in_pObject);
    if (pContext == nullptr || pContext->GetPluginProperty(Name()) == nullptr)
        return true;
    za::Variant value;
    if (!pContext->GetValue(PropertyDescriptor(in_descriptor.platform, Name()), value))
        return false;
    return AllAccept(m_conditions, value);
}

DvJsonBase PropertyDependency::ToJson() const
{
    DvJsonBase json = BaseJson(L"property", true);
    json.GetMap().emplace(ROString("conditions"), RestrictionConditions(m_conditions));
    return json;
}

bool ReferenceDependency::LoadConditionsFromXml(za::IXmlReader& io_reader)
{
    bool bFound = false;
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        if (in_name == "ReferenceIsSet")
        {
            m_bExpectedState = PluginXmlHelpers::ParseBool(PluginXmlHelpers::Attribute(io_reader, "Value"));
            bFound = true;
        }
        io_reader.Skip();
    });
    return bFound;
}

bool ReferenceDependency::Evaluate(IZObject* in_pObject, const PropertyDescriptor& in_descriptor) const
{
    if (in_pObject == nullptr || in_pObject->GetPluginProperty(Name()) == nullptr)
        return true;
    IZObject* pContext = GetContextObject(in_pObject);
    if (pContext == nullptr)
        return false;
    GUID target{};
    IZObject* pTarget = nullptr;
    const bool bSet =
        PluginObjectModelQueries::Reference(pContext, PropertyDescriptor(in_descriptor.platform, Name()), target, pTarget) &&
        pTarget != nullptr;
    return bSet == m_bExpectedState;
}

DvJsonBase ReferenceDependency::ToJson() const
{
    DvJsonBase json = BaseJson(L"reference", true);
    DvJsonBase condition;
    condition.SetKind(DvJsonBase::Map);
    DvJsonBase state;
    state.SetKind(DvJsonBase::Variant);
    state.GetVariant() = DvVariant(m_bExpectedState);
    condition.GetMap().emplace(ROString("referenceIsSet"), std::move(state));
    DvJsonBase array;
    array.SetKind(DvJsonBase::Array);
    array.GetArray().push_back(std::move(condition));
    json.GetMap().emplace(ROString("conditions"), std::move(array));
    return json;
}

bool ObjectTypeDependency::Evaluate(IZObject* in_pObject, const PropertyDescriptor&) const
{
    IZObject* pContext = GetContextObject(in_pObject);
    if (pContext == nullptr)
        return false;
    return AllAccept(m_conditions, za::Variant(static_cast<std::int32_t>(pContext->GetType())));
}

DvJsonBase ObjectTypeDependency::ToJson() const
{
    DvJsonBase json = BaseJson(L"objectType", false);
    json.GetMap().emplace(ROString("conditions"), RestrictionConditions(m_conditions));
    return json;
}

OverrideDependency::OverrideDependency()
{
    SetAction(ActionEnable());
}

bool OverrideDependency::Evaluate(IZObject* in_pObject, const PropertyDescriptor& in_descriptor) const
{
    if (in_pObject == nullptr || in_pObject->GetPluginProperty(Name()) == nullptr)
        return true;
    IZObject* pContext = GetContextObject(in_pObject);
    if (pContext == nullptr)
        return false;
    if (Name() == in_descriptor.name)
        return pContext->AncestorHasValue(PropertyDescriptor(in_descriptor.platform, Name()));
    return PluginObjectModelQueries::SourceOfOverride(pContext, PropertyDescriptor(in_descriptor.platform, Name())) == pContext;
}

DvJsonBase OverrideDependency::ToJson() const
{
    return BaseJson(L"override", true);
}
