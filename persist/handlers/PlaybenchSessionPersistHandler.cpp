#include "persist/handlers/PlaybenchSessionPersistHandler.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/NumberText.h"
#include "base/strings/Utf8.h"
#include "core/objects/project/IZPlaybenchSession.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
enum class SessionList
{
    None,
    Modules,
    Values,
    States,
    Switches,
};

SessionList SessionListOf(const char* in_szName)
{
    if (std::strcmp(in_szName, "ModuleList") == 0)
        return SessionList::Modules;
    if (std::strcmp(in_szName, "RTPCValueList") == 0)
        return SessionList::Values;
    if (std::strcmp(in_szName, "CurrentStateList") == 0)
        return SessionList::States;
    if (std::strcmp(in_szName, "CurrentSwitchList") == 0)
        return SessionList::Switches;
    return SessionList::None;
}

bool AtSessionElement(za::XmlReader& in_reader, const char* in_szName)
{
    return !in_reader.IsEof() && in_reader.GetNodeType() == za::XmlNode_Element &&
           (in_szName == nullptr || std::strcmp(in_reader.GetLocalNameUtf8(), in_szName) == 0);
}

// An optional "-" and decimal digits, up to the first other character; nullopt without a digit
// or beyond the signed 32-bit range.
std::optional<std::int32_t> LeadingInt32(const char* in_szText)
{
    if (in_szText == nullptr)
        return std::nullopt;
    const bool bNegative = *in_szText == '-';
    const char* pDigit = in_szText + (bNegative ? 1 : 0);
    std::int64_t value = 0;
    bool bAnyDigit = false;
    for (; *pDigit >= '0' && *pDigit <= '9'; ++pDigit)
    {
        bAnyDigit = true;
        value = value * 10 + (*pDigit - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (!bAnyDigit)
        return std::nullopt;
    value = bNegative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// A coordinate the element lacks or cannot be read as a 32-bit integer is 0.
std::int32_t CoordinateOf(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    if (!in_reader.GetAttributeUtf8(in_szName, szValue))
        return 0;
    return LeadingInt32(szValue).value_or(0);
}

void LeaveSessionList(za::XmlReader& in_reader)
{
    if (!in_reader.IsEof() && in_reader.GetNodeType() == za::XmlNode_EndElement)
        in_reader.Read();
}

PersistResult LoadModules(IZPlaybenchSession& io_session, za::XmlReader& in_reader)
{
    if (!PersistXml::EnterList(in_reader))
        return PersistResult::Consumed;
    while (AtSessionElement(in_reader, nullptr))
    {
        if (std::strcmp(in_reader.GetLocalNameUtf8(), "Module") != 0 || in_reader.IsEmptyElement())
        {
            in_reader.Skip();
            continue;
        }
        in_reader.Read();
        CStdStr<wchar_t> name;
        GUID object{};
        GUID workUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(name, object, workUnit, nullptr, in_reader);
        if (IsPersistFailure(read))
            return read;
        ModulePosition position;
        if (AtSessionElement(in_reader, "Position"))
        {
            position.X = CoordinateOf(in_reader, "X");
            position.Y = CoordinateOf(in_reader, "Y");
            in_reader.Skip();
        }
        io_session.AddModule(position, object, name, workUnit);
        while (AtSessionElement(in_reader, nullptr))
            in_reader.Skip();
        if (in_reader.IsEof())
            return PersistResult::XmlError;
        LeaveSessionList(in_reader);
    }
    if (in_reader.IsEof())
        return PersistResult::XmlError;
    LeaveSessionList(in_reader);
    return PersistResult::Consumed;
}

PersistResult LoadValues(IZPlaybenchSession& io_session, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (AtSessionElement(reader, "RTPCValue"))
    {
        if (!PersistXml::EnterList(reader))
            continue;
        CStdStr<wchar_t> name;
        GUID parameter{};
        GUID workUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(name, parameter, workUnit, nullptr, reader);
        if (IsPersistFailure(read))
            return read;
        if (!AtSessionElement(reader, "Value"))
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        const std::optional<std::string> text = PersistXml::ReadElementText(reader);
        if (!text)
            return PersistResult::XmlError;
        double value = 0.0;
        if (IsPersistFailure(PersistXml::NumberFromText(text->c_str(), value)))
            return PersistResult::Failed;
        io_session.SetGameParameterValue(parameter, name, value);
        while (AtSessionElement(reader, nullptr))
            reader.Skip();
        if (reader.IsEof())
            return PersistResult::XmlError;
        LeaveSessionList(reader);
    }
    if (reader.IsEof())
        return PersistResult::XmlError;
    LeaveSessionList(reader);
    return PersistResult::Consumed;
}

PersistResult LoadSelections(IZPlaybenchSession& io_session, za::XmlReader& in_reader, bool in_bStates)
{
    if (!PersistXml::EnterList(in_reader))
        return PersistResult::Consumed;
    while (AtSessionElement(in_reader, in_bStates ? "CurrentStateRef" : "CurrentSwitchRef"))
    {
        CStdStr<wchar_t> name;
        GUID target{};
        GUID workUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(name, target, workUnit, nullptr, in_reader);
        if (IsPersistFailure(read))
            return read;
        if (in_bStates)
            io_session.SelectStateByID(target, name);
        else
            io_session.SelectSwitchByID(target, name);
    }
    // The first other node ends the list: the end tag, or an element passed over whole.
    if (AtSessionElement(in_reader, nullptr))
    {
        while (AtSessionElement(in_reader, nullptr))
            in_reader.Skip();
    }
    if (in_reader.IsEof())
        return PersistResult::XmlError;
    LeaveSessionList(in_reader);
    return PersistResult::Consumed;
}

void StartShowAllList(za::IXmlWriter& io_writer, const char* in_szName)
{
    io_writer.WriteStartElement(in_szName, za::XmlElementType_Members);
    io_writer.WriteAttributeString("ShowAll", L"true");
}
} // namespace

void PlaybenchSessionPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* szName : {L"Comment", L"PropertyList", L"ReferenceList", L"ModuleList", L"RTPCValueList",
                                  L"CurrentStateList", L"CurrentSwitchList"})
        io_names.emplace_back(szName);
}

