#include "persist/handlers/ReferenceListPersistHandler.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidLess.h"
#include "base/strings/GuidText.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZObject.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PlatformTexts.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
// A reference so declared is not written while its target stores nothing of its own.
constexpr std::uint32_t kReferenceFlagSkipPlainTarget = 0x4000;

struct ReferenceEntry
{
    GUID platform;
    ROString name;
    IObjectReference* pRecord;
};

// By name (bytes), then platform (16 raw bytes, the linked entry first), then record identity.
bool ReferenceEntryLess(const ReferenceEntry& in_l, const ReferenceEntry& in_r)
{
    const int byName = std::strcmp(in_l.name.c_str(), in_r.name.c_str());
    if (byName != 0)
        return byName < 0;
    const int byPlatform = std::memcmp(&in_l.platform, &in_r.platform, sizeof(GUID));
    if (byPlatform != 0)
        return byPlatform < 0;
    return std::less<IObjectReference*>()(in_l.pRecord, in_r.pRecord);
}

bool IsCustomObject(const IZObject& in_object)
{
    return (in_object.GetCreationFlags() & IZObject::Creation_Embedded) != 0;
}

bool TargetStoresNothing(IZObject& in_target)
{
    IPropertySet::ValueTable values;
    if (in_target.GetValues(values))
        return false;
    std::vector<GUID> controls;
    const IParamControlAware* pControls = in_target.GetParamControlAware();
    return !(pControls && pControls->GetAllParamControls(controls));
}

CStdStr<wchar_t> UnsignedText(std::uint32_t in_value)
{
    CStdStr<wchar_t> text;
    text.Format(L"%u", in_value);
    return text;
}

// The leading digits of a present attribute, when there are some that fit in 32 bits.
bool LeadingDigitsOf(za::XmlReader& in_reader, const char* in_szName, std::uint32_t& out_value)
{
    const char* szValue = nullptr;
    if (!in_reader.GetAttributeUtf8(in_szName, szValue) || szValue == nullptr || *szValue < '0' || *szValue > '9')
        return false;
    std::uint64_t value = 0;
    for (const char* p = szValue; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        if (value > 0xFFFFFFFFull)
            return false;
    }
    out_value = static_cast<std::uint32_t>(value);
    return true;
}

PersistResult WriteReferenceEntry(const ReferenceEntry& in_entry, IZorrinDocumentWriter* in_pWriter)
{
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("Reference", za::XmlElementType_Members);
    writer.WriteAttributeString("Name", PersistXml::WideFromXml(in_entry.name.c_str()));
    if (!GuidOrder::IsNull(in_entry.platform))
        writer.WriteAttributeString("Platform", PlatformTexts::PlatformToText(in_entry.platform, true));
    IObjectReference* pRecord = in_entry.pRecord;
    if (pRecord == nullptr)
    {
        writer.WriteEndElement();
        return PersistResult::Ok;
    }
    CSmartPtr<IZObject> target;
    if (pRecord->IsResolved())
        pRecord->GetTarget(target);
    if (target && IsCustomObject(*target))
    {
        writer.WriteStartElement("Custom", za::XmlElementType_Members);
        const GUID createdFrom = target->GetCreatedFrom();
        if (!GuidOrder::IsNull(createdFrom))
            writer.WriteAttributeString("CreatedFrom", StringHelp::ConvertDvGuidToString(createdFrom));
        if (IPersistHandler* pHandler = PersistXml::FindHandler(target->GetTypeName()))
        {
            const PersistResult saved = pHandler->Save(target.Get(), in_pWriter);
            if (IsPersistFailure(saved))
                return saved;
        }
        else
            PersistXml::ReportNotSaved("Custom", target.Get());
        writer.WriteEndElement();
        writer.WriteEndElement();
        return PersistResult::Ok;
    }
    const ROString& pluginName = pRecord->GetPluginName();
    if (pluginName.c_str() && *pluginName.c_str())
        writer.WriteAttributeString("PluginName", PersistXml::WideFromXml(pluginName.c_str()));
    const std::uint32_t pluginId = pRecord->GetPluginClassId();
    if (pluginId != 0)
    {
        writer.WriteAttributeString("CompanyID", UnsignedText((pluginId >> 4) & 0xFFFu));
        writer.WriteAttributeString("PluginID", UnsignedText(pluginId >> 16));
        writer.WriteAttributeString("PluginType", UnsignedText(pluginId & 0xFu));
    }
    const CStdStr<wchar_t> targetName = pRecord->GetTargetName();
    PersistXml::WriteObjectReference(L"ObjectRef", targetName, pRecord->GetTargetGuid(),
                                     pRecord->GetTargetWorkUnitGuid(), nullptr, writer);
    writer.WriteEndElement();
    return PersistResult::Ok;
}
} // namespace

