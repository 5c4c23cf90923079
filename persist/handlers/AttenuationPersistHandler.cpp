#include "persist/handlers/AttenuationPersistHandler.h"

#include <string>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/editing/curves/AttenuationHelpers.h"
#include "core/objects/positioning/IZAttenuation.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PlatformTexts.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kCurveUsageInfoList = "CurveUsageInfoList";
constexpr const char* kCurveUsageInfo = "CurveUsageInfo";

std::string AttributeOrEmpty(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) && szValue ? szValue : "";
}

// One "CurveUsageInfo" (reader on it): reads it whole and sets the entry on each platform the
// text resolves to.
PersistResult LoadCurveUsage(IZAttenuation& io_attenuation, IZAttenuation::CurveType in_type,
                             IPersistHandler& in_curveHandler, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const std::string platformText = AttributeOrEmpty(reader, "Platform");
    const std::string useText = AttributeOrEmpty(reader, "CurveToUse");
    const IZAttenuation::CurveToUse use = AttenuationHelpers::CurveUseStrToEnum(useText);
    if (use == IZAttenuation::CurveToUseInvalid)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);

    CSmartPtr<IZCurve> curve;
    if (PersistXml::EnterList(reader))
    {
        if (reader.GetNodeType() == za::XmlNode_Element)
        {
            CSmartPtr<IPersistable> loaded;
            const PersistResult result = PersistXml::CreateAndLoad(in_curveHandler, in_pReader, 0, loaded);
            if (IsPersistFailure(result))
                return result;
            curve = dynamic_cast<IZCurve*>(loaded.Get());
            if (!curve)
                return PersistResult::Failed;
        }
        if (reader.GetNodeType() != za::XmlNode_EndElement)
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        reader.Read();
    }

    for (const GUID& platform : PlatformTexts::ResolvePlatformText(curve.Get(), platformText.c_str()))
        io_attenuation.SetCurve(in_type, platform, use, curve.Get(), false);
    return PersistResult::Ok;
}

PersistResult LoadCurveUsageList(IZAttenuation& io_attenuation, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        const IZAttenuation::CurveType type = AttenuationHelpers::CurveTypeStrToEnum(reader.GetLocalNameUtf8());
        IPersistHandler* pCurveHandler = PersistXml::FindHandler("Curve");
        if (pCurveHandler == nullptr)
            return PersistResult::UnknownElement;
        if (!PersistXml::EnterList(reader))
            continue;
        while (PersistXml::IsElementNamed(reader, kCurveUsageInfo))
        {
            const PersistResult entry = LoadCurveUsage(io_attenuation, type, *pCurveHandler, in_pReader);
            if (IsPersistFailure(entry))
                return entry;
        }
        if (reader.GetNodeType() != za::XmlNode_EndElement)
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        reader.Read();
    }
    if (reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    reader.Read();
    return PersistResult::Consumed;
}

PersistResult SaveCurveUsageList(const IZAttenuation& in_attenuation, IZorrinDocumentWriter* in_pWriter)
{
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    IZAttenuation::CurveTable table;
    in_attenuation.GetCurveUsages(table);
    writer.WriteStartElement(kCurveUsageInfoList, za::XmlElementType_Members);
    for (std::int32_t type = 0; type < IZAttenuation::kCurveTypeCount; ++type)
    {
        IPersistHandler* pCurveHandler = PersistXml::FindHandler("Curve");
        if (pCurveHandler == nullptr)
            return PersistResult::UnknownElement;
        const CStdStr<wchar_t> typeText =
            AttenuationHelpers::CurveTypeEnumToStr(static_cast<IZAttenuation::CurveType>(type));
        writer.WriteStartElement(typeText, za::XmlElementType_Members);
        const auto itType = table.find(type);
        if (itType != table.end())
        {
            for (const auto& [platform, usage] : itType->second)
            {
                const CStdStr<wchar_t> platformText = PlatformTexts::PlatformToText(platform, true);
                if (platformText.empty())
                    continue;
                writer.WriteStartElement(kCurveUsageInfo, za::XmlElementType_Members);
                writer.WriteAttributeString("Platform", platformText);
                writer.WriteAttributeString("CurveToUse", AttenuationHelpers::CurveUseEnumToStr(usage.curveToUse));
                if (usage.curve)
                {
                    const PersistResult saved = pCurveHandler->Save(usage.curve.Get(), in_pWriter);
                    if (IsPersistFailure(saved))
                        return saved;
                }
                writer.WriteEndElement();
            }
        }
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace

void AttenuationPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"Comment");
    io_names.push_back(L"PropertyList");
    io_names.push_back(L"CurveUsageInfoList");
}

PersistResult AttenuationPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    auto* pAttenuation = dynamic_cast<IZAttenuation*>(in_pObject);
    if (pAttenuation == nullptr)
        return PersistResult::InvalidObject;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, kCurveUsageInfoList))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    return LoadCurveUsageList(*pAttenuation, in_pReader);
}

PersistResult AttenuationPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                          IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"CurveUsageInfoList")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    const auto* pAttenuation = dynamic_cast<const IZAttenuation*>(in_pObject);
    if (pAttenuation == nullptr)
        return PersistResult::InvalidObject;
    return SaveCurveUsageList(*pAttenuation, in_pWriter);
}
