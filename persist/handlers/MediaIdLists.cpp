#include "persist/handlers/MediaIdLists.h"

#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/NumberText.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IProjectManager.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectPlatforms.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PlatformTexts.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kMediaIdListElement = "MediaIDList";
constexpr const char* kMediaIdElement = "MediaID";

CStdStr<wchar_t> MediaIdText(std::uint32_t in_id)
{
    CStdStr<wchar_t> text;
    StringHelp::UInt32ToString(in_id, text);
    return text;
}
} // namespace

namespace MediaIdLists
{
bool AreMediaIdsInWorkUnits()
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    const IZProject* pProject = pProjects ? pProjects->GetProject() : nullptr;
    return pProject == nullptr || !pProject->GetMediaIDsInSingleFile();
}

PersistResult LoadMediaIdList(IManagedFile& io_file, IZObject* in_pSource, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!AreMediaIdsInWorkUnits() || reader.IsEmptyElement())
    {
        reader.Skip();
        return PersistResult::Consumed;
    }
    reader.Read();
    while (PersistXml::IsElementNamed(reader, kMediaIdElement))
    {
        const char* szId = nullptr;
        const std::uint32_t id = reader.GetAttributeUtf8("ID", szId) && szId ? PersistXml::LeadingUInt32(szId) : 0;
        const char* szPlatform = nullptr;
        if (!reader.GetAttributeUtf8("Platform", szPlatform))
            szPlatform = nullptr;
        for (const GUID& platform : PlatformTexts::ResolvePlatformName(in_pSource, szPlatform))
            io_file.SetMediaId(platform, id);
        if (reader.IsEmptyElement())
            reader.Read();
        else
            reader.Skip();
        if (reader.IsEof())
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    }
    return PersistXml::LeaveList(in_pReader);
}

PersistResult SaveMediaIdList(const IManagedFile& in_file, IZorrinDocumentWriter* in_pWriter)
{
    if (!AreMediaIdsInWorkUnits())
        return PersistResult::Consumed;
    const MediaIdManager::MediaIds& ids = MediaIdManager::GetMediaIds(in_file.GetFileUsage());
    if (ids.Empty())
        return PersistResult::Consumed;

    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kMediaIdListElement, za::XmlElementType_Members);
    if (ids.GetDefault() != 0)
    {
        writer.WriteStartElement(kMediaIdElement, za::XmlElementType_Members);
        writer.WriteAttributeString("ID", MediaIdText(ids.GetDefault()));
        writer.WriteEndElement();
    }
    // Project order; a platform that uses the common id has no entry of its own.
    for (const auto& platform : Platforms::GetPlatformObjectList())
    {
        if (!platform)
            continue;
        const auto own = ids.GetPlatformIds().find(platform->GetGuid());
        if (own == ids.GetPlatformIds().end())
            continue;
        writer.WriteStartElement(kMediaIdElement, za::XmlElementType_Members);
        writer.WriteAttributeString("Platform", platform->GetName());
        writer.WriteAttributeString("ID", MediaIdText(own->second));
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace MediaIdLists
