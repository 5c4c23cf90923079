#include "core/services/plugins/PluginInfo.h"

#include <algorithm>

#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
#include "base/strings/Utf8.h"
#include "base/strings/WideFormat.h"
#include "base/system/Library.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/log/LogCentralMessageTables.h"
#include "core/services/plugins/ALPluginInfo.h"
#include "core/services/plugins/PluginHelpers.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/plugins/PluginObjectBase.h"
#include "core/services/plugins/PluginXmlChildren.h"
#include "core/services/plugins/PluginXmlHelpers.h"

std::mutex PluginInfo::m_lockDLL;

namespace
{
// "1"/"true" and "0"/"false" in any case; anything else leaves the value.
void ReadBoolAttribute(za::IXmlReader& io_reader, const char* in_szName, bool& io_bValue)
{
    std::string text;
    if (PluginXmlHelpers::GetAttribute(io_reader, in_szName, text))
        PluginXmlHelpers::ReadFlag(text, io_bValue);
}

// Leading decimal digits; none, or a value above 65535, leaves the value.
void ReadUInt16Attribute(za::IXmlReader& io_reader, const char* in_szName, std::uint16_t& io_uValue)
{
    std::string text;
    if (!PluginXmlHelpers::GetAttribute(io_reader, in_szName, text))
        return;
    std::uint32_t uValue = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        uValue = uValue * 10 + std::uint32_t(text[i] - '0');
        if (uValue > 0xFFFF)
            return;
    }
    if (i > 0)
        io_uValue = static_cast<std::uint16_t>(uValue);
}

bool EqualsNoCase(const std::string& in_a, const char* in_szB)
{
    return za::EqualsNoAsciiCase(std::string_view(in_a), std::string_view(in_szB));
}

const PluginObjectBaseMap& ObjectBases()
{
    static const PluginObjectBaseMap s_none;
    return PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetObjectBases() : s_none;
}

const IPluginPlatforms* RegistryPlatforms()
{
    return PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPlatforms() : nullptr;
}

PluginProperty* Find(const PluginPropertyMap& in_table, const ROString& in_name)
{
    auto it = in_table.find(in_name);
    return it == in_table.end() ? nullptr : it->second.Get();
}
} // namespace

PluginInfo::~PluginInfo()
{
    for (NestedMap* pTable : {&m_innerTypes, &m_attachables})
        for (auto& entry : *pTable)
            if (entry.second && !entry.second->IsRegistered())
                PluginMgr::DestroyUnregistered(entry.second);
}

std::uint32_t PluginInfo::ClassID() const
{
    return std::uint32_t(m_uPluginId) * 65536u + std::uint32_t(m_uCompanyId) * 16u + DvPluginType();
}

std::uint32_t PluginInfo::DvPluginTypeOf(PluginType in_eType)
{
    switch (in_eType)
    {
    case PluginType_Conversion: return 1;
    case PluginType_Source: return 2;
    case PluginType_Effect: return 3;
    case PluginType_Mixer: return 6;
    case PluginType_Attachable: return 3;
    case PluginType_AudioDevice: return 7;
    default: return 0;
    }
}

CStdStr<wchar_t> PluginInfo::GetPluginTypeName(PluginType in_eType)
{
    switch (in_eType)
    {
    case PluginType_Conversion: return StringHelp::Localize(L"Conversion");
    case PluginType_Source: return StringHelp::Localize(L"Source");
    case PluginType_Effect: return StringHelp::Localize(L"Effect");
    case PluginType_Mixer: return StringHelp::Localize(L"Mixer");
    case PluginType_ZObject: return StringHelp::Localize(L"ZObject");
    case PluginType_Inner: return StringHelp::Localize(L"Inner");
    case PluginType_Attachable: return StringHelp::Localize(L"Attachable");
    case PluginType_AudioDevice: return StringHelp::Localize(L"AudioDevice");
    case PluginType_GlobalExtension: return StringHelp::Localize(L"GlobalExtension");
    default: return CStdStr<wchar_t>();
    }
}

const CStdStr<wchar_t>& PluginInfo::GetEngineDLLName()
{
    if (m_engineLibraryName.empty())
        m_engineLibraryName = m_libraryStem;
    return m_engineLibraryName;
}

void PluginInfo::SetDLLName(const CStdStr<wchar_t>& in_path)
{
    m_libraryPath = in_path;
    m_libraryStem = za::Path(in_path).GetStem();
}

PluginProperty* PluginInfo::Property(const ROString& in_name) const { return Find(m_properties, in_name); }
PluginProperty* PluginInfo::Reference(const ROString& in_name) const { return Find(m_references, in_name); }
PluginProperty* PluginInfo::PropertyOrReference(const ROString& in_name) const
{
    return Find(m_propertiesAndReferences, in_name);
}

