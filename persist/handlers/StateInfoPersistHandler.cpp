#include "persist/handlers/StateInfoPersistHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidText.h"
#include "core/editing/states/StateHelpers.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
IStateAware* StateAwareOf(IPersistable* in_pObject, IZObject*& out_pObject)
{
    out_pObject = dynamic_cast<IZObject*>(in_pObject);
    return out_pObject ? out_pObject->GetStateAware() : nullptr;
}

PersistResult EndOfStateInfoList(IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    reader.Read();
    return PersistResult::Consumed;
}

PersistResult LoadStatePropertyList(IStateAware& io_aware, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    IStateAware::StatePropertySet names;
    if (!PersistXml::EnterList(reader))
    {
        io_aware.SetStateProperties(names);
        return PersistResult::Consumed;
    }
    while (PersistXml::IsElementNamed(reader, "Property"))
    {
        const CStdStr<wchar_t> name = PersistXml::WideAttribute(reader, "Name");
        names.insert(ROString(name.c_str()));
        if (reader.IsEmptyElement())
            reader.Read();
        else
            reader.Skip();
    }
    io_aware.SetStateProperties(names);
    return EndOfStateInfoList(in_pReader);
}

PersistResult LoadStateGroupList(IStateAware& io_aware, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    std::uint32_t position = 0;
    while (PersistXml::IsElementNamed(reader, "StateGroupInfo"))
    {
        const char* szSync = nullptr;
        const std::uint32_t sync =
            reader.GetAttributeUtf8("MusicSyncType", szSync) && szSync ? PersistXml::LeadingUInt32(szSync) : 0;
        if (reader.IsEmptyElement())
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        reader.Read();
        CStdStr<wchar_t> name;
        GUID group{};
        GUID unusedWorkUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(name, group, unusedWorkUnit, nullptr, reader);
        if (IsPersistFailure(read))
            return read;
        io_aware.AddStateGroup(group, name, position, static_cast<IStateAware::SyncType>(sync));
        const PersistResult ended = EndOfStateInfoList(in_pReader);
        if (IsPersistFailure(ended))
            return ended;
        ++position;
    }
    return EndOfStateInfoList(in_pReader);
}

PersistResult LoadCustomStateList(IZObject& io_object, IStateAware& io_aware, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (PersistXml::IsElementNamed(reader, "CustomState"))
    {
        if (reader.IsEmptyElement())
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        reader.Read();
        CStdStr<wchar_t> stateName;
        GUID state{};
        GUID unusedWorkUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(stateName, state, unusedWorkUnit, nullptr, reader);
        if (IsPersistFailure(read))
            return read;

        CSmartPtr<IPersistable> custom;
        if (reader.GetNodeType() == za::XmlNode_Element)
        {
            IPersistHandler* pHandler = PersistXml::FindHandler(reader.GetLocalNameUtf8());
            if (pHandler == nullptr)
                reader.Skip();
            else
            {
                IPersistable* pMade = nullptr;
                const PersistResult made = pHandler->CreateObject(pMade, in_pReader, 0);
                custom.Attach(pMade);
                if (IsPersistFailure(made))
                    return made;
                // The custom state borrows its owner's property declarations while it loads.
                if (auto* pCustom = dynamic_cast<IZObject*>(pMade))
                    pCustom->SetParent(&io_object, true);
                const PersistResult loaded = pHandler->Load(pMade, in_pReader);
                if (IsPersistFailure(loaded))
                    return loaded;
            }
        }
        io_aware.SetCustomState(state, stateName, dynamic_cast<IZObject*>(custom.Get()));
        const PersistResult ended = EndOfStateInfoList(in_pReader);
        if (IsPersistFailure(ended))
            return ended;
    }
    return EndOfStateInfoList(in_pReader);
}