PersistResult ReferenceListPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.GetNodeType() != za::XmlNode_Element || std::strcmp(reader.GetLocalNameUtf8(), "Reference") != 0)
        return PersistResult::Continue;
    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    if (pObject == nullptr)
        return PersistResult::InvalidObject;

    const ROString name = PersistXml::NameAttribute(reader, "Name");
    const char* szPlatform = nullptr;
    const bool bPlatform = reader.GetAttributeUtf8("Platform", szPlatform) && szPlatform;
    const std::string platformText = bPlatform ? szPlatform : "";

    // The platforms the reference is set on; none when the name matches nothing.
    std::vector<GUID> platforms;
    if (!bPlatform || platformText == "Linked" || platformText.empty())
        platforms.push_back(GUID{});
    else
    {
        bool bKnown = false;
        const GUID platform = PlatformTexts::ParsePlatformText(platformText.c_str(), bKnown);
        if (!GuidOrder::IsNull(platform))
            platforms.push_back(platform);
        else
        {
            bool bListKnown = false;
            platforms = PlatformTexts::ExpandReferencePlatformText(platformText.c_str(), bListKnown);
            if (platforms.empty())
                PlatformTexts::ReportUnknownPlatform(pObject, platformText.c_str());
            for (const GUID& each : platforms)
                PlatformTexts::ReportBaseUsedForUnknownPlatform(pObject, platformText.c_str(), each);
        }
    }

    std::uint32_t companyId = 0, pluginPart = 0, pluginType = 0;
    std::uint32_t pluginId = 0;
    if (LeadingDigitsOf(reader, "CompanyID", companyId) && LeadingDigitsOf(reader, "PluginID", pluginPart) &&
        LeadingDigitsOf(reader, "PluginType", pluginType))
        pluginId = pluginPart * 65536u + companyId * 16u + pluginType;
    const char* szPluginName = nullptr;
    const ROString pluginName(reader.GetAttributeUtf8("PluginName", szPluginName) && szPluginName ? szPluginName : "");

    for (const GUID& platform : platforms)
        if (!GuidOrder::IsNull(platform))
            pObject->SetReferenceLinked(PropertyDescriptor(platform, name), false);

    if (!PersistXml::EnterList(reader))
    {
        for (const GUID& platform : platforms)
            pObject->SetReference(PropertyDescriptor(platform, name), GUID{}, CStdStr<wchar_t>(), GUID{}, ROString(),
                                  0);
        return PersistResult::Consumed;
    }
    if (reader.GetNodeType() == za::XmlNode_Element)
    {
        const std::string child = reader.GetLocalNameUtf8();
        if (child == "ObjectRef")
        {
            CStdStr<wchar_t> targetName;
            GUID target{};
            GUID workUnit{};
            const PersistResult read = PersistXml::ReadObjectReference(targetName, target, workUnit, nullptr, reader);
            if (IsPersistFailure(read))
                return read;
            for (const GUID& platform : platforms)
                pObject->SetReference(PropertyDescriptor(platform, name), target, targetName, workUnit, pluginName,
                                      pluginId);
        }
        else if (child == "Custom")
        {
            const char* szCreatedFrom = nullptr;
            const GUID createdFrom =
                reader.GetAttributeUtf8("CreatedFrom", szCreatedFrom) && szCreatedFrom && *szCreatedFrom
                    ? StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(szCreatedFrom))
                    : GUID{};
            if (PersistXml::EnterList(reader))
            {
                if (reader.GetNodeType() == za::XmlNode_Element)
                {
                    const int line = reader.GetLineNumber();
                    const std::string element = reader.GetLocalNameUtf8();
                    IPersistHandler* pHandler = PersistXml::FindHandler(element.c_str());
                    if (pHandler == nullptr)
                        return PersistResult::UnknownElement;
                    CSmartPtr<IPersistable> loaded;
                    bool bCreated = false;
                    const PersistResult result = ListMemberLoading::LoadMember(*pHandler, in_pReader, loaded, bCreated,
                                                                               IZObject::Creation_Embedded);
                    if (IsPersistFailure(result) && !bCreated)
                        return result;
                    IZObject* pCustom = PersistXml::ObjectOf(loaded.Get());
                    if (pCustom == nullptr)
                        ListMemberLoading::LogDroppedMember("Reference", element.c_str(), line);
                    else
                    {
                        pCustom->SetCreatedFrom(createdFrom);
                        for (const GUID& platform : platforms)
                            pObject->SetReference(PropertyDescriptor(platform, name), pCustom->GetGuid(),
                                                  pCustom->GetName(), GUID{}, ROString(), 0);
                    }
                }
                reader.Read();
            }
        }
        else
        {
            ListMemberLoading::LogDroppedMember("Reference", child.c_str(), reader.GetLineNumber());
            reader.Skip();
        }
    }
    if (reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    reader.Read();
    return PersistResult::Consumed;
}

PersistResult ReferenceListPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    if (pObject == nullptr)
        return PersistResult::InvalidObject;
    const IZObject::ReferenceTable& references = pObject->GetReferences();
    if (references.empty())
        return PersistResult::Consumed;
    std::vector<ReferenceEntry> entries;
    for (const auto& [key, record] : references)
        entries.push_back({key.platform, key.name, record.Get()});
    std::sort(entries.begin(), entries.end(), ReferenceEntryLess);

    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(GetElementName(), GetXmlElementType());
    for (const ReferenceEntry& entry : entries)
    {
        const bool bLinked = GuidOrder::IsNull(entry.platform);
        if (bLinked && entry.pRecord == nullptr)
            continue;
        if (!bLinked && PlatformTexts::PlatformToText(entry.platform, true).empty())
            continue;
        if (entry.pRecord && (pObject->GetPropertyFlagsOrZero(entry.name) & kReferenceFlagSkipPlainTarget) != 0 &&
            entry.pRecord->IsResolved())
        {
            CSmartPtr<IZObject> target;
            entry.pRecord->GetTarget(target);
            if (target && TargetStoresNothing(*target))
                continue;
        }
        const PersistResult written = WriteReferenceEntry(entry, in_pWriter);
        if (IsPersistFailure(written))
            return written;
    }
    return PersistResult::Continue;
}
