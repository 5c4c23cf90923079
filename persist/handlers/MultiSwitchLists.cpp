#include "persist/handlers/MultiSwitchLists.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/IDataManager.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PlatformTexts.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kArgumentList = "ArgumentList";
constexpr const char* kEntryList = "EntryList";
constexpr const char* kEntry = "Entry";
constexpr const char* kPath = "Path";
constexpr const char* kAudioNodeInfo = "AudioNodeInfo";
constexpr const char* kAudioNodeRef = "AudioNodeRef";
constexpr const char* kNoObject = "NoObject";
constexpr const char* kPlatformAttribute = "Platform";

IMultiSwitchAware* MultiSwitchOf(IPersistable* in_pObject)
{
    auto* pObject = dynamic_cast<IZObject*>(in_pObject);
    return pObject ? pObject->GetMultiSwitchAware() : nullptr;
}

// The name to store for an argument group or path value: its object's while it exists, else the
// one the object last knew it by (empty when it never knew one).
CStdStr<wchar_t> StoredNameOf(const IMultiSwitchAware& in_aware, const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    if (object)
        return object->GetName();
    CSmartPtr<IObjectReference> stored;
    in_aware.GetStoredReference(in_guid, stored);
    return stored ? stored->GetTargetName() : CStdStr<wchar_t>();
}

// Past whatever the element still holds (content no step reads) and past its end tag; the
// reader stands inside the element.
void FinishElement(za::XmlReader& io_reader)
{
    while (io_reader.GetNodeType() != za::XmlNode_EndElement && io_reader.GetNodeType() != za::XmlNode_None)
        io_reader.Skip();
    io_reader.Read();
}

void SaveArgumentList(const IMultiSwitchAware& in_aware, za::IXmlWriter& io_writer)
{
    const IMultiSwitchAware::ArgumentList& arguments = in_aware.GetArgumentList();
    if (arguments.empty())
        return;
    io_writer.WriteStartElement(kArgumentList, za::XmlElementType_Members);
    for (const MultiSwitchArgument& argument : arguments)
        PersistXml::WriteObjectReference(L"ArgumentRef", StoredNameOf(in_aware, argument.groupId), argument.groupId,
                                         GUID{}, nullptr, io_writer);
    io_writer.WriteEndElement();
}

void SaveAudioNodes(const IMultiSwitchEntry& in_entry, za::IXmlWriter& io_writer)
{
    IMultiSwitchEntry::ReferenceMap nodes;
    in_entry.GetObjectReferences(nodes);
    if (nodes.empty())
        return;
    io_writer.WriteStartElement(kAudioNodeInfo, za::XmlElementType_Members);
    for (const auto& [platform, node] : nodes)
    {
        const CStdStr<wchar_t> platformText = PlatformTexts::PlatformToText(platform, true);
        // A platform the project no longer has.
        if (platformText.empty())
            continue;
        if (node)
        {
            PersistXml::ReferenceAttributes extra{{kPlatformAttribute, za::WideToUtf8(platformText.c_str(), platformText.size())}};
            PersistXml::WriteObjectReference(L"AudioNodeRef", node->GetTargetName(), node->GetTargetGuid(),
                                             node->GetTargetWorkUnitGuid(), &extra, io_writer);
        }
        else
        {
            io_writer.WriteStartElement(kNoObject, za::XmlElementType_Members);
            io_writer.WriteAttributeString(kPlatformAttribute, platformText);
            io_writer.WriteEndElement();
        }
    }
    io_writer.WriteEndElement();
}