bool PluginInfo::GetPropertieNames(std::vector<ROString>& io_names) const
{
    for (const auto& entry : m_propertiesAndReferences)
        io_names.push_back(entry.first);
    return !io_names.empty();
}

bool PluginInfo::PropertyDisplayNameComp::operator()(const ROString& in_a, const ROString& in_b) const
{
    const PluginProperty* pA = m_info.PropertyOrReference(in_a);
    const PluginProperty* pB = m_info.PropertyOrReference(in_b);
    static const CStdStr<wchar_t> s_empty;
    return (pA ? pA->DisplayName() : s_empty) < (pB ? pB->DisplayName() : s_empty);
}

bool PluginInfo::PropertyIndexComp::operator()(const ROString& in_a, const ROString& in_b) const
{
    const PluginProperty* pA = m_info.PropertyOrReference(in_a);
    const PluginProperty* pB = m_info.PropertyOrReference(in_b);
    return (pA ? pA->GetDisplayIndex() : -1) < (pB ? pB->GetDisplayIndex() : -1);
}

bool PluginInfo::IsSupported(const Guid& in_basePlatformId) const
{
    const PluginInfo* pTop = this;
    for (const PluginInfo* p = this; p; p = p->m_pParent)
    {
        if (std::find(p->m_platformSupport.begin(), p->m_platformSupport.end(), in_basePlatformId) !=
            p->m_platformSupport.end())
            return true;
        pTop = p;
    }
    return std::find(pTop->m_platformSupport.begin(), pTop->m_platformSupport.end(), Guid{}) !=
           pTop->m_platformSupport.end();
}

bool PluginInfo::IsSupportedOnProjectPlatform(const Guid& in_platform) const
{
    Guid base{};
    if (!(in_platform == Guid{}))
        if (const IPluginPlatforms* pPlatforms = RegistryPlatforms())
            base = pPlatforms->GetBasePlatform(in_platform);
    return IsSupported(base);
}

void PluginInfo::LogLibraryError(const ROString& in_id, const CStdStr<wchar_t>& in_detail) const
{
    if (!PluginMgr::m_pInstance)
        return;
    const LogCentralMessages::Definition* pMessage = LogCentralMessages::Find(in_id);
    if (!pMessage)
        pMessage = &LogCentralMessages::PluginMgr_PluginDLLLoadFail;
    const std::wstring text =
        za::FormatWide(L"Plug-in library '{0}' could not be loaded. {1}. {2}", PluginMgr::DisplayPath(m_libraryPath),
                       std::wstring(in_detail), std::wstring(za::GetLastLibraryError()));
    PluginMgr::m_pInstance->Log(*pMessage, CStdStr<wchar_t>(text));
}

std::shared_ptr<IPluginLibrary> PluginInfo::EnsureDLLLoaded()
{
    std::lock_guard<std::mutex> lock(m_lockDLL);
    if (m_pLibrary && m_pLibrary->IsValid())
        return m_pLibrary;
    m_pLibrary.reset();
    // Only libraries found beside their description in the program's plug-in folders.
    if (m_libraryPath.empty() || za::Path(m_libraryPath).IsRelative() || !PluginMgr::m_pInstance)
    {
        LogLibraryError(LogCentralMessages::PluginMgr_PluginDLLLoadFail, StringHelp::Localize(L"No plug-in library path"));
        return nullptr;
    }
    std::shared_ptr<IPluginLibrary> pLibrary = PluginMgr::m_pInstance->OpenLibrary(
        m_libraryPath, [this](const ROString& in_id, const CStdStr<wchar_t>& in_detail) { LogLibraryError(in_id, in_detail); });
    if (!pLibrary)
        return nullptr;
    const PluginType eType = Type();
    if (pLibrary->IsValid() && !pLibrary->HasSoundEngineRegistration() &&
        (eType == PluginType_Source || eType == PluginType_Effect || eType == PluginType_Mixer ||
         eType == PluginType_Attachable))
    {
        LogLibraryError(LogCentralMessages::PluginMgr_PluginWontRegister,
                        StringHelp::Localize(L"Plug-in won't register because g_pDVPluginList not found"));
        return nullptr;
    }
    m_pLibrary = pLibrary;
    return m_pLibrary->IsValid() ? m_pLibrary : nullptr;
}

IPluginBridge* PluginInfo::CreateAudioPlugin(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet)
{
    std::shared_ptr<IPluginLibrary> pLibrary = EnsureDLLLoaded();
    if (!pLibrary)
        return nullptr;
    const bool bGui = za::g_serviceProviderInstance && za::g_serviceProviderInstance->ProvidesService(ServiceId::GuiHost);
    return pLibrary->Instantiate(in_host, in_propertySet, m_uCompanyId, m_uPluginId, bGui);
}

