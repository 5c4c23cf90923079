#include "persist/handlers/SwitchContainerPersistHandler.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidLess.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objects/containers/IZSwitchContainer.h"
#include "core/repository/IDataManager.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kGroupingInfo = "GroupingInfo";
constexpr const char* kGroupingBehaviorList = "GroupingBehaviorList";
constexpr const char* kGroupingList = "GroupingList";

// The entries of a GUID-keyed map in the order of the GUIDs' stored bytes.
template <class TValue>
std::vector<std::pair<GUID, TValue>> InStoredByteOrder(const std::map<GUID, TValue, GUIDLess>& in_map)
{
    std::vector<std::pair<GUID, TValue>> entries(in_map.begin(), in_map.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& in_l, const auto& in_r) { return GuidBytewiseLess()(in_l.first, in_r.first); });
    return entries;
}

// Reads the reference the reader stands on, whatever its element's name.
PersistResult ReadSwitchContRef(IZorrinDocumentReader* in_pReader, CStdStr<wchar_t>& out_name, GUID& out_guid)
{
    GUID unusedWorkUnit{};
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.GetNodeType() != za::XmlNode_Element ||
        IsPersistFailure(PersistXml::ReadObjectReference(out_name, out_guid, unusedWorkUnit, nullptr, reader)))
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    return PersistResult::Ok;
}

PersistResult LoadGroupingBehavior(IZSwitchContainer& io_container, IPersistHandler& in_properties,
                                   IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const int line = reader.GetLineNumber();
    const bool bEntered = PersistXml::EnterList(reader);
    if (!bEntered || reader.GetNodeType() != za::XmlNode_Element)
    {
        // Names no child: nothing to apply it to.
        ListMemberLoading::LogDroppedMember(kGroupingBehaviorList, "GroupingBehavior", line);
        if (!bEntered)
            return PersistResult::Consumed;
        ListMemberLoading::SkipRestOf(reader, kGroupingBehaviorList);
        return PersistXml::LeaveList(in_pReader);
    }
    CStdStr<wchar_t> childName;
    GUID child{};
    const PersistResult read = ReadSwitchContRef(in_pReader, childName, child);
    if (IsPersistFailure(read))
        return read;
    // Logged by the container when the child has no settings object.
    const CSmartPtr<IZObject> behavior = io_container.GetChildAssoc(child, childName);
    if (PersistXml::IsElementNamed(reader, "PropertyList"))
    {
        if (behavior)
        {
            behavior->PushStateFlags(IPropertySet::State_Loading);
            const PersistResult loaded = in_properties.Load(behavior.Get(), in_pReader);
            behavior->PopStateFlags(IPropertySet::State_Loading);
            if (IsPersistFailure(loaded))
                return loaded;
        }
        else
            reader.Skip();
    }
    ListMemberLoading::SkipRestOf(reader, "GroupingBehavior");
    return PersistXml::LeaveList(in_pReader);
}

PersistResult LoadGroupingBehaviors(IZSwitchContainer& io_container, IZorrinDocumentReader* in_pReader)
{
    IPersistHandler* pProperties = PersistXml::FindHandler("PropertyList");
    if (pProperties == nullptr)
        return PersistResult::NotSupported;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        if (!PersistXml::IsElementNamed(reader, "GroupingBehavior"))
        {
            ListMemberLoading::SkipMember(reader, kGroupingBehaviorList);
            continue;
        }
        const PersistResult loaded = LoadGroupingBehavior(io_container, *pProperties, in_pReader);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    return PersistXml::LeaveList(in_pReader);
}

// The reader on the "ItemList" of the switch's grouping.
PersistResult LoadGroupingItems(IZSwitchContainer& io_container, const GUID& in_switch,
                                const CStdStr<wchar_t>& in_switchName, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        if (!PersistXml::IsElementNamed(reader, "ItemRef"))
        {
            ListMemberLoading::SkipMember(reader, "ItemList");
            continue;
        }
        CStdStr<wchar_t> childName;
        GUID child{};
        const PersistResult read = ReadSwitchContRef(in_pReader, childName, child);
        if (IsPersistFailure(read))
            return read;
        // Logged by the container when it is not one of its children.
        io_container.AssignChild(in_switch, in_switchName, child, childName);
    }
    return PersistXml::LeaveList(in_pReader);
}

PersistResult LoadGrouping(IZSwitchContainer& io_container, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const int line = reader.GetLineNumber();
    const bool bEntered = PersistXml::EnterList(reader);
    if (!bEntered || reader.GetNodeType() != za::XmlNode_Element)
    {
        // Names no switch: nothing to assign.
        ListMemberLoading::LogDroppedMember(kGroupingList, "Grouping", line);
        if (!bEntered)
            return PersistResult::Consumed;
        ListMemberLoading::SkipRestOf(reader, kGroupingList);
        return PersistXml::LeaveList(in_pReader);
    }
    CStdStr<wchar_t> switchName;
    GUID switchId{};
    const PersistResult read = ReadSwitchContRef(in_pReader, switchName, switchId);
    if (IsPersistFailure(read))
        return read;
    if (PersistXml::IsElementNamed(reader, "ItemList"))
    {
        const PersistResult items = LoadGroupingItems(io_container, switchId, switchName, in_pReader);
        if (IsPersistFailure(items))
            return items;
    }
    ListMemberLoading::SkipRestOf(reader, "Grouping");
    return PersistXml::LeaveList(in_pReader);
}

