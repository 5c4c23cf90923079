#include "persist/handlers/ProjectPersistHandler.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/fs/InternalPath.h"
#include "base/strings/NumberText.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objects/gamesyncs/ZLanguage.h"
#include "core/project/IProjectManager.h"
#include "core/project/IZProject.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/DefaultPropertySet.h"
#include "core/repository/IDefaultValuesManager.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "persist/handlers/PersistNames.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/ProjectPlatformLists.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
enum class ProjectList
{
    None,
    Platforms,
    Languages,
    DefaultOutputBus,
    MiscSettings,
    SharedValues,
    Environment,
    IgnoreList,
    SeverityOverrides,
    DefaultConversion,
    PhysicalFolders,
};

struct ProjectListName
{
    const char* szName;
    ProjectList list;
};

// Save order; "PropertyList" and "DefaultMotionBus" belong to the object form.
constexpr ProjectListName kProjectChildren[] = {
    {"Platforms", ProjectList::Platforms},
    {"LanguageList", ProjectList::Languages},
    {"PropertyList", ProjectList::None},
    {"DefaultOutputBus", ProjectList::DefaultOutputBus},
    {"MiscSettings", ProjectList::MiscSettings},
    {"SharedValues", ProjectList::SharedValues},
    {"EnvironmentalSettings", ProjectList::Environment},
    {"DefaultMotionBus", ProjectList::None},
    {"LogCentralIgnoreList", ProjectList::IgnoreList},
    {"LogCentralSeverityOverrideList", ProjectList::SeverityOverrides},
    {"DefaultConversion", ProjectList::DefaultConversion},
    {"PhysicalFolderList", ProjectList::PhysicalFolders},
};

ProjectList ProjectListOf(const char* in_szName)
{
    for (const ProjectListName& each : kProjectChildren)
        if (std::strcmp(each.szName, in_szName) == 0)
            return each.list;
    return ProjectList::None;
}

bool AtProjectElement(za::XmlReader& in_reader, const char* in_szName)
{
    return !in_reader.IsEof() && in_reader.GetNodeType() == za::XmlNode_Element &&
           (in_szName == nullptr || std::strcmp(in_reader.GetLocalNameUtf8(), in_szName) == 0);
}

std::string ProjectAttribute(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) && szValue ? std::string(szValue) : std::string();
}

// Steps into the list element; false, past it, for an empty one.
bool EnterList(za::XmlReader& in_reader)
{
    const bool bEmpty = in_reader.IsEmptyElement();
    in_reader.Read();
    return !bEmpty && !in_reader.IsEof();
}

// Ends a list at its first element of another name: the rest of the list is passed over, then
// its end tag. XmlError when the document ends first.
PersistResult EndList(za::XmlReader& in_reader)
{
    while (AtProjectElement(in_reader, nullptr))
        in_reader.Skip();
    if (in_reader.IsEof())
        return PersistResult::XmlError;
    if (in_reader.GetNodeType() == za::XmlNode_EndElement)
        in_reader.Read();
    return PersistResult::Consumed;
}

PersistResult LoadLanguages(IZProject& io_project, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!EnterList(reader))
        return PersistResult::Consumed;
    IPersistHandler* pLanguages = PersistXml::FindHandler("Language");
    if (pLanguages == nullptr)
        return PersistResult::UnknownElement;
    while (AtProjectElement(reader, "Language"))
    {
        IPersistable* pCreated = nullptr;
        const PersistResult created = pLanguages->CreateObject(pCreated, in_pReader, 0);
        if (IsPersistFailure(created) || pCreated == nullptr)
            return IsPersistFailure(created) ? created : PersistResult::NotSupported;
        CSmartPtr<IPersistable> language;
        language.Attach(pCreated);
        // Where the reader stands after an element that failed half way is not known: the
        // failure ends the project's load rather than reading the rest from a wrong place.
        const PersistResult loaded = pLanguages->Load(pCreated, in_pReader);
        if (IsPersistFailure(loaded))
            return loaded;
        auto* pLanguage = dynamic_cast<IZLanguage*>(pCreated);
        if (pLanguage == nullptr)
            continue;
        pLanguage->UpdateShortId(true);
        io_project.AddLanguage(pLanguage);
    }
    return EndList(reader);
}