IPluginConversionBridge* PluginInfo::CreateConversionPlugin()
{
    std::shared_ptr<IPluginLibrary> pLibrary = EnsureDLLLoaded();
    return pLibrary ? pLibrary->InstantiateConversion(m_uCompanyId, m_uPluginId) : nullptr;
}

IPluginConversionGUIBridge* PluginInfo::CreateConversionGUIPlugin()
{
    std::shared_ptr<IPluginLibrary> pLibrary = EnsureDLLLoaded();
    return pLibrary ? pLibrary->InstantiateConversionGUI(m_uCompanyId, m_uPluginId) : nullptr;
}

void PluginInfo::GetSinkDeviceList(std::vector<za::Plugin::OutputDeviceDescriptor>& io_devices)
{
    if (std::shared_ptr<IPluginLibrary> pLibrary = EnsureDLLLoaded())
        pLibrary->GetSinkPluginDevices(m_uCompanyId, m_uPluginId, io_devices);
}

std::uint32_t PluginInfo::GetBuildVersion() const
{
    std::lock_guard<std::mutex> lock(m_lockDLL);
    if (!m_pLibrary)
        return 0;
    const std::uint32_t* pVersion = m_pLibrary->GetVersion();
    return pVersion ? (pVersion[0] << 8) | pVersion[1] : 0;
}

void PluginInfo::OnXmlTag_Platform(za::IXmlReader& io_reader, const Guid&) { io_reader.Skip(); }

void PluginInfo::OnXmlTag_Other(za::IXmlReader& io_reader, const std::string&) { io_reader.Skip(); }

void GenericPluginInfo::OnXmlTag_Platform(za::IXmlReader& io_reader, const Guid&) { io_reader.Skip(); }

bool PluginInfo::LoadFromXml(za::IXmlReader& io_reader)
{
    std::string text;
    if (PluginXmlHelpers::GetAttribute(io_reader, "Name", text))
    {
        m_name = CStdStr<wchar_t>(text);
        m_cachedName = m_name;
    }
    if (PluginXmlHelpers::GetAttribute(io_reader, "DisplayGroup", text))
        m_displayGroup = text;
    ReadUInt16Attribute(io_reader, "CompanyID", m_uCompanyId);
    ReadUInt16Attribute(io_reader, "PluginID", m_uPluginId);
    if (PluginXmlHelpers::GetAttribute(io_reader, "EngineDllName", text))
        m_engineLibraryName = CStdStr<wchar_t>(text);
    ReadBoolAttribute(io_reader, "SupportsIsSendModeEffect", m_bSendModeEffect);
    OnXmlTag_Main(io_reader);

    PluginXmlChildren children(io_reader);
    std::string name;
    while (children.Next(name))
    {
        if (name == "ObjectBaseRef")
            PluginDefinitionReaders::ExtractFromObjectBases(m_propertiesAndReferences, ObjectBases(), io_reader);
        else if (name == "Properties")
        {
            std::vector<CSmartPtr<PluginProperty>> read;
            PluginDefinitionReaders::FillProperties(m_propertiesAndReferences, io_reader, false, &read);
            PluginDefinitionReaders::PrepareDisplayGroups(read, m_displayGroup);
        }
        else if (name == "Attachables")
        {
            if (!ReadNested(io_reader, "Attachable", PluginType_Attachable, m_attachables))
                return false;
        }
        else if (name == "InnerTypes")
        {
            if (!ReadNested(io_reader, "InnerType", PluginType_Inner, m_innerTypes))
                return false;
        }
        else if (name == "PluginInfo")
        {
            if (!ReadPluginInfoElement(io_reader))
                return false;
        }
        else
            OnXmlTag_Other(io_reader, name);
    }
    SetVariantAndReferences(m_propertiesAndReferences, m_properties, m_references);
    return children.Ended();
}

bool PluginInfo::ReadNested(za::IXmlReader& io_reader, const char* in_szChild, PluginType in_eKind, NestedMap& io_table)
{
    PluginXmlChildren children(io_reader);
    std::string name;
    while (children.Next(name))
    {
        if (name != in_szChild)
            return false;
        PluginInfo* pNested = in_eKind == PluginType_Attachable
                                  ? static_cast<PluginInfo*>(new ALPluginInfo(in_eKind, this))
                                  : static_cast<PluginInfo*>(new GenericPluginInfo(in_eKind, this));
        pNested->LoadFromXml(io_reader); // an error inside a nested description spares its parent
        PluginInfo*& rSlot = io_table[ROString(za::WideToUtf8(pNested->Name().c_str()))];
        if (rSlot)
            PluginMgr::DestroyUnregistered(rSlot);
        rSlot = pNested;
    }
    return children.Ended();
}

