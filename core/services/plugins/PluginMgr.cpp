#include "core/services/plugins/PluginMgr.h"

#include "base/data/XmlReader.h"
#include "base/data/XmlTextWriterLite.h"
#include "base/data/XmlValidation.h"
#include "base/fs/FolderSearch.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/strings/WideFormat.h"
#include "base/system/Library.h"
#include "core/api/ZorrinConfig.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/log/ILogCentral.h"
#include "core/services/log/LogCentralMessageTables.h"
#include "core/services/plugins/ALPluginInfo.h"
#include "core/services/plugins/PluginFileLibrary.h"
#include "core/services/plugins/PluginObjectBase.h"
#include "core/services/plugins/PluginXmlChildren.h"
#include "core/services/plugins/PluginXmlHelpers.h"

PluginMgr* PluginMgr::m_pInstance = nullptr;

namespace
{
// The decimal value of the leading digits; none, or above 65535, gives 0.
std::uint16_t ReadIdAttribute(za::IXmlReader& io_reader, const char* in_szName)
{
    const std::string text = PluginXmlHelpers::Attribute(io_reader, in_szName);
    std::uint32_t uValue = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            break;
        uValue = uValue * 10 + std::uint32_t(c - '0');
        if (uValue > 0xFFFF)
            return 0;
    }
    return static_cast<std::uint16_t>(uValue);
}

// Stands the reader inside a document's root; false for a document without one.
bool EnterRoot(za::XmlReader& io_reader)
{
    return io_reader.Read() && io_reader.MoveToContent() == za::XmlNode_Element;
}

void LogToCentral(const LogCentralMessages::Definition& in_message, const CStdStr<wchar_t>& in_text)
{
    if (!za::g_serviceProviderInstance)
        return;
    auto* pLog = dynamic_cast<ILogCentral*>(za::g_serviceProviderInstance->GetService(ServiceId::LogCentral));
    if (!pLog)
        return;
    if (ILogCentral::Item* pItem = pLog->BeginItem(in_message.m_id, ILogCentral::FromCatalogue, in_message.m_eChannel))
    {
        pItem->message = in_text;
        pLog->EndItem(pItem, in_message.m_eChannel);
    }
}
} // namespace

PluginMgr::PluginMgr(Environment in_environment) : m_env(std::move(in_environment))
{
    if (m_env.pluginsFolder.empty())
        m_env.pluginsFolder = za::Path::Join({ZorrinConfig::GetBinDirectory(), L"Plugins"}).GetFullPath();
    if (m_env.schemaPath.empty())
        m_env.schemaPath =
            za::Path::Join({ZorrinConfig::GetDataDirectory(ZorrinConfig::Schemas), L"Plugin.xsd"}).GetFullPath();
    if (m_env.objectTypesPath.empty())
        m_env.objectTypesPath =
            za::Path::Join({ZorrinConfig::GetDataDirectory(ZorrinConfig::Data), L"ZObjects", L"ZObjects.xml"})
                .GetFullPath();
    if (!m_env.log)
        m_env.log = LogToCentral;
    if (!m_env.openLibrary)
        m_env.openLibrary = PluginFileLibrary::Open;
    m_pInstance = this;
}

