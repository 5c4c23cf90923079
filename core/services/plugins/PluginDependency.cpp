#include "core/services/plugins/PluginDependency.h"

#include "core/objectmodel/IZObject.h"
#include "core/services/plugins/PluginDependencyKinds.h"
#include "core/services/plugins/PluginObjectModelQueries.h"
#include "core/services/plugins/PluginXmlHelpers.h"
#include "core/services/plugins/VariantJson.h"

namespace
{
const ROString& ContextParent()
{
    static const ROString s_name("Parent");
    return s_name;
}
const ROString& ContextAssoc()
{
    static const ROString s_name("Assoc");
    return s_name;
}
const ROString& ContextAssocParent()
{
    static const ROString s_name("AssocParent");
    return s_name;
}

// The object an association names; null for any other object or a GUID that names nothing.
IZObject* AssociatedObject(IZObject* in_pObject)
{
    auto* pAssoc = dynamic_cast<IZObjectSettingAssoc*>(in_pObject);
    if (pAssoc == nullptr)
        return nullptr;
    const GUID guid = pAssoc->GetAssociatedGuid();
    if (guid == GUID{})
        return nullptr;
    return PluginObjectModelQueries::ObjectOfGuid(guid);
}
} // namespace

PluginDependency::PluginDependency() : m_context(ContextSelf()) {}

const ROString& PluginDependency::ContextSelf()
{
    static const ROString s_name("Self");
    return s_name;
}

bool PluginDependency::LoadFromXml(za::IXmlReader& io_reader)
{
    m_name = ROString(PluginXmlHelpers::Attribute(io_reader, "Name"));
    std::string text;
    if (PluginXmlHelpers::GetAttribute(io_reader, "Action", text))
        m_action = ROString(text);
    m_context = PluginXmlHelpers::GetAttribute(io_reader, "Context", text) ? ROString(text) : ContextSelf();
    bool bResult = true;
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        if (in_name == "Condition")
            bResult = LoadConditionsFromXml(io_reader) && bResult;
        else
            io_reader.Skip();
    });
    return bResult;
}

bool PluginDependency::LoadConditionsFromXml(za::IXmlReader& io_reader)
{
    io_reader.Skip();
    return true;
}

IZObject* PluginDependency::GetContextObject(IZObject* in_pObject) const
{
    if (in_pObject == nullptr)
        return nullptr;
    if (m_context == ContextSelf())
        return in_pObject;
    if (m_context == ContextParent())
        return in_pObject->GetParent();
    if (m_context == ContextAssoc())
        return AssociatedObject(in_pObject);
    if (m_context == ContextAssocParent())
    {
        IZObject* pAssoc = AssociatedObject(in_pObject);
        return pAssoc ? pAssoc->GetParent() : nullptr;
    }
    return nullptr;
}

DvJsonBase PluginDependency::BaseJson(const wchar_t* in_szType, bool in_bWithProperty) const
{
    DvJsonBase json;
    json.SetKind(DvJsonBase::Map);
    auto& map = json.GetMap();
    map.emplace(ROString("type"), VariantJson::FromText(in_szType));
    map.emplace(ROString("context"), VariantJson::FromUtf8(m_context.c_str()));
    if (in_bWithProperty)
        map.emplace(ROString("property"), VariantJson::FromUtf8(m_name.c_str()));
    map.emplace(ROString("action"), VariantJson::FromUtf8(m_action.c_str()));
    return json;
}

void PluginDependency::ReadDependencies(za::IXmlReader& io_reader, PluginDependencyMap& io_dependencies)
{
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        CSmartPtr<PluginDependency> pDependency;
        if (in_name == "PropertyDependency")
            pDependency.Attach(new PropertyDependency());
        else if (in_name == "ReferenceDependency")
            pDependency.Attach(new ReferenceDependency());
        else if (in_name == "ObjectTypeDependency")
            pDependency.Attach(new ObjectTypeDependency());
        else if (in_name == "OverrideDependency")
            pDependency.Attach(new OverrideDependency());
        if (!pDependency)
        {
            io_reader.Skip();
            return;
        }
        pDependency->LoadFromXml(io_reader);
        io_dependencies.emplace(pDependency->Name(), pDependency);
    });
}
