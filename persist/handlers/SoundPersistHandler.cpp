#include "persist/handlers/SoundPersistHandler.h"

#include <optional>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/Utf8.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/objects/media/IZSound.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PlatformTexts.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kSoundActiveSourceList = "ActiveSourceList";
constexpr const char* kSoundExclusionList = "ExclusionList";

// The stored text of the platform ("Linked" for the shared entry); empty for a platform the
// project no longer has, whose entries are not written.
CStdStr<wchar_t> SoundPlatformText(const GUID& in_platform)
{
    return PlatformTexts::PlatformToText(in_platform, true);
}

PersistResult LoadSoundActiveSources(IZSound& io_sound, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        PersistXml::ReferenceAttributes extra{{"Platform", std::string()}};
        CStdStr<wchar_t> name;
        GUID source{};
        GUID unusedWorkUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(name, source, unusedWorkUnit, &extra, reader);
        if (IsPersistFailure(read))
            return read;
        for (const GUID& platform : PlatformTexts::ResolvePlatformText(&io_sound, extra["Platform"].c_str()))
            io_sound.SetActiveSourceByID(source, name, platform);
    }
    return PersistXml::LeaveList(in_pReader);
}

// The reader on an "Exclusion" whose platforms are known: excludes each language named in its
// "Language" children on each of them, and reads past the element.
PersistResult LoadSoundExclusionLanguages(IZSound& io_sound, const std::vector<GUID>& in_platforms,
                                     IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (PersistXml::IsElementNamed(reader, "Language"))
    {
        const std::optional<std::string> text = PersistXml::ReadElementText(reader);
        if (!text)
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        // A name the project does not know is dropped.
        const std::uint32_t language = AudioFileLanguages::GetLanguageID(PersistXml::WideFromXml(text->c_str()));
        if (language == 0)
            continue;
        for (const GUID& platform : in_platforms)
            io_sound.SetLanguageIncluded(language, platform, false);
    }
    return PersistXml::LeaveList(in_pReader);
}

PersistResult LoadSoundExclusions(IZSound& io_sound, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (PersistXml::IsElementNamed(reader, "Exclusion"))
    {
        const char* szPlatform = nullptr;
        const std::string platformText =
            reader.GetAttributeUtf8("Platform", szPlatform) && szPlatform ? szPlatform : std::string();
        const std::vector<GUID> platforms = PlatformTexts::ResolvePlatformText(&io_sound, platformText.c_str());
        if (platforms.empty())
        {
            // Named nothing (logged): its languages go with it.
            reader.Skip();
            continue;
        }
        const PersistResult read = LoadSoundExclusionLanguages(io_sound, platforms, in_pReader);
        if (IsPersistFailure(read))
            return read;
    }
    return PersistXml::LeaveList(in_pReader);
}

void SaveSoundActiveSources(const IZSound& in_sound, za::IXmlWriter& io_writer)
{
    std::vector<const IZSound::IActiveSourceItem*> items;
    if (!in_sound.GetActiveSourceItems(items))
        return;
    io_writer.WriteStartElement(kSoundActiveSourceList, za::XmlElementType_Members);
    for (const IZSound::IActiveSourceItem* pItem : items)
    {
        const CStdStr<wchar_t> platform = SoundPlatformText(pItem->GetPlatformID());
        IZObject* pSource = pItem->GetSource();
        if (platform.empty() || pSource == nullptr)
            continue;
        const PersistXml::ReferenceAttributes extra{{"Platform", za::WideToUtf8(platform.c_str(), platform.size())}};
        PersistXml::WriteObjectReference(L"ActiveSource", pSource->GetName(), pSource->GetGuid(), GUID{}, &extra,
                                         io_writer);
    }
    io_writer.WriteEndElement();
}

void SaveSoundExclusions(const IZSound& in_sound, za::IXmlWriter& io_writer)
{
    IZSound::ExclusionList exclusions;
    in_sound.GetExclusionItems(exclusions);
    if (exclusions.empty())
        return;
    io_writer.WriteStartElement(kSoundExclusionList, za::XmlElementType_Members);
    for (auto group = exclusions.begin(); group != exclusions.end();)
    {
        const auto end = exclusions.upper_bound(group->first);
        const CStdStr<wchar_t> platform = SoundPlatformText(*group->first);
        if (!platform.empty())
        {
            io_writer.WriteStartElement("Exclusion", za::XmlElementType_Members);
            io_writer.WriteAttributeString("Platform", platform);
            for (auto each = group; each != end; ++each)
            {
                io_writer.WriteStartElement("Language", za::XmlElementType_Members);
                io_writer.WriteString(AudioFileLanguages::GetLanguageName(each->second));
                io_writer.WriteEndElement();
            }
            io_writer.WriteEndElement();
        }
        group = end;
    }
    io_writer.WriteEndElement();
}
} // namespace

void SoundPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name : {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList", L"PositioningInfo",
                                L"StateInfo", L"ActiveSourceList", L"ExclusionList"})
        io_names.push_back(name);
}

PersistResult SoundPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const bool bActive = PersistXml::IsElementNamed(reader, kSoundActiveSourceList);
    const bool bExclusions = PersistXml::IsElementNamed(reader, kSoundExclusionList);
    if (!bActive && !bExclusions)
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pSound = dynamic_cast<IZSound*>(in_pObject);
    if (pSound == nullptr)
        return PersistResult::InvalidObject;
    return bActive ? LoadSoundActiveSources(*pSound, in_pReader) : LoadSoundExclusions(*pSound, in_pReader);
}

PersistResult SoundPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                    IZorrinDocumentWriter* in_pWriter)
{
    const bool bActive = in_childName == L"ActiveSourceList";
    if (!bActive && in_childName != L"ExclusionList")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    const auto* pSound = dynamic_cast<const IZSound*>(in_pObject);
    if (pSound == nullptr)
        return PersistResult::InvalidObject;
    if (bActive)
        SaveSoundActiveSources(*pSound, *in_pWriter->GetXmlWriter());
    else
        SaveSoundExclusions(*pSound, *in_pWriter->GetXmlWriter());
    return PersistResult::Consumed;
}
