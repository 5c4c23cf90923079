#include "persist/handlers/PluginMediaSourcePersistHandler.h"

#include <optional>
#include <string>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/NumberText.h"
#include "core/objects/plugins/IZPluginMediaSource.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PluginIdentity.h"
#include "persist/handlers/SourceElements.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kParentPluginIdElement = "ParentPluginID";

PersistResult LoadParentPluginId(IZPluginMediaSource& io_source, IZorrinDocumentReader* in_pReader)
{
    const std::optional<std::string> text = PersistXml::ReadElementText(*in_pReader->GetXmlReader());
    if (!text)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    const std::optional<std::uint32_t> id = PluginIdentity::ParseStrictUInt32(text->c_str());
    if (!id)
        return PersistResult::Failed;
    io_source.SetParentPluginID(*id);
    return PersistResult::Consumed;
}

void SaveParentPluginId(const IZPluginMediaSource& in_source, za::IXmlWriter& io_writer)
{
    CStdStr<wchar_t> text;
    StringHelp::UInt32ToString(in_source.GetLanguageID(), text);
    io_writer.WriteStartElement(kParentPluginIdElement, za::XmlElementType_Members);
    io_writer.WriteString(text);
    io_writer.WriteEndElement();
}
} // namespace

void PluginMediaSourcePersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name : {L"ParentPluginID", L"PropertyList", L"MediaIDList"})
        io_names.push_back(name);
}

PersistResult PluginMediaSourcePersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                                IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const bool bParentId = PersistXml::IsElementNamed(reader, kParentPluginIdElement);
    if (!bParentId && !PersistXml::IsElementNamed(reader, "MediaIDList"))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pSource = dynamic_cast<IZPluginMediaSource*>(in_pObject);
    if (pSource == nullptr)
        return PersistResult::InvalidObject;
    if (bParentId)
        return LoadParentPluginId(*pSource, in_pReader);
    return SourceElements::LoadMediaIds(in_pObject, in_pReader);
}

PersistResult PluginMediaSourcePersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                                IPersistable* in_pObject,
                                                                IZorrinDocumentWriter* in_pWriter)
{
    const bool bParentId = in_childName == L"ParentPluginID";
    if (!bParentId && in_childName != L"MediaIDList")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pSource = dynamic_cast<IZPluginMediaSource*>(in_pObject);
    if (pSource == nullptr)
        return PersistResult::InvalidObject;
    if (!bParentId)
        return SourceElements::SaveMediaIds(in_pObject, in_pWriter);
    SaveParentPluginId(*pSource, *in_pWriter->GetXmlWriter());
    return PersistResult::Consumed;
}