PersistResult SaveLanguages(const IZProject& in_project, IZorrinDocumentWriter* in_pWriter)
{
    const IZProject::LanguageList& languages = in_project.GetLanguages();
    if (languages.empty())
        return PersistResult::Consumed;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("LanguageList", za::XmlElementType_Members);
    for (const auto& language : languages)
    {
        IPersistHandler* pHandler = PersistXml::FindHandler(language->GetTypeName());
        if (pHandler == nullptr)
        {
            PersistXml::ReportNotSaved("LanguageList", language.Get());
            continue;
        }
        const PersistResult saved = pHandler->Save(language.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}

PersistResult LoadMiscSettings(IZProject& io_project, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!EnterList(reader))
        return PersistResult::Consumed;
    while (AtProjectElement(reader, "MiscSettingEntry"))
    {
        const CStdStr<wchar_t> name = PersistXml::WideAttribute(reader, "Name");
        if (reader.IsEmptyElement())
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        // Text and CDATA joined: a value holding "]]>" is written as two sections.
        const std::optional<std::string> value = PersistXml::ReadElementText(reader);
        if (!value)
            return PersistResult::XmlError;
        io_project.SetMiscSetting(name, PersistXml::WideFromXml(value->c_str()));
    }
    return EndList(reader);
}

PersistResult SaveMiscSettings(const IZProject& in_project, IZorrinDocumentWriter* in_pWriter)
{
    std::map<CStdStr<wchar_t>, CStdStr<wchar_t>> settings;
    if (!in_project.GetMiscSettings(settings))
        return PersistResult::Consumed;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("MiscSettings", za::XmlElementType_Members);
    for (const auto& [name, value] : settings)
    {
        writer.WriteStartElement("MiscSettingEntry", za::XmlElementType_Members);
        writer.WriteAttributeString("Name", name);
        writer.WriteCData(value);
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}

PersistResult LoadSharedValues(IZProject& io_project, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!EnterList(reader))
        return PersistResult::Consumed;
    IDefaultValuesManager* pDefaults = io_project.GetDefaultValuesManager();
    while (AtProjectElement(reader, "SharedPropertyList"))
    {
        std::uint32_t pluginType = 0;
        std::uint32_t companyId = 0;
        std::uint32_t pluginId = 0;
        if (!StringHelp::StringToUInt32(PersistXml::WideAttribute(reader, "PluginType"), pluginType) ||
            !StringHelp::StringToUInt32(PersistXml::WideAttribute(reader, "CompanyID"), companyId) ||
            !StringHelp::StringToUInt32(PersistXml::WideAttribute(reader, "PluginID"), pluginId))
            return PersistXml::ReportXmlError(PersistXml::WideAttribute(reader, "ClassName"), in_pReader);
        const std::uint32_t classId = pluginType + companyId * 16u + pluginId * 65536u;
        if (classId == 0xFFFFFFFFu)
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        if (reader.IsEmptyElement() || pDefaults == nullptr)
        {
            reader.Skip();
            continue;
        }
        reader.Read();
        if (!AtProjectElement(reader, nullptr))
        {
            if (EndList(reader) != PersistResult::Consumed)
                return PersistResult::XmlError;
            continue;
        }
        IPersistHandler* pList = PersistXml::FindHandler(reader.GetLocalNameUtf8());
        if (pList == nullptr)
            return PersistResult::UnknownElement;
        CSmartPtr<DefaultPropertySet> set = pDefaults->CreateDefaultPropertySet(classId);
        if (!set)
        {
            reader.Skip();
        }
        else
        {
            set->PushStateFlags(IPropertySet::State_Loading | IPropertySet::State_CreateOnDemand);
            pList->Load(set.Get(), in_pReader);
            set->PopStateFlags(IPropertySet::State_Loading | IPropertySet::State_CreateOnDemand);
            pDefaults->SetProjectDefaults(set.Get());
        }
        if (EndList(reader) != PersistResult::Consumed)
            return PersistResult::XmlError;
    }
    return EndList(reader);
}

PersistResult SaveSharedValues(const IZProject& in_project, IZorrinDocumentWriter* in_pWriter)
{
    IDefaultValuesManager* pDefaults = in_project.GetDefaultValuesManager();
    std::vector<CSmartPtr<DefaultPropertySet>> sets;
    if (pDefaults == nullptr || !pDefaults->GetAll(sets))
        return PersistResult::Consumed;
    IPersistHandler* pList = PersistXml::FindHandler(PersistNames::PropertyListElement().c_str());
    if (pList == nullptr)
        return PersistResult::UnknownElement;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("SharedValues", za::XmlElementType_Members);
    for (const auto& set : sets)
    {
        const std::uint32_t classId = set->GetClassId();
        CStdStr<wchar_t> type;
        CStdStr<wchar_t> company;
        CStdStr<wchar_t> plugin;
        StringHelp::UInt32ToString(classId & 0xFu, type);
        StringHelp::UInt32ToString((classId >> 4) & 0xFFFu, company);
        StringHelp::UInt32ToString(classId >> 16, plugin);
        writer.WriteStartElement("SharedPropertyList", za::XmlElementType_Members);
        writer.WriteAttributeString("ClassName", set->GetClassName());
        writer.WriteAttributeString("PluginType", type);
        writer.WriteAttributeString("CompanyID", company);
        writer.WriteAttributeString("PluginID", plugin);
        const PersistResult saved = pList->Save(set.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}

PersistResult LoadIgnoreList(IZProject& io_project, za::XmlReader& in_reader)
{
    if (!EnterList(in_reader))
        return PersistResult::Consumed;
    IZProject::IgnoreSet ids;
    while (AtProjectElement(in_reader, "IgnoreItem"))
    {
        ids.insert(ROString(ProjectAttribute(in_reader, "MessageId").c_str()));
        in_reader.Skip();
    }
    const PersistResult ended = EndList(in_reader);
    io_project.SetLogCentralIgnoreItems(ids);
    return ended;
}

PersistResult LoadSeverityOverrides(IZProject& io_project, za::XmlReader& in_reader)
{
    if (!EnterList(in_reader))
        return PersistResult::Consumed;
    std::vector<IZProject::LogCentralSeverityOverride> overrides;
    while (AtProjectElement(in_reader, "SeverityOverride"))
    {
        IZProject::LogCentralSeverityOverride entry;
        entry.id = ROString(ProjectAttribute(in_reader, "MessageId").c_str());
        entry.severity = PersistNames::SeverityFromText(PersistXml::WideAttribute(in_reader, "Severity").c_str());
        overrides.push_back(entry);
        in_reader.Skip();
    }
    const PersistResult ended = EndList(in_reader);
    io_project.SetLogSeverityOverrides(overrides);
    return ended;
}

void SaveLogLists(const IZProject& in_project, bool in_bOverrides, za::IXmlWriter& io_writer)
{
    if (!in_bOverrides)
    {
        IZProject::IgnoreSet ids;
        in_project.GetLogCentralIgnoreItems(ids);
        if (ids.empty())
            return;
        io_writer.WriteStartElement("LogCentralIgnoreList", za::XmlElementType_Members);
        for (const ROString& id : ids)
        {
            io_writer.WriteStartElement("IgnoreItem", za::XmlElementType_Members);
            io_writer.WriteAttributeString("MessageId", PersistXml::WideFromXml(id.c_str()));
            io_writer.WriteEndElement();
        }
        io_writer.WriteEndElement();
        return;
    }
    std::vector<IZProject::LogCentralSeverityOverride> overrides;
    in_project.GetLogSeverityOverrides(overrides);
    if (overrides.empty())
        return;
    io_writer.WriteStartElement("LogCentralSeverityOverrideList", za::XmlElementType_Members);
    for (const auto& entry : overrides)
    {
        io_writer.WriteStartElement("SeverityOverride", za::XmlElementType_Members);
        io_writer.WriteAttributeString("MessageId", PersistXml::WideFromXml(entry.id.c_str()));
        io_writer.WriteAttributeString("Severity", entry.severity >= 0 && entry.severity <= 3
                                                       ? CStdStr<wchar_t>(PersistNames::kSeverityTexts[entry.severity])
                                                       : CStdStr<wchar_t>());
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
}

bool IsAbsoluteProjectPath(const CStdStr<wchar_t>& in_path)
{
    return (in_path.size() >= 2 && in_path[1] == L':') ||
           (in_path.size() >= 2 && (in_path[0] == L'\\' || in_path[0] == L'/') &&
            (in_path[1] == L'\\' || in_path[1] == L'/'));
}

// Whether a stored folder path names a place inside the project folder: relative paths are
// taken from it, and neither form may leave it through "..".
bool IsInsideProject(const CStdStr<wchar_t>& in_path)
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    CStdStr<wchar_t> folder = pProjects ? pProjects->GetProjectFolder() : CStdStr<wchar_t>();
    const bool bAbsolute = IsAbsoluteProjectPath(in_path);
    if (folder.empty())
    {
        if (bAbsolute)
            return false;
        // Only the ".." steps can be checked: against a stand-in folder.
        folder = L"C:\\Project";
    }
    return WorkUnitHelpers::IsPathInsideFolder(folder, bAbsolute ? in_path : folder + L"\\" + in_path);
}

PersistResult LoadPhysicalFolders(IZProject& io_project, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!EnterList(reader))
        return PersistResult::Consumed;
    while (AtProjectElement(reader, "PhysicalFolder"))
    {
        const CStdStr<wchar_t> path = PersistXml::WideAttribute(reader, "Path");
        if (!PersistXml::EnterList(reader))
            continue;
        if (AtProjectElement(reader, nullptr))
        {
            IPersistHandler* pHandler = PersistXml::FindHandler(reader.GetLocalNameUtf8());
            if (pHandler == nullptr)
                return PersistResult::UnknownElement;
            IPersistable* pCreated = nullptr;
            const PersistResult created = pHandler->CreateObject(pCreated, in_pReader, 0);
            if (IsPersistFailure(created) || pCreated == nullptr)
                return IsPersistFailure(created) ? created : PersistResult::NotSupported;
            CSmartPtr<IPersistable> folder;
            folder.Attach(pCreated);
            const PersistResult loaded = pHandler->Load(pCreated, in_pReader);
            if (IsPersistFailure(loaded))
                return loaded;
            auto* pWorkUnit = dynamic_cast<IZObject*>(pCreated);
            if (dynamic_cast<IZWorkUnit*>(pCreated) != nullptr)
            {
                if (IsInsideProject(path))
                    io_project.AddPhysicalFolder(path, pWorkUnit);
                else
                {
                    LoadLogEntries::Add("PhysicalFolderOutsideProject", {LoadLogEntries::Text(path)});
                    pWorkUnit->Delete();
                }
            }
        }
        if (EndList(reader) != PersistResult::Consumed)
            return PersistResult::XmlError;
    }
    return EndList(reader);
}

PersistResult SavePhysicalFolders(const IZProject& in_project, IZorrinDocumentWriter* in_pWriter)
{
    std::vector<IZObject*> folders;
    in_project.GetPhysicalFolders(folders);
    if (folders.empty())
        return PersistResult::Consumed;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("PhysicalFolderList", za::XmlElementType_Members);
    for (IZObject* pFolder : folders)
    {
        IPersistHandler* pHandler = PersistXml::FindHandler(pFolder->GetTypeName());
        if (pHandler == nullptr)
        {
            PersistXml::ReportNotSaved("PhysicalFolderList", pFolder);
            continue;
        }
        CStdStr<wchar_t> path;
        WorkUnitHelpers::GetWorkUnitFilePath(pFolder, path, false);
        writer.WriteStartElement("PhysicalFolder", za::XmlElementType_Members);
        writer.WriteAttributeString("Path", za::InternalPath(path).GetFullPath());
        const PersistResult saved = pHandler->Save(pFolder, in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace

void ProjectPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const ProjectListName& each : kProjectChildren)
        io_names.push_back(PersistXml::WideFromXml(each.szName));
}

PersistResult ProjectPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const ProjectList list =
        reader.GetNodeType() == za::XmlNode_Element ? ProjectListOf(reader.GetLocalNameUtf8()) : ProjectList::None;
    if (list == ProjectList::None)
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pProject = dynamic_cast<IZProject*>(in_pObject);
    if (pProject == nullptr)
        return PersistResult::InvalidObject;
    IZProject& project = *pProject;

    PersistResult result = PersistResult::Consumed;
    switch (list)
    {
    case ProjectList::Platforms:
        result = ProjectPlatformLists::LoadPlatforms(project, in_pReader);
        break;
    case ProjectList::Languages:
        return LoadLanguages(project, in_pReader);
    case ProjectList::DefaultOutputBus:
        reader.Skip();
        break;
    case ProjectList::MiscSettings:
        return LoadMiscSettings(project, in_pReader);
    case ProjectList::SharedValues:
        return LoadSharedValues(project, in_pReader);
    case ProjectList::Environment:
        result = ProjectPlatformLists::LoadEnvironmentalSettings(project, in_pReader);
        break;
    case ProjectList::IgnoreList:
        return LoadIgnoreList(project, reader);
    case ProjectList::SeverityOverrides:
        return LoadSeverityOverrides(project, reader);
    case ProjectList::DefaultConversion:
    {
        CStdStr<wchar_t> name;
        GUID target{};
        GUID workUnit{};
        result = PersistXml::ReadObjectReference(name, target, workUnit, nullptr, reader);
        if (!IsPersistFailure(result))
            project.SetDefaultConversion(target, name);
        break;
    }
    case ProjectList::PhysicalFolders:
        return LoadPhysicalFolders(project, in_pReader);
    default:
        break;
    }
    return IsPersistFailure(result) ? result : PersistResult::Consumed;
}

PersistResult ProjectPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                      IZorrinDocumentWriter* in_pWriter)
{
    const ProjectList list = ProjectListOf(za::WideToUtf8(in_childName.c_str(), in_childName.size()).c_str());
    if (list == ProjectList::None)
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    const auto* pProject = dynamic_cast<const IZProject*>(in_pObject);
    if (pProject == nullptr)
        return PersistResult::InvalidObject;
    const IZProject& project = *pProject;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();

    PersistResult result = PersistResult::Consumed;
    switch (list)
    {
    case ProjectList::Platforms:
        result = ProjectPlatformLists::SavePlatforms(project, in_pWriter);
        break;
    case ProjectList::Languages:
        return SaveLanguages(project, in_pWriter);
    case ProjectList::MiscSettings:
        return SaveMiscSettings(project, in_pWriter);
    case ProjectList::SharedValues:
        return SaveSharedValues(project, in_pWriter);
    case ProjectList::Environment:
        result = ProjectPlatformLists::SaveEnvironmentalSettings(project, in_pWriter);
        break;
    case ProjectList::IgnoreList:
        SaveLogLists(project, false, writer);
        break;
    case ProjectList::SeverityOverrides:
        SaveLogLists(project, true, writer);
        break;
    case ProjectList::DefaultConversion:
    {
        // Also a target not loaded: its stored id and name keep the setting.
        CSmartPtr<IObjectReference> conversion = project.GetDefaultConversion();
        if (conversion && !(conversion->GetTargetGuid() == GUID{}))
            PersistXml::WriteObjectReference(L"DefaultConversion", conversion->GetTargetName(),
                                             conversion->GetTargetGuid(), GUID{}, nullptr, writer);
        break;
    }
    case ProjectList::PhysicalFolders:
        return SavePhysicalFolders(project, in_pWriter);
    default:
        break;
    }
    return IsPersistFailure(result) ? result : PersistResult::Consumed;
}