PersistResult LoadGroupings(IZSwitchContainer& io_container, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        if (!PersistXml::IsElementNamed(reader, "Grouping"))
        {
            ListMemberLoading::SkipMember(reader, kGroupingList);
            continue;
        }
        const PersistResult loaded = LoadGrouping(io_container, in_pReader);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    return PersistXml::LeaveList(in_pReader);
}

PersistResult LoadGroupingInfo(IZSwitchContainer& io_container, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        PersistResult loaded = PersistResult::Consumed;
        if (PersistXml::IsElementNamed(reader, kGroupingBehaviorList))
            loaded = LoadGroupingBehaviors(io_container, in_pReader);
        else if (PersistXml::IsElementNamed(reader, kGroupingList))
            loaded = LoadGroupings(io_container, in_pReader);
        else
            ListMemberLoading::SkipMember(reader, kGroupingInfo);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    return PersistXml::LeaveList(in_pReader);
}

// The child's object in the project; null when it no longer exists.
CSmartPtr<IZObject> SwitchContObject(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

PersistResult SaveGroupingBehaviors(const IZSwitchContainer& in_container, IPersistHandler& in_properties,
                                    IZorrinDocumentWriter* in_pWriter)
{
    std::map<GUID, CSmartPtr<IZObject>, GUIDLess> behaviors;
    if (!in_container.GetChildAssocs(behaviors))
        return PersistResult::Ok;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kGroupingBehaviorList, za::XmlElementType_Members);
    for (const auto& [childId, behavior] : InStoredByteOrder(behaviors))
    {
        const CSmartPtr<IZObject> child = SwitchContObject(childId);
        if (!child || !behavior)
            continue;
        writer.WriteStartElement("GroupingBehavior", za::XmlElementType_Members);
        PersistXml::WriteObjectReference(L"ItemRef", child->GetName(), childId, GUID{}, nullptr, writer);
        // A failure leaves elements open: the save of the container fails with it.
        const PersistResult saved = in_properties.Save(behavior.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Ok;
}

void SaveGroupings(const IZSwitchContainer& in_container, za::IXmlWriter& io_writer)
{
    std::map<GUID, IZSwitchContainer::Assignment, GUIDLess> assignments;
    if (!in_container.GetAssignments(assignments))
        return;
    io_writer.WriteStartElement(kGroupingList, za::XmlElementType_Members);
    for (const auto& [switchId, assignment] : InStoredByteOrder(assignments))
    {
        const bool bAnyChild = std::any_of(assignment.children.begin(), assignment.children.end(),
                                           [](const CSmartPtr<IZObject>& in_child) { return bool(in_child); });
        if (!bAnyChild)
            continue;
        io_writer.WriteStartElement("Grouping", za::XmlElementType_Members);
        PersistXml::WriteObjectReference(L"SwitchRef", assignment.switchName, switchId, GUID{}, nullptr, io_writer);
        io_writer.WriteStartElement("ItemList", za::XmlElementType_Members);
        for (const CSmartPtr<IZObject>& child : assignment.children)
            if (child)
                PersistXml::WriteObjectReference(L"ItemRef", child->GetName(), child->GetGuid(), GUID{}, nullptr,
                                                 io_writer);
        io_writer.WriteEndElement();
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
}
} // namespace

PersistResult SwitchContainerPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                              IZorrinDocumentReader* in_pReader)
{
    if (!IsOwnList(in_pReader))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pContainer = dynamic_cast<IZSwitchContainer*>(in_pObject);
    if (pContainer == nullptr)
        return PersistResult::InvalidObject;
    return LoadGroupingInfo(*pContainer, in_pReader);
}

PersistResult SwitchContainerPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                              IPersistable* in_pObject,
                                                              IZorrinDocumentWriter* in_pWriter)
{
    if (!IsOwnList(in_childName))
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    const auto* pContainer = dynamic_cast<const IZSwitchContainer*>(in_pObject);
    if (pContainer == nullptr)
        return PersistResult::InvalidObject;
    IPersistHandler* pProperties = PersistXml::FindHandler("PropertyList");
    if (pProperties == nullptr)
        return PersistResult::NotSupported;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kGroupingInfo, za::XmlElementType_Members);
    const PersistResult behaviors = SaveGroupingBehaviors(*pContainer, *pProperties, in_pWriter);
    if (IsPersistFailure(behaviors))
        return behaviors;
    SaveGroupings(*pContainer, writer);
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
