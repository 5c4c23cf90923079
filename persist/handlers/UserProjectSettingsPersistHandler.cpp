#include "persist/handlers/UserProjectSettingsPersistHandler.h"

#include <cstring>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IZUserProjectSettings.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
enum class SettingsChild
{
    None,
    OutputBus,
    MotionBus,
    DisabledWorkUnits,
    Conversion
};

SettingsChild SettingsChildOf(const char* in_szName)
{
    if (std::strcmp(in_szName, "DefaultOutputBus") == 0)
        return SettingsChild::OutputBus;
    if (std::strcmp(in_szName, "DefaultMotionBus") == 0)
        return SettingsChild::MotionBus;
    if (std::strcmp(in_szName, "DisabledWorkUnitList") == 0)
        return SettingsChild::DisabledWorkUnits;
    if (std::strcmp(in_szName, "DefaultConversion") == 0)
        return SettingsChild::Conversion;
    return SettingsChild::None;
}

// Reads the "WorkUnit" references of the list the reader stands on, disabling each, and ends
// past the list. Anything else in the list ends it: the rest of the list is skipped.
PersistResult LoadDisabledWorkUnits(IZUserProjectSettings& io_settings, za::XmlReader& io_reader)
{
    if (!PersistXml::EnterList(io_reader))
        return PersistResult::Consumed;
    while (io_reader.GetNodeType() == za::XmlNode_Element && std::strcmp(io_reader.GetLocalNameUtf8(), "WorkUnit") == 0)
    {
        CStdStr<wchar_t> name;
        GUID workUnit{};
        GUID holder{};
        const PersistResult read = PersistXml::ReadObjectReference(name, workUnit, holder, nullptr, io_reader);
        if (IsPersistFailure(read))
            return read;
        io_settings.SetWorkUnitEnabled(workUnit, false);
    }
    while (io_reader.GetNodeType() != za::XmlNode_EndElement && !io_reader.IsEof())
    {
        if (io_reader.GetNodeType() == za::XmlNode_Element)
            io_reader.Skip();
        else if (!io_reader.Read())
            return PersistResult::XmlError;
    }
    io_reader.Read();
    return PersistResult::Consumed;
}

void SaveDisabledWorkUnits(const IZUserProjectSettings& in_settings, za::IXmlWriter& io_writer)
{
    std::vector<GUID> disabled;
    in_settings.GetDisabledWorkUnits(disabled);
    if (disabled.empty())
        return;
    io_writer.WriteStartElement("DisabledWorkUnitList", za::XmlElementType_Members);
    for (const GUID& workUnit : disabled)
        PersistXml::WriteObjectReference(L"WorkUnit", CStdStr<wchar_t>(), workUnit, GUID{}, nullptr, io_writer);
    io_writer.WriteEndElement();
}
} // namespace

void UserProjectSettingsPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* szName : {L"PropertyList", L"DefaultOutputBus", L"DefaultMotionBus", L"DisabledWorkUnitList",
                                  L"DefaultConversion", L"PluginInnerObjectList"})
        io_names.push_back(szName);
}

PersistResult UserProjectSettingsPersistHandler::LoadAttributes(IPersistable* in_pObject,
                                                                IZorrinDocumentReader* in_pReader)
{
    if (dynamic_cast<IZUserProjectSettings*>(in_pObject))
        if (auto* pObject = dynamic_cast<IZObject*>(in_pObject))
            pObject->PushStateFlags(IPropertySet::State_CreateOnDemand);
    return PluginPersistHandler::LoadAttributes(in_pObject, in_pReader);
}

PersistResult UserProjectSettingsPersistHandler::EndLoad(IPersistable* in_pObject)
{
    if (dynamic_cast<IZUserProjectSettings*>(in_pObject))
        if (auto* pObject = dynamic_cast<IZObject*>(in_pObject))
            pObject->PopStateFlags(IPropertySet::State_CreateOnDemand);
    return PluginPersistHandler::EndLoad(in_pObject);
}

PersistResult UserProjectSettingsPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                                  IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const SettingsChild child =
        reader.GetNodeType() == za::XmlNode_Element ? SettingsChildOf(reader.GetLocalNameUtf8()) : SettingsChild::None;
    if (child == SettingsChild::None)
        return PluginPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pSettings = dynamic_cast<IZUserProjectSettings*>(in_pObject);
    if (pSettings == nullptr)
        return PersistResult::InvalidObject;

    switch (child)
    {
    case SettingsChild::MotionBus:
        reader.Skip();
        return PersistResult::Consumed;
    case SettingsChild::DisabledWorkUnits:
        return LoadDisabledWorkUnits(*pSettings, reader);
    default:
        break;
    }
    CStdStr<wchar_t> name;
    GUID target{};
    GUID holder{};
    const PersistResult read = PersistXml::ReadObjectReference(name, target, holder, nullptr, reader);
    if (IsPersistFailure(read))
        return read;
    if (child == SettingsChild::OutputBus)
        pSettings->SetDefaultBus(target, name);
    else
        pSettings->SetDefaultConversion(target, name);
    return PersistResult::Consumed;
}

PersistResult UserProjectSettingsPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                                  IPersistable* in_pObject,
                                                                  IZorrinDocumentWriter* in_pWriter)
{
    const SettingsChild child = SettingsChildOf(za::WideToUtf8(in_childName.c_str(), in_childName.size()).c_str());
    if (child == SettingsChild::None)
        return PluginPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pSettings = dynamic_cast<IZUserProjectSettings*>(in_pObject);
    if (pSettings == nullptr)
        return PersistResult::InvalidObject;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    switch (child)
    {
    case SettingsChild::OutputBus:
    {
        GUID bus{};
        CStdStr<wchar_t> name;
        if (pSettings->GetDefaultBus(bus, name))
            PersistXml::WriteObjectReference(in_childName, name, bus, GUID{}, nullptr, writer);
        break;
    }
    case SettingsChild::DisabledWorkUnits:
        SaveDisabledWorkUnits(*pSettings, writer);
        break;
    case SettingsChild::Conversion:
    {
        // Written also while its target is missing (its work unit may not be loaded): dropping it
        // here would lose the user's choice at the next save.
        const CSmartPtr<IObjectReference> conversion = pSettings->GetDefaultConversion();
        if (conversion && !(conversion->GetTargetGuid() == GUID{}))
            PersistXml::WriteObjectReference(in_childName, conversion->GetTargetName(), conversion->GetTargetGuid(),
                                             GUID{}, nullptr, writer);
        break;
    }
    default:
        break;
    }
    return PersistResult::Consumed;
}