PersistResult PlaybenchSessionPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                               IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const SessionList list =
        reader.GetNodeType() == za::XmlNode_Element ? SessionListOf(reader.GetLocalNameUtf8()) : SessionList::None;
    if (list == SessionList::None)
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pSession = dynamic_cast<IZPlaybenchSession*>(in_pObject);
    if (pSession == nullptr)
        return PersistResult::InvalidObject;
    switch (list)
    {
    case SessionList::Modules:
        return LoadModules(*pSession, reader);
    case SessionList::Values:
        return LoadValues(*pSession, in_pReader);
    case SessionList::States:
        return LoadSelections(*pSession, reader, true);
    default:
        return LoadSelections(*pSession, reader, false);
    }
}

PersistResult PlaybenchSessionPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                               IPersistable* in_pObject,
                                                               IZorrinDocumentWriter* in_pWriter)
{
    const SessionList list = SessionListOf(za::WideToUtf8(in_childName.c_str(), in_childName.size()).c_str());
    if (list == SessionList::None)
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pSession = dynamic_cast<IZPlaybenchSession*>(in_pObject);
    if (pSession == nullptr)
        return PersistResult::InvalidObject;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    switch (list)
    {
    case SessionList::Modules:
    {
        const IZPlaybenchSession::ModuleMap& modules = pSession->GetModules();
        if (modules.empty())
            break;
        writer.WriteStartElement("ModuleList", za::XmlElementType_Members);
        for (const auto& [position, module] : modules)
        {
            writer.WriteStartElement("Module", za::XmlElementType_Members);
            if (module.reference)
                PersistXml::WriteObjectReference(L"ObjectRef", module.reference->GetTargetName(),
                                                 module.reference->GetTargetGuid(),
                                                 module.reference->GetTargetWorkUnitGuid(), nullptr, writer);
            else
                PersistXml::WriteObjectReference(L"ObjectRef", CStdStr<wchar_t>(), GUID{}, GUID{}, nullptr, writer);
            CStdStr<wchar_t> x;
            CStdStr<wchar_t> y;
            StringHelp::IntToString(position.X, x);
            StringHelp::IntToString(position.Y, y);
            writer.WriteStartElement("Position", za::XmlElementType_Members);
            writer.WriteAttributeString("X", x);
            writer.WriteAttributeString("Y", y);
            writer.WriteEndElement();
            writer.WriteEndElement();
        }
        writer.WriteEndElement();
        break;
    }
    case SessionList::Values:
    {
        std::vector<IZPlaybenchSession::GameParameterValueEntry> values;
        pSession->GetGameParameterValues(values);
        StartShowAllList(writer, "RTPCValueList");
        for (const auto& entry : values)
        {
            writer.WriteStartElement("RTPCValue", za::XmlElementType_Members);
            PersistXml::WriteObjectReference(L"GameParameterRef", entry.name, entry.gameParameterId, GUID{}, nullptr,
                                             writer);
            writer.WriteStartElement("Value", za::XmlElementType_Members);
            writer.WriteString(PersistXml::NumberToText(entry.value));
            writer.WriteEndElement();
            writer.WriteEndElement();
        }
        writer.WriteEndElement();
        break;
    }
    default:
    {
        const bool bStates = list == SessionList::States;
        std::vector<IZPlaybenchSession::GameSyncSelectionEntry> selections;
        if (bStates)
            pSession->GetSelectedStates(selections);
        else
            pSession->GetSelectedSwitches(selections);
        StartShowAllList(writer, bStates ? "CurrentStateList" : "CurrentSwitchList");
        for (const auto& entry : selections)
            PersistXml::WriteObjectReference(bStates ? L"CurrentStateRef" : L"CurrentSwitchRef", entry.name, entry.id,
                                             GUID{}, nullptr, writer);
        writer.WriteEndElement();
        break;
    }
    }
    return PersistResult::Consumed;
}
