#include "persist/handlers/MediaIdPersistHandler.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/GuidText.h"
#include "base/strings/NumberText.h"
#include "core/audiofiles/MediaIdPersistInfo.h"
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
using SavePlatforms = std::map<GUID, CStdStr<wchar_t>, GuidLess>;
using LoadPlatforms = std::map<CStdStr<wchar_t>, GUID>;

IZProject* OpenProject()
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    return pProjects ? pProjects->GetProject() : nullptr;
}

// Keys and platform names fold ASCII letters only, whatever the locale.
CStdStr<wchar_t> MediaIdKey(const CStdStr<wchar_t>& in_name)
{
    CStdStr<wchar_t> key = in_name;
    for (wchar_t& unit : key)
        unit = za::AsciiLower(unit);
    return key;
}

bool AtMediaIdElement(za::XmlReader& in_reader, const char* in_szName)
{
    return in_reader.GetNodeType() == za::XmlNode_Element && std::strcmp(in_reader.GetLocalNameUtf8(), in_szName) == 0;
}

// Past the end tag of the element whose content the reader is in, skipping what is left of it.
void LeaveMediaIdElement(za::XmlReader& io_reader)
{
    while (io_reader.GetNodeType() != za::XmlNode_EndElement && !io_reader.IsEof())
    {
        if (io_reader.GetNodeType() == za::XmlNode_Element)
            io_reader.Skip();
        else if (!io_reader.Read())
            return;
    }
    io_reader.Read();
}

std::uint32_t MediaIdNumber(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) && szValue ? PersistXml::LeadingUInt32(szValue) : 0;
}

class MediaIdReading
{
public:
    MediaIdReading(za::XmlReader& io_reader, MediaIdPersistInfo& io_info) : m_reader(io_reader), m_info(io_info)
    {
        for (const auto& platform : Platforms::GetPlatformObjectList())
            if (platform)
                m_platforms.emplace(MediaIdKey(platform->GetName()), platform->GetGuid());
    }

    // The reader on "MediaIDs": the whole element.
    void ReadAll()
    {
        if (!PersistXml::EnterList(m_reader))
            return;
        while (!m_bStopped && AtMediaIdElement(m_reader, "Language"))
            ReadLanguage();
        LeaveMediaIdElement(m_reader);
    }

    const std::set<std::string>& UnknownPlatforms() const { return m_unknown; }

private:
    void ReadLanguage()
    {
        std::uint32_t id = 0;
        if (!StringHelp::StringToUInt32(PersistXml::WideAttribute(m_reader, "ID"), id))
            id = 0;
        MediaIdPersistInfo::FileMap& files = m_info.languages[id];
        if (!PersistXml::EnterList(m_reader))
            return;
        while (!m_bStopped && AtMediaIdElement(m_reader, "File"))
            ReadFile(files);
        m_bStopped = m_bStopped || m_reader.GetNodeType() == za::XmlNode_Element;
        LeaveMediaIdElement(m_reader);
    }

    void ReadFile(MediaIdPersistInfo::FileMap& io_files)
    {
        const CStdStr<wchar_t> name = PersistXml::WideAttribute(m_reader, "Name");
        MediaIdPersistInfo::FileEntry& file = io_files[MediaIdKey(name)];
        file.fileName = name;
        if (!PersistXml::EnterList(m_reader))
            return;
        while (!m_bStopped && AtMediaIdElement(m_reader, "ZObject"))
            ReadObject(file);
        m_bStopped = m_bStopped || m_reader.GetNodeType() == za::XmlNode_Element;
        LeaveMediaIdElement(m_reader);
    }

    void ReadObject(MediaIdPersistInfo::FileEntry& io_file)
    {
        const char* szId = nullptr;
        const GUID object = m_reader.GetAttributeUtf8("ID", szId) && szId
                                ? StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(szId))
                                : GUID{};
        MediaIdPersistInfo::ObjectEntry& entry = io_file.objects[object];
        if (!PersistXml::EnterList(m_reader))
            return;
        for (;;)
        {
            const bool bMediaId = AtMediaIdElement(m_reader, "MediaID");
            if (!bMediaId && !AtMediaIdElement(m_reader, "Hash"))
                break;
            ReadValue(entry, bMediaId);
            if (PersistXml::EnterList(m_reader))
                LeaveMediaIdElement(m_reader);
        }
        m_bStopped = m_reader.GetNodeType() == za::XmlNode_Element;
        LeaveMediaIdElement(m_reader);
    }

    void ReadValue(MediaIdPersistInfo::ObjectEntry& io_entry, bool in_bMediaId)
    {
        const char* szPlatform = nullptr;
        const bool bHasPlatform = m_reader.GetAttributeUtf8("Platform", szPlatform) && szPlatform && *szPlatform;
        if (!bHasPlatform && in_bMediaId)
        {
            SetCommonId(io_entry.mediaIds, MediaIdNumber(m_reader, "ID"));
            return;
        }
        const auto platform =
            bHasPlatform ? m_platforms.find(MediaIdKey(PersistXml::WideFromXml(szPlatform))) : m_platforms.end();
        if (platform == m_platforms.end())
        {
            m_unknown.insert(bHasPlatform ? szPlatform : "");
            return;
        }
        if (in_bMediaId)
            io_entry.mediaIds.Set(platform->second, MediaIdNumber(m_reader, "ID"));
        else
            io_entry.conversionHashes.Set(platform->second, MediaIdNumber(m_reader, "Value"));
    }

    // A later common id replaces an earlier one; the platforms' own ids stay.
    static void SetCommonId(MediaIdManager::MediaIds& io_ids, std::uint32_t in_id)
    {
        MediaIdManager::MediaIds ids;
        ids.Set(GUID{}, in_id);
        for (const auto& [platform, id] : io_ids.GetPlatformIds())
            ids.Set(platform, id);
        io_ids = ids;
    }

    za::XmlReader& m_reader;
    MediaIdPersistInfo& m_info;
    // Of two platforms whose folded names are equal, the first in the project's list.
    LoadPlatforms m_platforms;
    std::set<std::string> m_unknown;
    bool m_bStopped = false;
};

