#include "persist/handlers/SoundBankPersistHandler.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/NumberText.h"
#include "base/strings/Utf8.h"
#include "core/objects/project/IZSoundBank.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kBankInclusionList = "ObjectInclusionList";
constexpr const char* kBankExclusionList = "ObjectExclusionList";
constexpr const char* kBankGameSyncExclusionList = "GameSyncExclusionList";

enum class BankList
{
    Inclusions,
    Exclusions,
    GameSyncExclusions,
};

// The origin of the text; another text keeps io_origin (the previous entry's).
void ReadBankOrigin(const std::string& in_text, IZSoundBank::InclusionOrigin& io_origin)
{
    if (in_text == "Definition")
        io_origin = IZSoundBank::Definition;
    else if (in_text == "Manual")
        io_origin = IZSoundBank::Manual;
}

std::string BankOriginText(std::int32_t in_origin)
{
    if (in_origin == IZSoundBank::Manual)
        return "Manual";
    if (in_origin == IZSoundBank::Definition)
        return "Definition";
    return {};
}

PersistResult LoadBankList(IZSoundBank& io_bank, BankList in_list, const char* in_szList,
                           IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, in_szList) || reader.IsEmptyElement())
    {
        reader.Read();
        return PersistResult::Consumed;
    }
    if (!reader.Read())
        return PersistResult::Consumed;
    const char* szEntry = in_list == BankList::GameSyncExclusions ? "GameSyncRef" : "ObjectRef";
    IZSoundBank::InclusionOrigin origin = IZSoundBank::Manual;
    while (PersistXml::IsElementNamed(reader, szEntry))
    {
        PersistXml::ReferenceAttributes extra;
        if (in_list == BankList::Inclusions)
            extra = {{"Filter", std::string()}, {"Origin", std::string()}};
        else if (in_list == BankList::GameSyncExclusions)
            extra = {{"Origin", std::string()}};
        CStdStr<wchar_t> name;
        GUID object{};
        GUID workUnit{};
        // The end of the document inside a list only ends the list.
        if (IsPersistFailure(PersistXml::ReadObjectReference(name, object, workUnit, &extra, reader)))
            return PersistResult::Consumed;
        switch (in_list)
        {
        case BankList::Inclusions:
            ReadBankOrigin(extra["Origin"], origin);
            io_bank.AddInclusion(object, name, workUnit, origin);
            io_bank.SetInclusionFilter(object, PersistXml::LeadingUInt32(extra["Filter"].c_str()));
            break;
        case BankList::Exclusions:
            io_bank.AddExclusion(object, name, workUnit);
            break;
        case BankList::GameSyncExclusions:
            ReadBankOrigin(extra["Origin"], origin);
            io_bank.AddGamesyncExclusion(object, name, workUnit, origin);
            break;
        }
    }
    reader.Read();
    return PersistResult::Consumed;
}

void SaveBankInclusions(const IZSoundBank& in_bank, za::IXmlWriter& io_writer)
{
    std::vector<IZSoundBank::InclusionInfo> inclusions;
    in_bank.GetInclusions(inclusions, 0xFFFFFFFFu);
    io_writer.WriteStartElement(kBankInclusionList, za::XmlElementType_Members);
    for (const IZSoundBank::InclusionInfo& each : inclusions)
    {
        CStdStr<wchar_t> filter;
        StringHelp::UInt32ToString(each.filter, filter);
        const PersistXml::ReferenceAttributes extra{
            {"Filter", za::WideToUtf8(filter.c_str(), filter.size())}, {"Origin", BankOriginText(each.origin)}};
        PersistXml::WriteObjectReference(L"ObjectRef", each.objectName, each.objectId, each.workUnitId, &extra,
                                         io_writer);
    }
    io_writer.WriteEndElement();
}

void SaveBankExclusions(const IZSoundBank& in_bank, za::IXmlWriter& io_writer)
{
    std::vector<IZSoundBank::ExclusionInfo> exclusions;
    in_bank.GetExclusions(exclusions);
    io_writer.WriteStartElement(kBankExclusionList, za::XmlElementType_Members);
    for (const IZSoundBank::ExclusionInfo& each : exclusions)
        PersistXml::WriteObjectReference(L"ObjectRef", each.objectName, each.objectId, each.workUnitId, nullptr,
                                         io_writer);
    io_writer.WriteEndElement();
}

void SaveBankGameSyncExclusions(const IZSoundBank& in_bank, za::IXmlWriter& io_writer)
{
    std::vector<IZSoundBank::GamesyncExclusionInfo> exclusions;
    in_bank.GetGamesyncExclusions(exclusions);
    io_writer.WriteStartElement(kBankGameSyncExclusionList, za::XmlElementType_Members);
    for (const IZSoundBank::GamesyncExclusionInfo& each : exclusions)
    {
        const PersistXml::ReferenceAttributes extra{{"Origin", BankOriginText(each.origin)}};
        PersistXml::WriteObjectReference(L"GameSyncRef", each.objectName, each.objectId, each.workUnitId, &extra,
                                         io_writer);
    }
    io_writer.WriteEndElement();
}
} // namespace

void SoundBankPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name :
         {L"Comment", L"PropertyList", L"ObjectInclusionList", L"ObjectExclusionList", L"GameSyncExclusionList"})
        io_names.push_back(name);
}

PersistResult SoundBankPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    BankList list = BankList::Inclusions;
    const char* szList = nullptr;
    if (PersistXml::IsElementNamed(reader, kBankInclusionList))
        szList = kBankInclusionList;
    else if (PersistXml::IsElementNamed(reader, kBankExclusionList))
    {
        szList = kBankExclusionList;
        list = BankList::Exclusions;
    }
    else if (PersistXml::IsElementNamed(reader, kBankGameSyncExclusionList))
    {
        szList = kBankGameSyncExclusionList;
        list = BankList::GameSyncExclusions;
    }
    else
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pBank = dynamic_cast<IZSoundBank*>(in_pObject);
    if (pBank == nullptr)
        return PersistResult::InvalidObject;
    return LoadBankList(*pBank, list, szList, in_pReader);
}

PersistResult SoundBankPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                        IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    const bool bInclusions = in_childName == L"ObjectInclusionList";
    const bool bExclusions = in_childName == L"ObjectExclusionList";
    const bool bGameSyncs = in_childName == L"GameSyncExclusionList";
    if (!bInclusions && !bExclusions && !bGameSyncs)
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    const auto* pBank = dynamic_cast<const IZSoundBank*>(in_pObject);
    if (pBank == nullptr)
        return PersistResult::InvalidObject;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    if (bInclusions)
        SaveBankInclusions(*pBank, writer);
    else if (bExclusions)
        SaveBankExclusions(*pBank, writer);
    else
        SaveBankGameSyncExclusions(*pBank, writer);
    return PersistResult::Consumed;
}
