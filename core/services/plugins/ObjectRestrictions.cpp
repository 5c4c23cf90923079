#include "core/services/plugins/ObjectRestrictions.h"

#include <cstring>
#include <string>

#include "core/objectmodel/IZObject.h"
#include "core/services/plugins/PluginObjectModelQueries.h"
#include "core/services/plugins/PluginXmlHelpers.h"
#include "core/services/plugins/VariantJson.h"

namespace
{
// The Name attribute of each child element, as wide text.
template <class TOnName>
void ForEachChildName(za::IXmlReader& io_reader, TOnName&& in_onName)
{
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string&) {
        CStdStr<wchar_t> name(PluginXmlHelpers::Attribute(io_reader, "Name"));
        io_reader.Skip();
        in_onName(name);
    });
}

DvJsonBase MapWith(const char* in_szKey, DvJsonBase in_value)
{
    DvJsonBase json;
    json.SetKind(DvJsonBase::Map);
    json.GetMap().emplace(ROString(in_szKey), std::move(in_value));
    return json;
}

DvJsonBase TextArray()
{
    DvJsonBase json;
    json.SetKind(DvJsonBase::Array);
    return json;
}
} // namespace

bool TypeEnumerationRestriction::IsValid(IZObject* in_pObject, IZObject*) const
{
    return in_pObject == nullptr || m_types.count(in_pObject->GetType()) != 0;
}

void TypeEnumerationRestriction::LoadFromXml(za::IXmlReader& io_reader)
{
    ForEachChildName(io_reader, [&](const CStdStr<wchar_t>& in_name) {
        const ZObjectType type = PluginObjectModelQueries::ObjectTypeOfName(in_name);
        if (type != ZObjectType_None)
            m_types.insert(type);
    });
}

DvJsonBase TypeEnumerationRestriction::ToJson() const
{
    DvJsonBase names = TextArray();
    for (ZObjectType type : m_types)
        names.GetArray().push_back(VariantJson::FromText(PluginObjectModelQueries::ObjectTypeName(type).c_str()));
    return MapWith("type", std::move(names));
}

bool CategoryEnumerationRestriction::IsValid(IZObject* in_pObject, IZObject*) const
{
    return in_pObject == nullptr ||
           m_categories.count(PluginObjectModelQueries::CategoryOfType(in_pObject->GetType())) != 0;
}

void CategoryEnumerationRestriction::LoadFromXml(za::IXmlReader& io_reader)
{
    ForEachChildName(io_reader, [&](const CStdStr<wchar_t>& in_name) {
        const std::int32_t category = PluginObjectModelQueries::CategoryOfDocSection(in_name);
        if (category != 0)
            m_categories.insert(category);
    });
}

DvJsonBase CategoryEnumerationRestriction::ToJson() const
{
    DvJsonBase names = TextArray();
    for (std::int32_t category : m_categories)
        names.GetArray().push_back(VariantJson::FromText(PluginObjectModelQueries::TopWorkUnitName(category).c_str()));
    return MapWith("category", std::move(names));
}

bool PlayableRestriction::IsValid(IZObject* in_pObject, IZObject*) const
{
    return in_pObject == nullptr || in_pObject->IsPlayable();
}

void PlayableRestriction::LoadFromXml(za::IXmlReader& io_reader)
{
    io_reader.Skip();
}

DvJsonBase PlayableRestriction::ToJson() const
{
    return VariantJson::FromText(L"playable");
}

bool NotNullRestriction::IsValid(IZObject* in_pObject, IZObject*) const
{
    return in_pObject != nullptr;
}

void NotNullRestriction::LoadFromXml(za::IXmlReader& io_reader)
{
    io_reader.Skip();
}

DvJsonBase NotNullRestriction::ToJson() const
{
    return VariantJson::FromText(L"notNull");
}

bool IsChildOfReferenceRestriction::IsValid(IZObject* in_pObject, IZObject* in_pOwner) const
{
    if (in_pObject == nullptr)
        return true;
    if (in_pOwner == nullptr)
        return false;
    // Half-built states: the other reference may not be set yet.
    if (PluginObjectModelQueries::UndoBusy() || (in_pOwner->GetStateFlags() & IPropertySet::State_Loading) != 0)
        return true;
    GUID target{};
    IZObject* pTarget = nullptr;
    if (!PluginObjectModelQueries::Reference(in_pOwner, PropertyDescriptor(GUID{}, m_referenceName), target, pTarget) ||
        pTarget == nullptr)
        return false;
    return target == in_pObject->GetParentGuid();
}

void IsChildOfReferenceRestriction::LoadFromXml(za::IXmlReader& io_reader)
{
    bool bFirst = true;
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string&) {
        if (bFirst)
            m_referenceName = ROString(PluginXmlHelpers::Attribute(io_reader, "Name"));
        bFirst = false;
        io_reader.Skip();
    });
}

DvJsonBase IsChildOfReferenceRestriction::ToJson() const
{
    return MapWith("childOfReference", VariantJson::FromUtf8(m_referenceName.c_str()));
}

IObjectRestriction* ObjectRestrictions::Create(const char* in_szElementName)
{
    if (std::strcmp(in_szElementName, "TypeEnumerationRestriction") == 0)
        return new TypeEnumerationRestriction();
    if (std::strcmp(in_szElementName, "CategoryEnumerationRestriction") == 0)
        return new CategoryEnumerationRestriction();
    if (std::strcmp(in_szElementName, "PlayableRestriction") == 0)
        return new PlayableRestriction();
    if (std::strcmp(in_szElementName, "NotNullRestriction") == 0)
        return new NotNullRestriction();
    if (std::strcmp(in_szElementName, "IsChildOfReferenceRestriction") == 0)
        return new IsChildOfReferenceRestriction();
    return nullptr;
}
