#include "persist/handlers/ConversionPersistHandler.h"

#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/conversion/IZConversionSettings.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/IDataManager.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PlatformTexts.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kInfoListElement = "ConversionPluginInfoList";
constexpr const char* kInfoElement = "ConversionPluginInfo";

// A platform owns its plug-in object: a plug-in read for several platforms gives each further
// platform a copy, so that changing one platform's plug-in never deletes another's.
CSmartPtr<IZConversionPlugin> PluginForAnotherPlatform(IZConversionPlugin* in_pLoaded)
{
    CSmartPtr<IZConversionPlugin> copy;
    if (IDataManager* pRepository = IDataManager::Get())
    {
        CSmartPtr<IZObject> object;
        object.Attach(pRepository->CopyObject(in_pLoaded, 0, true, GUID{}, 0, 0, false));
        copy = dynamic_cast<IZConversionPlugin*>(object.Get());
    }
    return copy;
}

void InstallConversionPlugin(IZConversionSettings& io_settings, IZConversionPlugin* in_pPlugin,
                             const std::vector<GUID>& in_platforms)
{
    bool bFirst = true;
    for (const GUID& platform : in_platforms)
    {
        if (platform == GUID{})
        {
            io_settings.SetLinkedConversionPlugin(in_pPlugin);
            continue;
        }
        const CSmartPtr<IZConversionPlugin> plugin = bFirst ? CSmartPtr<IZConversionPlugin>(in_pPlugin)
                                                            : PluginForAnotherPlatform(in_pPlugin);
        bFirst = false;
        if (plugin)
            io_settings.SetConversionPlugin(platform, plugin.Get(), true);
    }
}

// Reader on a "ConversionPluginInfo" start tag; ends past its end tag.
PersistResult LoadConversionPluginInfo(IZConversionSettings& io_settings, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const char* szPlatform = nullptr;
    if (!reader.GetAttributeUtf8("Platform", szPlatform))
        szPlatform = nullptr;
    // Kept: the attribute's text is a view into the reader.
    const std::string platformText = szPlatform ? szPlatform : "";
    const bool bHasPlatform = szPlatform != nullptr;
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    reader.MoveToContent();
    CSmartPtr<IPersistable> loaded;
    const PersistResult result = PersistXml::LoadElementObject(in_pReader, 0, loaded);
    if (IsPersistFailure(result))
        return result;
    auto* pPlugin = dynamic_cast<IZConversionPlugin*>(loaded.Get());
    if (pPlugin == nullptr)
        return PersistResult::InvalidObject;
    InstallConversionPlugin(io_settings, pPlugin,
                            PlatformTexts::ResolvePlatformName(pPlugin, bHasPlatform ? platformText.c_str() : nullptr));
    while (reader.MoveToContent() != za::XmlNode_EndElement && !reader.IsEof())
        reader.Skip();
    return PersistXml::LeaveList(in_pReader);
}

PersistResult LoadConversionPluginInfoList(IZConversionSettings& io_settings, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    reader.MoveToContent();
    while (PersistXml::IsElementNamed(reader, kInfoElement))
    {
        const PersistResult result = LoadConversionPluginInfo(io_settings, in_pReader);
        if (IsPersistFailure(result))
            return result;
        reader.MoveToContent();
    }
    return PersistXml::LeaveList(in_pReader);
}

PersistResult SaveConversionPluginInfoList(IZConversionSettings& in_settings, IZorrinDocumentWriter* in_pWriter)
{
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kInfoListElement, za::XmlElementType_List);
    for (const auto& [platform, plugin] : in_settings.GetConversionPlugins())
    {
        if (!plugin)
            continue;
        const CStdStr<wchar_t> name = Platforms::GetPlatformName(platform);
        // A platform the project no longer has.
        if (!(platform == GUID{}) && name.empty())
            continue;
        IPersistHandler* pHandler = PersistXml::FindHandler(plugin->GetTypeName());
        if (pHandler == nullptr)
            return PersistResult::UnknownElement;
        writer.WriteStartElement(kInfoElement, za::XmlElementType_Members);
        writer.WriteAttributeString("Platform", name);
        const PersistResult saved = pHandler->Save(plugin.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace

void ConversionPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name : {L"Comment", L"PropertyList", L"ConversionPluginInfoList"})
        io_names.push_back(name);
}

PersistResult ConversionPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    if (!PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), kInfoListElement))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pSettings = dynamic_cast<IZConversionSettings*>(in_pObject);
    if (pSettings == nullptr)
        return PersistResult::InvalidObject;
    return LoadConversionPluginInfoList(*pSettings, in_pReader);
}

PersistResult ConversionPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                         IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"ConversionPluginInfoList")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pSettings = dynamic_cast<IZConversionSettings*>(in_pObject);
    if (pSettings == nullptr)
        return PersistResult::InvalidObject;
    return SaveConversionPluginInfoList(*pSettings, in_pWriter);
}