bool PluginInfo::ReadPluginInfoElement(za::IXmlReader& io_reader)
{
    ReadBoolAttribute(io_reader, "CanUnlink", m_bCanUnlink);
    std::string text;
    if (PluginXmlHelpers::GetAttribute(io_reader, "MenuPath", text))
        m_menuPath = CStdStr<wchar_t>(text);
    ReadBoolAttribute(io_reader, "CanBeMasterSink", m_bCanBeMasterSink);
    ReadBoolAttribute(io_reader, "PreviewMode", m_bPreview);

    PluginXmlChildren children(io_reader);
    std::string name;
    while (children.Next(name))
    {
        if (name == "PlatformSupport")
        {
            if (!ReadPlatformSupport(io_reader))
                return false;
        }
        else
            io_reader.Skip();
    }
    return children.Ended();
}

bool PluginInfo::ReadPlatformSupport(za::IXmlReader& io_reader)
{
    PluginXmlChildren children(io_reader);
    std::string name;
    while (children.Next(name))
    {
        if (name != "Platform")
            return false;
        const std::string platformName = PluginXmlHelpers::Attribute(io_reader, "Name");
        Guid id{};
        bool bKnown = EqualsNoCase(platformName, "Any");
        if (!bKnown)
            if (const IPluginPlatforms* pPlatforms = RegistryPlatforms())
                bKnown = pPlatforms->FindBasePlatform(CStdStr<wchar_t>(platformName), id);
        if (!bKnown)
        {
            io_reader.Skip();
            continue;
        }
        m_platformSupport.push_back(id);
        OnXmlTag_Platform(io_reader, id);
    }
    return children.Ended();
}

void PluginInfo::SetVariantAndReferences(const PluginPropertyMap& in_source, PluginPropertyMap& io_properties,
                                         PluginPropertyMap& io_references)
{
    for (const auto& entry : in_source)
    {
        if (!entry.second)
            continue;
        if (entry.second->GetPluginPropertyType() == PluginPropertyType_Property)
            io_properties[entry.first] = entry.second;
        else
            io_references[entry.first] = entry.second;
    }
}

bool PluginInfo::HasCustomProperties() const
{
    return std::any_of(m_propertiesAndReferences.begin(), m_propertiesAndReferences.end(),
                       [](const auto& entry) { return entry.second && (entry.second->Flags() & kCustomFlag); });
}

void PluginInfo::RemoveCustomProperty(const ROString& in_name)
{
    if (m_propertiesAndReferences.erase(in_name) == 0)
        return;
    m_properties.erase(in_name);
    m_references.erase(in_name);
}

void PluginInfo::SetCustomProperty(PluginProperty* in_pDefinition)
{
    if (!in_pDefinition)
        return;
    RemoveCustomProperty(in_pDefinition->Name());
    CSmartPtr<PluginProperty> pDefinition(in_pDefinition);
    m_propertiesAndReferences[in_pDefinition->Name()] = pDefinition;
    if (in_pDefinition->GetPluginPropertyType() == PluginPropertyType_Property)
        m_properties[in_pDefinition->Name()] = pDefinition;
    else
        m_references[in_pDefinition->Name()] = pDefinition;
}

void PluginInfo::ClearCustomProperties()
{
    for (auto it = m_propertiesAndReferences.begin(); it != m_propertiesAndReferences.end();)
    {
        if (it->second && (it->second->Flags() & kCustomFlag))
        {
            m_properties.erase(it->first);
            m_references.erase(it->first);
            it = m_propertiesAndReferences.erase(it);
        }
        else
            ++it;
    }
}

void PluginInfo::ReadCustomProperties(za::IXmlReader& io_reader, std::vector<ROString>& io_newNames)
{
    std::vector<CSmartPtr<PluginProperty>> newEntries;
    PluginDefinitionReaders::FillProperties(m_propertiesAndReferences, io_reader, true, nullptr, &newEntries);
    PluginPropertyMap added;
    for (const CSmartPtr<PluginProperty>& pEntry : newEntries)
    {
        io_newNames.push_back(pEntry->Name());
        added[pEntry->Name()] = pEntry;
    }
    SetVariantAndReferences(added, m_properties, m_references);
}

namespace PluginInfoHelpers
{
void GetPluginInfos(IZObject* in_pObject, std::set<PluginInfo*>& io_infos)
{
    if (!in_pObject || !PluginMgr::m_pInstance)
        return;
    if (PluginInfo* pInfo = PluginMgr::m_pInstance->GetPluginInfo(PluginHelpers::GetClassID(in_pObject, false)))
        io_infos.insert(pInfo);
}

void GetPluginInfos(const std::vector<IZObject*>& in_objects, std::set<PluginInfo*>& io_infos)
{
    for (IZObject* pObject : in_objects)
        GetPluginInfos(pObject, io_infos);
}
} // namespace PluginInfoHelpers