void SaveStatePropertyList(const IStateAware::StatePropertySet& in_names, za::IXmlWriter& io_writer)
{
    // Byte order of the UTF-8 names, whatever order the set keeps.
    std::vector<std::string> sorted;
    for (const ROString& name : in_names)
        sorted.emplace_back(name.c_str());
    std::sort(sorted.begin(), sorted.end());
    io_writer.WriteStartElement("StatePropertyList", za::XmlElementType_Members);
    for (const std::string& name : sorted)
    {
        io_writer.WriteStartElement("Property", za::XmlElementType_Members);
        io_writer.WriteAttributeString("Name", PersistXml::WideFromXml(name.c_str()));
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
}

void SaveStateGroupList(const IStateAware::StateGroupList& in_groups, za::IXmlWriter& io_writer)
{
    io_writer.WriteStartElement("StateGroupList", za::XmlElementType_Members);
    for (const IStateAware::StateGroupEntry& entry : in_groups)
    {
        io_writer.WriteStartElement("StateGroupInfo", za::XmlElementType_Members);
        if (entry.syncType != IStateAware::SyncType_Immediate)
        {
            CStdStr<wchar_t> text;
            text.Format(L"%u", static_cast<std::uint32_t>(entry.syncType));
            io_writer.WriteAttributeString("MusicSyncType", text);
        }
        PersistXml::WriteObjectReference(L"StateGroupRef", entry.groupName, entry.group, GUID{}, nullptr, io_writer);
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
}

PersistResult SaveCustomStateList(const std::vector<IStateAware::CustomStateInfo>& in_states,
                                  IZorrinDocumentWriter* in_pWriter)
{
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("CustomStateList", za::XmlElementType_Members);
    for (const IStateAware::CustomStateInfo& info : in_states)
    {
        if (!info.customState)
            continue;
        writer.WriteStartElement("CustomState", za::XmlElementType_Members);
        PersistXml::WriteObjectReference(L"StateRef", info.stateName, info.state, GUID{}, nullptr, writer);
        if (IPersistHandler* pHandler = PersistXml::FindHandler(info.customState->GetTypeName()))
        {
            const PersistResult saved = pHandler->Save(info.customState.Get(), in_pWriter);
            if (IsPersistFailure(saved))
                return saved;
        }
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Ok;
}
} // namespace

PersistResult StateInfoPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    IZObject* pObject = nullptr;
    IStateAware* pAware = StateAwareOf(in_pObject, pObject);
    if (pAware == nullptr)
        return PersistResult::InvalidObject;
    const IStateAware::StatePropertySet names = pAware->GetStateProperties();
    const IStateAware::StatePropertySet& defaults = StateHelpers::GetDefaultStateProperties(*pObject);
    const bool bOwnNames = names != defaults;
    const IStateAware::StateGroupList& groups = pAware->GetStateGroups();
    if (groups.empty() && !bOwnNames)
        return PersistResult::Consumed;

    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(GetElementName(), GetXmlElementType());
    if (bOwnNames)
        SaveStatePropertyList(names, writer);
    if (!groups.empty())
        SaveStateGroupList(groups, writer);
    std::vector<IStateAware::CustomStateInfo> customStates;
    pAware->GetCustomStates(customStates);
    if (!customStates.empty())
    {
        const PersistResult saved = SaveCustomStateList(customStates, in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}

PersistResult StateInfoPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const bool bProperties = PersistXml::IsElementNamed(reader, "StatePropertyList");
    const bool bGroups = PersistXml::IsElementNamed(reader, "StateGroupList");
    const bool bCustom = PersistXml::IsElementNamed(reader, "CustomStateList");
    if (!bProperties && !bGroups && !bCustom)
        return PersistResult::Continue;
    IZObject* pObject = nullptr;
    IStateAware* pAware = StateAwareOf(in_pObject, pObject);
    if (pAware == nullptr)
        return PersistResult::InvalidObject;
    if (bProperties)
        return LoadStatePropertyList(*pAware, in_pReader);
    if (bGroups)
        return LoadStateGroupList(*pAware, in_pReader);
    return LoadCustomStateList(*pObject, *pAware, in_pReader);
}