PersistResult SaveEntryList(const IMultiSwitchAware& in_aware, IZorrinDocumentWriter* in_pWriter)
{
    const IMultiSwitchAware::EntryList& entries = in_aware.GetEntryList();
    if (entries.empty())
        return PersistResult::Consumed;
    IPersistHandler* pProperties = PersistXml::FindHandler("PropertyList");
    if (pProperties == nullptr)
        return PersistResult::NotSupported;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kEntryList, za::XmlElementType_Members);
    for (const CSmartPtr<IMultiSwitchEntry>& entry : entries)
    {
        writer.WriteStartElement(kEntry, za::XmlElementType_Members);
        const IMultiSwitchEntry::Path& path = entry->GetPath();
        if (!path.empty())
        {
            writer.WriteStartElement(kPath, za::XmlElementType_Members);
            for (const GUID& value : path)
                PersistXml::WriteObjectReference(L"PathElementRef", StoredNameOf(in_aware, value), value, GUID{},
                                                 nullptr, writer);
            writer.WriteEndElement();
        }
        // A half-written entry must not reach the document: the caller drops the whole write.
        const PersistResult saved = pProperties->Save(entry.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
        SaveAudioNodes(*entry, writer);
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}

PersistResult LoadArgumentList(IMultiSwitchAware& io_aware, za::XmlReader& io_reader)
{
    if (!PersistXml::EnterList(io_reader))
        return PersistResult::Consumed;
    while (PersistXml::IsElementNamed(io_reader, "ArgumentRef"))
    {
        CStdStr<wchar_t> name;
        GUID group{};
        GUID unusedWorkUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(name, group, unusedWorkUnit, nullptr, io_reader);
        if (IsPersistFailure(read))
            return read;
        io_aware.AddArgument(group, name, static_cast<std::uint16_t>(io_aware.GetArgumentList().size()));
    }
    FinishElement(io_reader);
    return PersistResult::Consumed;
}

// The platforms that receive an audio node read under the text. Only "Linked" (and the empty
// text) stand for the shared value here: "NotApplicable" is a name like any other.
std::vector<GUID> ResolveNodePlatform(IZObject* in_pObject, const std::string& in_text)
{
    if (in_text != "NotApplicable")
        return PlatformTexts::ResolvePlatformText(in_pObject, in_text.c_str());
    const GUID platform = Platforms::GetPlatformID(L"NotApplicable");
    if (!(platform == GUID{}))
        return {platform};
    bool bKnown = false;
    std::vector<GUID> platforms = PlatformTexts::ExpandReferencePlatformText(in_text.c_str(), bKnown);
    if (!bKnown)
    {
        PlatformTexts::ReportUnknownPlatform(in_pObject, in_text.c_str());
        return {};
    }
    for (const GUID& each : platforms)
        PlatformTexts::ReportBaseUsedForUnknownPlatform(in_pObject, in_text.c_str(), each);
    return platforms;
}

PersistResult LoadAudioNodes(IZObject* in_pOwner, IMultiSwitchEntry& io_entry, za::XmlReader& io_reader)
{
    if (!PersistXml::EnterList(io_reader))
        return PersistResult::Ok;
    for (;;)
    {
        const bool bReference = PersistXml::IsElementNamed(io_reader, kAudioNodeRef);
        if (!bReference && !PersistXml::IsElementNamed(io_reader, kNoObject))
            break;
        CStdStr<wchar_t> name;
        GUID node{};
        GUID workUnit{};
        PersistXml::ReferenceAttributes extra{{kPlatformAttribute, std::string()}};
        if (bReference)
        {
            const PersistResult read = PersistXml::ReadObjectReference(name, node, workUnit, &extra, io_reader);
            if (IsPersistFailure(read))
                return read;
        }
        else
        {
            const char* szPlatform = nullptr;
            if (io_reader.GetAttributeUtf8(kPlatformAttribute, szPlatform) && szPlatform)
                extra[kPlatformAttribute] = szPlatform;
            io_reader.Skip();
        }
        for (const GUID& platform : ResolveNodePlatform(in_pOwner, extra[kPlatformAttribute]))
        {
            if (!(platform == GUID{}))
                io_entry.UnlinkTarget(platform);
            io_entry.SetObject(platform, node, name, workUnit);
        }
    }
    FinishElement(io_reader);
    return PersistResult::Ok;
}

// One "Entry" (the reader on it); the reader ends past it.
PersistResult LoadEntry(IMultiSwitchAware& io_aware, IZObject* in_pOwner, IPersistHandler& in_properties,
                        IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const int line = reader.GetLineNumber();
    const bool bContent = PersistXml::EnterList(reader);

    IMultiSwitchEntry::Path path;
    if (bContent && PersistXml::IsElementNamed(reader, kPath) && PersistXml::EnterList(reader))
    {
        while (PersistXml::IsElementNamed(reader, "PathElementRef"))
        {
            CStdStr<wchar_t> unusedName;
            GUID value{};
            GUID unusedWorkUnit{};
            const PersistResult read = PersistXml::ReadObjectReference(unusedName, value, unusedWorkUnit, nullptr, reader);
            if (IsPersistFailure(read))
                return read;
            path.push_back(value);
        }
        FinishElement(reader);
    }

    CSmartPtr<IMultiSwitchEntry> entry;
    io_aware.CreateEntry(entry, path);
    if (!entry)
    {
        // Another entry already has this path: the object keeps one entry per path.
        ListMemberLoading::LogDroppedMember(kEntryList, kEntry, line);
        if (bContent)
            FinishElement(reader);
        return PersistResult::Ok;
    }
    if (!bContent)
        return PersistResult::Ok;

    if (PersistXml::IsElementNamed(reader, "PropertyList"))
    {
        entry->PushStateFlags(IPropertySet::State_Loading);
        const PersistResult loaded = in_properties.Load(entry.Get(), in_pReader);
        entry->PopStateFlags(IPropertySet::State_Loading);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    if (PersistXml::IsElementNamed(reader, kAudioNodeInfo))
    {
        const PersistResult loaded = LoadAudioNodes(in_pOwner, *entry, reader);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    FinishElement(reader);
    return PersistResult::Ok;
}

PersistResult LoadEntryList(IMultiSwitchAware& io_aware, IZObject* in_pOwner, IZorrinDocumentReader* in_pReader)
{
    IPersistHandler* pProperties = PersistXml::FindHandler("PropertyList");
    if (pProperties == nullptr)
        return PersistResult::NotSupported;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (PersistXml::IsElementNamed(reader, kEntry))
    {
        const PersistResult loaded = LoadEntry(io_aware, in_pOwner, *pProperties, in_pReader);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    FinishElement(reader);
    return PersistResult::Consumed;
}
} // namespace

namespace MultiSwitchLists
{
bool IsListName(const CStdStr<wchar_t>& in_name)
{
    return in_name == L"ArgumentList" || in_name == L"EntryList";
}

bool IsListElement(IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    return PersistXml::IsElementNamed(reader, kArgumentList) || PersistXml::IsElementNamed(reader, kEntryList);
}

PersistResult Save(const CStdStr<wchar_t>& in_name, IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    IMultiSwitchAware* pAware = MultiSwitchOf(in_pObject);
    if (pAware == nullptr)
        return PersistResult::InvalidObject;
    if (in_name == L"ArgumentList")
    {
        SaveArgumentList(*pAware, *in_pWriter->GetXmlWriter());
        return PersistResult::Consumed;
    }
    return SaveEntryList(*pAware, in_pWriter);
}

PersistResult Load(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    IMultiSwitchAware* pAware = MultiSwitchOf(in_pObject);
    if (pAware == nullptr)
        return PersistResult::InvalidObject;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (PersistXml::IsElementNamed(reader, kArgumentList))
        return LoadArgumentList(*pAware, reader);
    return LoadEntryList(*pAware, dynamic_cast<IZObject*>(in_pObject), in_pReader);
}
} // namespace MultiSwitchLists
