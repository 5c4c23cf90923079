#include "persist/handlers/StateGroupPersistHandler.h"

#include <optional>
#include <string>
#include <strings.h>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/gamesyncs/IZState.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kTransitionList = "TransitionList";
constexpr const char* kTransition = "Transition";

std::optional<bool> ParseSharedFlag(const std::string& in_text)
{
    if (in_text == "1" || strcasecmp(in_text.c_str(), "true") == 0)
        return true;
    if (in_text == "0" || strcasecmp(in_text.c_str(), "false") == 0)
        return false;
    return std::nullopt;
}

// One "Transition" (reader on it), added to the group.
PersistResult LoadTransition(IZStateGroup& io_group, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.IsEmptyElement())
        return PersistResult::Failed;
    reader.Read();
    CStdStr<wchar_t> startName;
    CStdStr<wchar_t> endName;
    GUID start{};
    GUID end{};
    GUID unusedWorkUnit{};
    PersistResult read = PersistXml::ReadObjectReference(startName, start, unusedWorkUnit, nullptr, reader);
    if (IsPersistFailure(read))
        return read;
    read = PersistXml::ReadObjectReference(endName, end, unusedWorkUnit, nullptr, reader);
    if (IsPersistFailure(read))
        return read;

    double time = 0.0;
    if (reader.GetNodeType() != za::XmlNode_Element)
        return PersistResult::Failed;
    const std::optional<std::string> timeText = PersistXml::ReadElementText(reader);
    if (!timeText || IsPersistFailure(PersistXml::NumberFromText(timeText->c_str(), time)))
        return PersistResult::Failed;
    if (reader.GetNodeType() != za::XmlNode_Element)
        return PersistResult::Failed;
    const std::optional<std::string> sharedText = PersistXml::ReadElementText(reader);
    const std::optional<bool> bShared = sharedText ? ParseSharedFlag(*sharedText) : std::nullopt;
    if (!bShared)
        return PersistResult::Failed;
    if (reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);

    IStateTransition* pTransition = io_group.CreateTransitionObject(nullptr);
    if (pTransition == nullptr)
        return PersistResult::Failed;
    pTransition->SetStart(start, startName);
    pTransition->SetEnd(end, endName);
    pTransition->SetShared(*bShared);
    pTransition->SetTime(&time);
    // A refused transition (a direction another one takes) is logged and dropped by the group.
    io_group.InsertTransition(pTransition);
    reader.Read();
    return PersistResult::Ok;
}

PersistResult LoadTransitionList(IZStateGroup& io_group, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (PersistXml::IsElementNamed(reader, kTransition))
    {
        const PersistResult loaded = LoadTransition(io_group, in_pReader);
        if (IsPersistFailure(loaded))
            return loaded;
    }
    if (reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    reader.Read();
    return PersistResult::Consumed;
}

void SaveTransitionList(const IZStateGroup& in_group, za::IXmlWriter& io_writer)
{
    const IZStateGroup::TransitionList& transitions = in_group.GetTransitions();
    if (transitions.empty())
        return;
    io_writer.WriteStartElement(kTransitionList, za::XmlElementType_Members);
    for (const IStateTransition* pTransition : transitions)
    {
        io_writer.WriteStartElement(kTransition, za::XmlElementType_Members);
        PersistXml::WriteObjectReference(L"StartState", pTransition->GetStartName(), pTransition->GetStart(), GUID{},
                                         nullptr, io_writer);
        PersistXml::WriteObjectReference(L"EndState", pTransition->GetEndName(), pTransition->GetEnd(), GUID{},
                                         nullptr, io_writer);
        io_writer.WriteStartElement("Time", za::XmlElementType_Members);
        io_writer.WriteString(PersistXml::NumberToText(pTransition->GetTime()));
        io_writer.WriteEndElement();
        io_writer.WriteStartElement("IsShared", za::XmlElementType_Members);
        io_writer.WriteString(pTransition->IsShared() ? L"true" : L"false");
        io_writer.WriteEndElement();
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
}
} // namespace

void StateGroupPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"Comment");
    io_names.push_back(L"PropertyList");
    io_names.push_back(L"ChildrenList");
    io_names.push_back(L"TransitionList");
}

PersistResult StateGroupPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    auto* pGroup = dynamic_cast<IZStateGroup*>(in_pObject);
    if (pGroup == nullptr)
        return PersistResult::InvalidObject;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, kTransitionList))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    return LoadTransitionList(*pGroup, in_pReader);
}

PersistResult StateGroupPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                         IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    auto* pGroup = dynamic_cast<IZStateGroup*>(in_pObject);
    if (pGroup == nullptr)
        return PersistResult::InvalidObject;
    if (in_childName != L"TransitionList")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    SaveTransitionList(*pGroup, *in_pWriter->GetXmlWriter());
    return PersistResult::Consumed;
}