void WriteMediaIdNumber(za::IXmlWriter& io_writer, const char* in_szName, std::uint32_t in_value)
{
    CStdStr<wchar_t> text;
    StringHelp::UInt32ToString(in_value, text);
    io_writer.WriteAttributeString(in_szName, text);
}

void WriteMediaIdValue(za::IXmlWriter& io_writer, const char* in_szElement, const CStdStr<wchar_t>* in_pPlatform,
                       const char* in_szAttribute, std::uint32_t in_value)
{
    io_writer.WriteStartElement(in_szElement, za::XmlElementType_Members);
    if (in_pPlatform)
        io_writer.WriteAttributeString("Platform", *in_pPlatform);
    WriteMediaIdNumber(io_writer, in_szAttribute, in_value);
    io_writer.WriteEndElement();
}

void WriteMediaIdObject(za::IXmlWriter& io_writer, const GUID& in_object,
                        const MediaIdPersistInfo::ObjectEntry& in_entry, const SavePlatforms& in_platforms)
{
    io_writer.WriteStartElement("ZObject", za::XmlElementType_Members);
    io_writer.WriteAttributeString("ID", StringHelp::ConvertDvGuidToString(in_object));
    const MediaIdManager::MediaIds& ids = in_entry.mediaIds;
    if (ids.GetPlatformIds().empty())
    {
        if (ids.GetDefault() != 0)
            WriteMediaIdValue(io_writer, "MediaID", nullptr, "ID", ids.GetDefault());
    }
    else
    {
        for (const auto& [platform, name] : in_platforms)
            if (const std::uint32_t id = ids.Get(platform); id != 0)
                WriteMediaIdValue(io_writer, "MediaID", &name, "ID", id);
    }
    for (const auto& [platform, name] : in_platforms)
        if (const std::uint32_t hash = in_entry.conversionHashes.Get(platform); hash != 0)
            WriteMediaIdValue(io_writer, "Hash", &name, "Value", hash);
    io_writer.WriteEndElement();
}
} // namespace

PersistResult MediaIdPersistHandler::LoadAttributes(IPersistable*, IZorrinDocumentReader* in_pReader)
{
    if (OpenProject() == nullptr)
        return PersistResult::Failed;
    MediaIdPersistInfo info;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    MediaIdReading reading(reader, info);
    if (AtMediaIdElement(reader, GetElementName()))
        reading.ReadAll();
    if (MediaIdManager* pManager = MediaIdManager::Get())
        pManager->PersistHandlerLoad(info);
    for (const std::string& name : reading.UnknownPlatforms())
        PlatformTexts::ReportUnknownPlatform(nullptr, name.c_str());
    return PersistResult::Consumed;
}

PersistResult MediaIdPersistHandler::SaveAttributes(IPersistable*, IZorrinDocumentWriter* in_pWriter)
{
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(GetElementName(), za::XmlElementType_Members);
    IZProject* pProject = OpenProject();
    if (pProject == nullptr)
        return PersistResult::Failed;

    SavePlatforms platforms;
    for (const auto& platform : Platforms::GetPlatformObjectList())
        if (platform)
            platforms.emplace(platform->GetGuid(), platform->GetName());
    std::map<std::uint32_t, CStdStr<wchar_t>> languageNames;
    for (const CSmartPtr<IZObject>& language : pProject->GetLanguages())
        if (language)
            languageNames[language->GetShortId(true)] = language->GetName();

    MediaIdPersistInfo info;
    if (MediaIdManager* pManager = MediaIdManager::Get())
        pManager->PersistHandlerSave(info);
    for (const auto& [languageId, files] : info.languages)
    {
        writer.WriteStartElement("Language", za::XmlElementType_Members);
        WriteMediaIdNumber(writer, "ID", languageId);
        if (const auto name = languageNames.find(languageId); name != languageNames.end())
            writer.WriteAttributeString("Name", name->second);
        for (const auto& [key, file] : files)
        {
            writer.WriteStartElement("File", za::XmlElementType_Members);
            writer.WriteAttributeString("Name", file.fileName);
            for (const auto& [object, entry] : file.objects)
                WriteMediaIdObject(writer, object, entry, platforms);
            writer.WriteEndElement();
        }
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