PluginMgr::~PluginMgr()
{
    Term();
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void PluginMgr::Destroy() { delete this; }

std::wstring PluginMgr::DisplayPath(const CStdStr<wchar_t>& in_path)
{
    std::string native;
    if (za::NativePath::ToNativeText(in_path.c_str(), native))
        return CStdStr<wchar_t>(native);
    return in_path;
}

bool PluginMgr::Init()
{
    ReadPluginsFolder();
    ReadObjectTypes();
    LinkDependents();
    if (!m_bDeclarationsInstalled)
    {
        m_pPreviousDeclarations = KernelSeam<IPropertyDeclarations>::Install(&m_declarations);
        m_bDeclarationsInstalled = true;
    }
    return true;
}

bool PluginMgr::Term()
{
    if (m_bDeclarationsInstalled)
    {
        KernelSeam<IPropertyDeclarations>::Install(m_pPreviousDeclarations);
        m_bDeclarationsInstalled = false;
    }
    PluginTable table;
    table.swap(m_plugins);
    // Parents forget their registered nested descriptions first: each is deleted on its own.
    for (auto& entry : table)
        for (PluginInfo::NestedMap* pTable : {&entry.second->m_innerTypes, &entry.second->m_attachables})
            for (auto& nested : *pTable)
                if (nested.second && nested.second->IsRegistered())
                    nested.second = nullptr;
    for (auto& entry : table)
        delete entry.second;
    return true;
}

void PluginMgr::Log(const LogCentralMessages::Definition& in_message, const CStdStr<wchar_t>& in_text) const
{
    m_env.log(in_message, in_text);
}

std::shared_ptr<IPluginLibrary> PluginMgr::OpenLibrary(const CStdStr<wchar_t>& in_path,
                                                       const PluginLibraryReporter& in_reporter) const
{
    return m_env.openLibrary(in_path, in_reporter);
}

void PluginMgr::DestroyUnregistered(PluginInfo* in_pInfo)
{
    delete in_pInfo; // its destructor destroys its unregistered nested descriptions
}

bool PluginMgr::Validate(const CStdStr<wchar_t>& in_path, const LogCentralMessages::Definition& in_message)
{
    za::XmlValidationErrorInfo info;
    if (za::ValidateXmlFile(in_path, m_env.schemaPath, info))
        return true;
    Log(in_message, CStdStr<wchar_t>(za::FormatWide(L"XML file '{0}' is invalid line {1:d}: {2}", DisplayPath(in_path),
                                                    info.line, std::wstring(info.message))));
    return false;
}

void PluginMgr::ReadPluginsFolder()
{
    // Sorted by the folder search, so the first of two duplicates does not depend on the disk.
    std::vector<CStdStr<wchar_t>> files;
    const CStdStr<wchar_t> folder = za::Path(m_env.pluginsFolder).AddTrailingSeparator().GetFullPath();
    za::FindData data;
    for (auto pSearch = za::FolderSearch::Start((folder + L"*.xml").c_str(), data); pSearch;)
    {
        if (!(data.uAttributes & za::kFileAttributeDirectory) && za::Path(data.name).GetFileExtension().size() == 4)
            files.push_back(folder + data.name);
        if (!pSearch->Next(data))
            break;
    }
    for (const CStdStr<wchar_t>& file : files)
    {
        if (!Validate(file, LogCentralMessages::PluginMgr_InvalidPluginXml))
            continue;
        PluginTable fileTable;
        if (!ReadDescriptionFile(file, fileTable))
            continue;
        const za::Path path(file);
        const CStdStr<wchar_t> libraryPath =
            za::Path::Join({path.GetFileDirectory(), za::GetLibraryName(path.GetStem())}).GetFullPath();
        for (auto& entry : fileTable)
        {
            PluginInfo* pInfo = entry.second;
            if (!Register(pInfo, m_plugins))
                continue;
            pInfo->SetDLLName(libraryPath);
            RegisterNested(*pInfo, libraryPath);
        }
    }
}

void PluginMgr::RegisterNested(PluginInfo& io_parent, const CStdStr<wchar_t>& in_libraryPath)
{
    for (PluginInfo::NestedMap* pTable : {&io_parent.m_innerTypes, &io_parent.m_attachables})
    {
        PluginInfo::NestedMap& table = *pTable;
        for (auto it = table.begin(); it != table.end();)
        {
            if (Register(it->second, m_plugins))
            {
                if (!in_libraryPath.empty())
                    it->second->SetDLLName(in_libraryPath);
                ++it;
            }
            else
                it = table.erase(it); // Register destroyed it
        }
    }
}

bool PluginMgr::ReadDescriptionFile(const CStdStr<wchar_t>& in_path, PluginTable& io_table)
{
    za::XmlReader reader{za::Path(in_path)};
    if (!EnterRoot(reader))
        return false;
    bool bAccepted = false;
    PluginXmlChildren children(reader);
    std::string name;
    while (children.Next(name))
    {
        PluginInfo* pInfo = nullptr;
        if (name == "ConversionPlugin")
            pInfo = new ConversionPluginInfo();
        else if (name == "EffectPlugin")
            pInfo = new ALPluginInfo(PluginInfo::PluginType_Effect, nullptr);
        else if (name == "MixerPlugin")
            pInfo = new ALPluginInfo(PluginInfo::PluginType_Mixer, nullptr);
        else if (name == "SourcePlugin")
            pInfo = new ALPluginInfo(PluginInfo::PluginType_Source, nullptr);
        else if (name == "SinkPlugin")
            pInfo = new ALPluginInfo(PluginInfo::PluginType_AudioDevice, nullptr);
        else
        {
            reader.Skip();
            continue;
        }
        if (!pInfo->LoadFromXml(reader))
        {
            Log(LogCentralMessages::PluginMgr_InvalidPluginXmlContent,
                CStdStr<wchar_t>(za::FormatWide(L"Plugin '{0}' XML is invalid.", DisplayPath(in_path))));
            DestroyUnregistered(pInfo);
            break;
        }
        if (pInfo->PluginID() > 32767)
        {
            Log(LogCentralMessages::PluginMgr_PluginInvalidID,
                CStdStr<wchar_t>(
                    za::FormatWide(L"Plug-in '{0}' has a PluginID '{1}' of which is not in the range [0,32767].",
                                   DisplayPath(in_path), unsigned(pInfo->PluginID()))));
            DestroyUnregistered(pInfo);
            break;
        }
        bAccepted = true;
        Register(pInfo, io_table);
    }
    // A file table only sorts and screens: its entries are not registered yet.
    for (auto& entry : io_table)
        entry.second->SetRegistered(false);
    return bAccepted && !io_table.empty();
}

bool PluginMgr::Register(PluginInfo* in_pInfo, PluginTable& io_table)
{
    const std::uint32_t uClassId = in_pInfo->ClassID();
    auto it = io_table.find(uClassId);
    if (it != io_table.end())
    {
        Log(LogCentralMessages::PluginMgr_PluginDuplicateID,
            CStdStr<wchar_t>(za::FormatWide(
                L"Plug-in '{0}' duplicate ID (CompanyID and PluginID) with '{1}'. The latter is ignored.",
                std::wstring(it->second->Name()), std::wstring(in_pInfo->Name()))));
        DestroyUnregistered(in_pInfo);
        return false;
    }
    io_table.emplace(uClassId, in_pInfo);
    in_pInfo->SetRegistered(true);
    return true;
}

void PluginMgr::RemoveRegistered(PluginInfo* in_pInfo)
{
    auto it = m_plugins.find(in_pInfo->ClassID());
    if (it != m_plugins.end() && it->second == in_pInfo)
        m_plugins.erase(it);
    // A nested description leaves its parent's tables too.
    if (PluginInfo* pParent = in_pInfo->m_pParent)
        for (PluginInfo::NestedMap* pTable : {&pParent->m_innerTypes, &pParent->m_attachables})
            std::erase_if(*pTable, [in_pInfo](const auto& in_entry) { return in_entry.second == in_pInfo; });
    for (PluginInfo::NestedMap* pTable : {&in_pInfo->m_innerTypes, &in_pInfo->m_attachables})
        for (auto& entry : *pTable)
            if (entry.second && entry.second->IsRegistered())
                RemoveRegistered(std::exchange(entry.second, nullptr));
    delete in_pInfo;
}

void PluginMgr::ReadObjectTypes()
{
    if (!za::Path(m_env.objectTypesPath).FileExists())
        return;
    za::XmlReader reader{za::Path(m_env.objectTypesPath)};
    if (!EnterRoot(reader))
        return;
    PluginXmlChildren children(reader);
    std::string name;
    while (children.Next(name))
    {
        if (name == "ObjectBase")
        {
            CSmartPtr<PluginObjectBase> pBase;
            pBase.Attach(new PluginObjectBase());
            pBase->LoadFromXml(reader, m_objectBases);
            m_objectBases[ROString(pBase->Name())] = pBase;
        }
        else if (name == "ZorrinObject")
        {
            auto* pInfo = new GenericPluginInfo(PluginInfo::PluginType_ZObject, nullptr);
            pInfo->LoadFromXml(reader);
            auto it = m_plugins.find(pInfo->ClassID());
            // The replaced description leaves with its nested descriptions, so none keeps a
            // dangling parent.
            if (it != m_plugins.end())
                RemoveRegistered(it->second);
            m_plugins.emplace(pInfo->ClassID(), pInfo);
            pInfo->SetRegistered(true);
            RegisterNested(*pInfo, CStdStr<wchar_t>());
        }
        else
            reader.Skip();
    }
}

void PluginMgr::LinkDependents()
{
    for (const auto& entry : m_plugins)
    {
        const PluginPropertyMap& table = entry.second->PropertiesAndReferences();
        for (const auto& property : table)
        {
            if (!property.second)
                continue;
            for (const auto& dependency : property.second->Dependencies())
            {
                if (dependency.first == property.first)
                    continue;
                auto subject = table.find(dependency.first);
                if (subject != table.end() && subject->second)
                    subject->second->InsertDependent(property.second.Get());
            }
        }
    }
}

PluginInfo* PluginMgr::GetPluginInfo(std::uint32_t in_uClassId) const
{
    auto it = m_plugins.find(in_uClassId);
    return it == m_plugins.end() ? nullptr : it->second;
}

ConversionPluginInfo* PluginMgr::GetConversionPluginInfo(std::uint32_t in_uClassId) const
{
    return dynamic_cast<ConversionPluginInfo*>(GetPluginInfo(in_uClassId));
}

void PluginMgr::GetPluginInfoVector(const std::vector<std::uint32_t>& in_classIds, std::vector<PluginInfo*>& io_infos) const
{
    for (std::uint32_t uClassId : in_classIds)
        if (PluginInfo* pInfo = GetPluginInfo(uClassId))
            io_infos.push_back(pInfo);
}

bool PluginMgr::GetPluginList(PluginInfo::PluginType in_eKind, std::vector<std::uint32_t>& io_classIds,
                              const Guid& in_basePlatformId) const
{
    for (const auto& entry : m_plugins)
    {
        if (in_eKind != PluginInfo::PluginType_All && entry.second->Type() != in_eKind)
            continue;
        if (!(in_basePlatformId == Guid{}) && !entry.second->IsSupported(in_basePlatformId))
            continue;
        io_classIds.push_back(entry.first);
    }
    return !io_classIds.empty();
}

bool PluginMgr::GetPluginWithDataList(std::vector<std::pair<std::uint32_t, ZObjectType>>& io_list,
                                      const Guid& in_platform) const
{
    for (const auto& entry : m_plugins)
    {
        const PluginInfo::PluginType eKind = entry.second->Type();
        if (eKind != PluginInfo::PluginType_Source && eKind != PluginInfo::PluginType_Effect &&
            eKind != PluginInfo::PluginType_AudioDevice)
            continue;
        const auto* pInfo = dynamic_cast<const ALPluginInfo*>(entry.second);
        if (!pInfo || (!(in_platform == Guid{}) && !pInfo->IsSupportedOnProjectPlatform(in_platform)))
            continue;
        if (pInfo->GetPlatformBoolProperty(ALPluginInfo::CanReferenceDataFile, in_platform))
            io_list.emplace_back(entry.first, ZObjectType_PluginMediaSource);
        else if (pInfo->GetPlatformBoolProperty(ALPluginInfo::CanReferenceSourceFile, in_platform))
            io_list.emplace_back(entry.first, ZObjectType_AudioFileSource);
    }
    return !io_list.empty();
}

std::uint32_t PluginMgr::GetDefaultConversionPluginID(const Guid&) const { return 65537; }

void PluginMgr::LoadCustomProperties(const CStdStr<wchar_t>& in_path)
{
    if (!Validate(in_path, LogCentralMessages::PluginMgr_InvalidCustomPropertiesXml))
        return;
    za::XmlReader reader{za::Path(in_path)};
    if (!EnterRoot(reader))
        return;
    PluginXmlChildren children(reader);
    std::string name;
    while (children.Next(name))
    {
        const std::uint16_t uCompanyId = ReadIdAttribute(reader, "CompanyID");
        const std::uint16_t uPluginId = ReadIdAttribute(reader, "PluginID");
        PluginInfo* pInfo = GetPluginInfo(std::uint32_t(uPluginId) * 65536u + std::uint32_t(uCompanyId) * 16u);
        if (!pInfo)
        {
            reader.Skip();
            continue;
        }
        PluginXmlChildren sections(reader);
        std::string section;
        while (sections.Next(section))
        {
            if (section != "Properties")
            {
                reader.Skip();
                continue;
            }
            std::vector<ROString> added;
            pInfo->ReadCustomProperties(reader, added);
            for (const ROString& property : added)
                Log(LogCentralMessages::PluginMgr_CustomPropertyLoaded,
                    CStdStr<wchar_t>(za::FormatWide(L"Plug-in manager loaded '{0}' custom property",
                                                    std::wstring(CStdStr<wchar_t>(std::string(property.c_str()))))));
        }
    }
}

bool PluginMgr::SaveCustomProperties(const CStdStr<wchar_t>& in_path) const
{
    XmlTextWriterLite writer{za::Path(in_path)};
    if (!writer.IsReady())
        return false;
    writer.WriteStartDocument();
    writer.WriteStartElement("PluginModule", za::XmlElementType_Members);
    for (const auto& entry : m_plugins)
    {
        const PluginInfo& info = *entry.second;
        if (info.Type() != PluginInfo::PluginType_ZObject)
            continue;
        bool bAny = false;
        for (const auto& property : info.Properties())
            bAny = bAny || (property.second && (property.second->Flags() & PluginInfo::kCustomFlag));
        if (!bAny)
            continue;
        writer.WriteStartElement("ZorrinObject", za::XmlElementType_Members);
        writer.WriteAttributeString("Name", info.Name());
        writer.WriteAttributeString("CompanyID", CStdStr<wchar_t>(std::to_string(info.CompanyID())));
        writer.WriteAttributeString("PluginID", CStdStr<wchar_t>(std::to_string(info.PluginID())));
        writer.WriteStartElement("Properties", za::XmlElementType_List);
        for (const auto& property : info.Properties())
            if (property.second && (property.second->Flags() & PluginInfo::kCustomFlag))
                property.second->SaveToXml(writer);
        writer.WriteEndElement();
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    writer.WriteEndDocument();
    return true;
}

void PluginMgr::ClearCustomProperties()
{
    for (auto& entry : m_plugins)
        if (entry.second->Type() == PluginInfo::PluginType_ZObject)
            entry.second->ClearCustomProperties();
}
