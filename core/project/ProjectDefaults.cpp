// The top and default work units of each category, the default content of a new project and the
// repairs that loading runs on a project that lacks some of it.
#include <set>
#include <string_view>

#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objects/busses/BusHelpers.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/objects/project/IZSoundBank.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/PlatformToCreate.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/SoundBankSettingsPersistence.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/services/IControlSurfaceMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/globals/TopWorkUnits.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
using ZObjectCategories::Category;

constexpr std::uint16_t kSystemDevicePluginId = 174;
constexpr std::uint16_t kSecondDevicePluginId = 181;
constexpr std::uint16_t kMotionDevicePluginId = 507;
constexpr const wchar_t* kDefaultWorkUnitName = L"Default Work Unit";

const GUID& DefaultConversionGuid()
{
    static const GUID s_guid{0x6D1B890C, 0x9826, 0x4384, {0xBF, 0x07, 0xC1, 0x52, 0x23, 0xE9, 0xFB, 0x56}};
    return s_guid;
}

const GUID& DefaultControlSurfaceSessionGuid()
{
    static const GUID s_guid{0x2451DD2E, 0xA7B2, 0x45E6, {0xB9, 0x3B, 0x6F, 0x49, 0xB9, 0xB8, 0x87, 0xAD}};
    return s_guid;
}

bool IsActiveCategory(Category in_category)
{
    return in_category >= 1 && in_category <= 21;
}

bool SameNameNoAsciiCase(const CStdStr<wchar_t>& in_name, const wchar_t* in_pszOther)
{
    return za::EqualsNoAsciiCase(std::wstring_view(in_name.c_str(), in_name.size()), std::wstring_view(in_pszOther));
}

// A new object of the repository, named; null when the repository cannot make the type.
CSmartPtr<IZObject> NewObject(ZObjectType in_type, const GUID& in_guid, const CStdStr<wchar_t>& in_name)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pData = IDataManager::Get())
        object.Attach(pData->CreateObject(in_type, 0, in_guid, 0));
    if (object)
        object->SetName(in_name);
    return object;
}

std::uint32_t AudioDeviceKey(std::uint16_t in_pluginId)
{
    return (static_cast<std::uint32_t>(in_pluginId) << 16) + 7u;
}

// The first audio device of the plug-in key; null when none.
IZObject* FindAudioDevice(std::uint32_t in_key)
{
    IZObject* pFound = nullptr;
    if (IDataManager* pData = IDataManager::Get())
        pData->ForEachObjectOfType(ZObjectType_AudioDevice, [&](IZObject* in_pObject) {
            const IPlugin* pPlugin = in_pObject->GetPlugin();
            if (!pPlugin)
                pPlugin = dynamic_cast<const IPlugin*>(in_pObject);
            if (!pFound && pPlugin && pPlugin->GetClassID() == in_key)
                pFound = in_pObject;
        });
    return pFound;
}

// A device of the plug-in, named after it (unique among the devices) and added to the work unit
// when the work unit takes it. Nothing when the plug-in is not installed.
void CreateAudioDevice(std::uint32_t in_key, IZObject* in_pWorkUnit)
{
    const PluginMgr* pPlugins = PluginMgr::m_pInstance;
    const PluginInfo* pInfo = pPlugins ? pPlugins->GetPluginInfo(in_key) : nullptr;
    IDataManager* pData = IDataManager::Get();
    if (!pInfo || !pData)
        return;
    ObjectName::NameSet names;
    pData->ForEachObjectOfType(ZObjectType_AudioDevice,
                               [&names](IZObject* in_pObject) { names.insert(in_pObject->GetName()); });
    CSmartPtr<IZObject> device =
        NewObject(ZObjectType_AudioDevice, GUID{}, ObjectName::MakeNameUnique(ZObjectType_AudioDevice, pInfo->Name(), names));
    if (!device)
        return;
    if (IPlugin* pPlugin = device->GetPlugin())
        pPlugin->CheckPluginOnLoad(pInfo->ClassID(), pInfo->Name());
    if (in_pWorkUnit && in_pWorkUnit->CanAddChild(device.Get()))
        in_pWorkUnit->AddChild(device.Get());
}

// The first child of the parent that is a folder of that name (ASCII case ignored).
CSmartPtr<IZObject> FindChildFolder(IZObject* in_pParent, const wchar_t* in_pszName)
{
    std::vector<CSmartPtr<IZObject>> children;
    in_pParent->GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
        if (child && child->GetType() == ZObjectType_Folder && SameNameNoAsciiCase(child->GetName(), in_pszName))
            return child;
    return {};
}

CSmartPtr<IZObject> NewGameParameterFolder(const GUID& in_guid, const wchar_t* in_pszName, IZObject* in_pParent)
{
    CSmartPtr<IZObject> folder = NewObject(ZObjectType_Folder, in_guid, StringHelp::Localize(in_pszName));
    if (auto* pFolder = dynamic_cast<IZVirtualFolder*>(folder.Get()))
        pFolder->SetCategory(ZObjectCategories::GameParameters);
    if (folder && in_pParent)
        in_pParent->AddChild(folder.Get());
    return folder;
}
} // namespace

bool ProjectManager::GetTopWorkUnit(IZObject* in_pObject, CSmartPtr<IZObject>& out_workUnit) const
{
    out_workUnit = nullptr;
    if (!in_pObject)
        return false;
    return GetTopWorkUnit(ZObjectCategories::GetZObjectCategory(in_pObject->GetType()), out_workUnit);
}

bool ProjectManager::GetDefaultWorkUnit(Category in_category, CSmartPtr<IZObject>& out_workUnit) const
{
    out_workUnit = nullptr;
    CSmartPtr<IZObject> top;
    if (!GetTopWorkUnit(in_category, top))
        return false;
    std::vector<CSmartPtr<IZObject>> children;
    top->GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
    {
        if (!child || !SameNameNoAsciiCase(child->GetName(), kDefaultWorkUnitName))
            continue;
        if (child->GetType() != ZObjectType_WorkUnit)
            return false;
        out_workUnit = child;
        return true;
    }
    return false;
}

void ProjectManager::AddToDefaultWorkUnit(IZObject* in_pObject)
{
    CSmartPtr<IZObject> workUnit;
    if (in_pObject && GetDefaultWorkUnit(ZObjectCategories::GetZObjectCategory(in_pObject->GetType()), workUnit))
        workUnit->AddChild(in_pObject);
}

void ProjectManager::RegisterTopWorkUnit(IZObject* in_pWorkUnit)
{
    auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(in_pWorkUnit);
    if (!pWorkUnit || m_topWorkUnits.count(pWorkUnit->GetCategory()) != 0)
        return;
    pWorkUnit->SetPhysicalFolder();
    m_topWorkUnits[pWorkUnit->GetCategory()] = in_pWorkUnit;
}

void ProjectManager::CreateTopWorkUnits()
{
    for (const auto& entry : TopWorkUnits::GetTable())
        if (IsActiveCategory(entry.first))
            CreateTopWorkUnit(entry.first, entry.second.topWorkUnitName);
}

void ProjectManager::CreateTopWorkUnit(Category in_category, const CStdStr<wchar_t>& in_name)
{
    IDataManager* pData = IDataManager::Get();
    if (in_category == ZObjectCategories::None || in_category == 22 || in_name.empty() || !pData)
        return;
    CSmartPtr<IZObject> workUnit;
    pData->ForEachObjectOfType(ZObjectType_WorkUnit, [&](IZObject* in_pObject) {
        if (!workUnit && !in_pObject->GetParent() && in_pObject->GetName() == in_name)
            workUnit = in_pObject;
    });
    if (!workUnit)
        workUnit.Attach(pData->CreateObject(ZObjectType_WorkUnit, 0, TopWorkUnits::GetTopWorkUnitID(in_category), 0));
    auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(workUnit.Get());
    if (!pWorkUnit)
        return;
    workUnit->PushStateFlags(IPropertySet::State_ModificationTrackingOff);
    workUnit->SetName(in_name);
    pWorkUnit->SetCategory(in_category);
    RegisterTopWorkUnit(workUnit.Get());
    workUnit->PopStateFlags(IPropertySet::State_ModificationTrackingOff);
}

void ProjectManager::CreateDefaultWorkUnit(Category in_category)
{
    CSmartPtr<IZObject> workUnit = NewObject(ZObjectType_WorkUnit, GUID{}, kDefaultWorkUnitName);
    auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(workUnit.Get());
    if (!pWorkUnit)
        return;
    pWorkUnit->SetCategory(in_category);
    CSmartPtr<IZObject> top;
    if (GetTopWorkUnit(in_category, top))
        top->AddChild(workUnit.Get());
}

void ProjectManager::EnsureDefaultWorkUnit(Category in_category, bool in_bLog)
{
    CSmartPtr<IZObject> workUnit;
    if (GetDefaultWorkUnit(in_category, workUnit))
        return;
    CreateDefaultWorkUnit(in_category);
    GetDefaultWorkUnit(in_category, workUnit);
    // The project must be saved for the new work unit to reach the disk.
    if (m_project)
        m_project->MarkModified();
    if (in_bLog && workUnit)
        LoadLogEntries::Add("MissingDefaultWU",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(workUnit.Get(), true)});
}

void ProjectManager::CheckProjectDefaults(bool in_bLog)
{
    for (const auto& entry : TopWorkUnits::GetTable())
        if (IsActiveCategory(entry.first))
            EnsureDefaultWorkUnit(entry.first, in_bLog);
    EnsureMasterAudioBus();
    EnsureControlSurfaceSession();
    EnsureEnvironmentalCurves();
    EnsureMidiParameters();
}

void ProjectManager::EnsureMasterAudioBus()
{
    IDataManager* pData = IDataManager::Get();
    const GUID& guid = IDefaultSettings::MasterAudioBusGuid();
    if (!pData || pData->ObjectExists(guid))
        return;
    CSmartPtr<IZObject> bus = NewObject(ZObjectType_Bus, guid, StringHelp::Localize(L"Master Audio Bus"));
    CSmartPtr<IZObject> workUnit;
    if (bus && GetDefaultWorkUnit(ZObjectCategories::MasterMixerHierarchy, workUnit))
        workUnit->AddChild(bus.Get());
}

void ProjectManager::EnsureControlSurfaceSession()
{
    IDataManager* pData = IDataManager::Get();
    auto* pControlSurfaces = za::FindService<IControlSurfaceMgr>(ServiceId::ControlSurfaceMgr);
    if (!pData || !pControlSurfaces)
        return;
    bool bHasSession = false;
    pData->ForEachObjectOfType(ZObjectType_ControlSurfaceSession, [&bHasSession](IZObject*) { bHasSession = true; });
    if (bHasSession)
        return;
    CSmartPtr<IZObject> session = NewObject(ZObjectType_ControlSurfaceSession, DefaultControlSurfaceSessionGuid(),
                                            StringHelp::Localize(L"Default Control Surface Session"));
    if (!session)
        return;
    CSmartPtr<IZObject> workUnit;
    if (GetDefaultWorkUnit(ZObjectCategories::ControlSurfaceSessions, workUnit))
        workUnit->AddChild(session.Get());
    pControlSurfaces->SetSession(session.Get());
}

void ProjectManager::EnsureEnvironmentalCurves()
{
    IZProject* pProject = GetProject();
    if (!pProject)
        return;
    for (std::int32_t set = 0; set < 2; ++set)
        for (std::int32_t curve = 0; curve < 3; ++curve)
        {
            if (pProject->GetObsOccCurve(set, curve, GUID{}))
                continue;
            pProject->ResetObsOccCurve(set, curve, nullptr);
            pProject->SetObsOccCurveEnabled(set, curve, GUID{}, curve != 2);
            LoadLogEntries::Add("MissingObsOccCurve",
                                {LoadLogEntries::Text(pProject->GetObsOccKindName(set)),
                                 LoadLogEntries::Text(pProject->GetObsOccAxisName(curve)),
                                 LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(pProject, true)});
        }
}

void ProjectManager::EnsureMidiParameters()
{
    static const wchar_t* const s_groups[] = {L"CC 0-31", L"CC 32-63", L"CC 64-95", L"CC 96-127"};
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return;
    // Built only where something is missing: a project that has the structure keeps its objects
    // and their GUIDs, and nothing is made twice.
    CSmartPtr<IZObject> midiFolder;
    midiFolder.Attach(pData->GetObject(RTPCHelpers::GetMidiParamFolderGUID()));
    if (!midiFolder && !pData->ObjectExists(RTPCHelpers::GetMidiParamFolderGUID()))
    {
        CSmartPtr<IZObject> workUnit;
        GetDefaultWorkUnit(ZObjectCategories::GameParameters, workUnit);
        midiFolder = NewGameParameterFolder(RTPCHelpers::GetMidiParamFolderGUID(), L"MIDI", workUnit.Get());
    }
    if (!midiFolder)
        return;
    CSmartPtr<IZObject> groups[4];
    for (std::size_t i = 0; i < 4; ++i)
    {
        groups[i] = FindChildFolder(midiFolder.Get(), s_groups[i]);
        if (!groups[i])
            groups[i] = NewGameParameterFolder(GUID{}, s_groups[i], midiFolder.Get());
    }
    for (std::uint32_t n = MidiControl_FirstController; n <= MidiControl_NoteNumber; ++n)
    {
        const GUID guid = RTPCHelpers::GUIDForMidiParamID(n);
        if (pData->ObjectExists(guid))
            continue;
        CStdStr<wchar_t> name;
        RTPCHelpers::GetMidiRTPCName(n, name);
        CSmartPtr<IZObject> parameter = NewObject(ZObjectType_MidiParameter, guid, name);
        IZObject* pParent = n <= MidiControl_LastController ? groups[(n - 1) / 32].Get() : midiFolder.Get();
        if (parameter && pParent)
            pParent->AddChild(parameter.Get());
    }
}

void ProjectManager::CheckAudioDevices()
{
    bool bMotionPlatform = false;
    if (IZProject* pProject = GetProject())
    {
        static const wchar_t* const s_motionBases[] = {L"Windows", L"PS4", L"XboxOne", L"Switch"};
        for (const auto& platform : pProject->GetPlatforms())
        {
            const Platforms::BasePlatformID base = platform ? Platforms::GetBasePlatformID(platform->GetGuid()) : GUID{};
            for (const wchar_t* pszBase : s_motionBases)
                bMotionPlatform = bMotionPlatform || (base != GUID{} && base == Platforms::GetBasePlatformID(pszBase));
        }
    }
    CSmartPtr<IZObject> devices;
    if (GetDefaultWorkUnit(ZObjectCategories::AudioDevices, devices))
    {
        EnsureAudioDevice(kSystemDevicePluginId);
        EnsureAudioDevice(kSecondDevicePluginId);
    }
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return;
    CSmartPtr<IZObject> master;
    master.Attach(pData->GetObject(IDefaultSettings::MasterAudioBusGuid()));
    if (master)
        AssignAudioDeviceRefToBus(master.Get(), kSystemDevicePluginId, GUID{});
    std::vector<CSmartPtr<IZObject>> busses;
    pData->ForEachObjectOfType(ZObjectType_Bus, [&busses](IZObject* in_pObject) { busses.emplace_back(in_pObject); });
    for (const CSmartPtr<IZObject>& bus : busses)
    {
        if (!bus->GetParent() || BusHelpers::HasAncestorBus(bus.Get()))
            continue;
        const CStdStr<wchar_t>& name = bus->GetName();
        if (name == L"Master Secondary Bus")
            AssignAudioDeviceRefToBus(bus.Get(), kSystemDevicePluginId, GUID{});
        else if (name == L"Master Motion Bus" || name == L"Motion Master Bus")
        {
            std::uint16_t device = kSecondDevicePluginId;
            if (bMotionPlatform)
            {
                EnsureAudioDevice(kMotionDevicePluginId);
                device = kMotionDevicePluginId;
            }
            AssignAudioDeviceRefToBus(bus.Get(), device, GUID{});
        }
    }
}

void ProjectManager::EnsureAudioDevice(std::uint16_t in_pluginId)
{
    CSmartPtr<IZObject> workUnit;
    const std::uint32_t key = AudioDeviceKey(in_pluginId);
    if (!GetDefaultWorkUnit(ZObjectCategories::AudioDevices, workUnit) || FindAudioDevice(key))
        return;
    CreateAudioDevice(key, workUnit.Get());
}

void ProjectManager::CreateDefaultAudioDevices(const std::vector<PlatformToCreate>& in_platforms)
{
    const PluginMgr* pPlugins = PluginMgr::m_pInstance;
    if (!pPlugins)
        return;
    std::vector<std::uint32_t> listed;
    for (const PlatformToCreate& platform : in_platforms)
    {
        const Platforms::PlatformInfo* pBase = Platforms::FindInfo(platform.basePlatformName.c_str());
        if (!pBase)
            pBase = Platforms::FindInfo(platform.name.c_str());
        pPlugins->GetPluginList(PluginInfo::PluginType_AudioDevice, listed, pBase ? pBase->id : GUID{});
    }
    // A project without platforms still gets its default devices.
    if (in_platforms.empty())
        pPlugins->GetPluginList(PluginInfo::PluginType_AudioDevice, listed, GUID{});
    std::set<std::uint32_t> pluginIds;
    for (std::uint32_t classId : listed)
        pluginIds.insert(classId >> 16);
    CSmartPtr<IZObject> workUnit;
    GetDefaultWorkUnit(ZObjectCategories::AudioDevices, workUnit);
    for (std::uint32_t pluginId : pluginIds)
        if (pluginId == kSystemDevicePluginId || pluginId == kSecondDevicePluginId)
            CreateAudioDevice(AudioDeviceKey(static_cast<std::uint16_t>(pluginId)), workUnit.Get());
}

void ProjectManager::CreateDefaultPlatforms(const std::vector<PlatformToCreate>& in_platforms)
{
    IZProject* pProject = GetProject();
    if (!pProject)
        return;
    for (const PlatformToCreate& platform : in_platforms)
        pProject->AddPlatform(platform.name, Platforms::FindInfo(platform.basePlatformName.c_str()), GUID{});
    SoundBankSettingsPersistence::EnsureHasDefaultSoundBankSettings(true, pProject);
    pProject->GetAuthoringPlaybackPlatform();
}

void ProjectManager::CreateDefaultSoundbanks()
{
    CSmartPtr<IZObject> banks;
    CSmartPtr<IZObject> actorMixer;
    CSmartPtr<IZObject> events;
    if (!GetDefaultWorkUnit(ZObjectCategories::SoundBanks, banks) ||
        !GetDefaultWorkUnit(ZObjectCategories::ActorMixerHierarchy, actorMixer) ||
        !GetDefaultWorkUnit(ZObjectCategories::Events, events))
        return;
    CSmartPtr<IZObject> bank = NewObject(ZObjectType_SoundBank, GUID{}, L"Content");
    auto* pBank = dynamic_cast<IZSoundBank*>(bank.Get());
    if (!pBank || !banks->AddChild(bank.Get()))
        return;
    for (IZObject* pIncluded : {actorMixer.Get(), events.Get()})
    {
        const GUID parent = pIncluded->GetParent() ? pIncluded->GetParent()->GetGuid() : GUID{};
        pBank->AddInclusion(pIncluded->GetGuid(), pIncluded->GetName(), parent, IZSoundBank::Manual);
    }
}

void ProjectManager::CreateProjectDefaults(const std::vector<PlatformToCreate>& in_platforms)
{
    IZProject* pProject = GetProject();
    IDataManager* pData = IDataManager::Get();
    CreateTopWorkUnits();
    for (const auto& entry : TopWorkUnits::GetTable())
        if (IsActiveCategory(entry.first))
            CreateDefaultWorkUnit(entry.first);
    CreateDefaultPlatforms(in_platforms);

    if (pProject && pData)
        for (const CStdStr<wchar_t>& name : FileSystemNames::GetNewProjectLanguages())
        {
            const wchar_t* pszName = name.c_str();
            bool bListed = false;
            for (const CSmartPtr<IZObject>& language : pProject->GetLanguages())
                bListed = bListed || (language && SameNameNoAsciiCase(language->GetName(), pszName));
            if (bListed)
                continue;
            CSmartPtr<IZObject> language = NewObject(ZObjectType_Language, GUID{}, pszName);
            if (!language)
                continue;
            // A language's short id follows from its name.
            language->UpdateShortId(false);
            if (pProject->AddLanguage(language.Get()) && std::wstring_view(pszName) == L"English(US)")
                pProject->SetDefaultLanguage(language->GetShortId(true), false);
        }

    CreateDefaultSoundbanks();
    EnsureMasterAudioBus();
    CreateDefaultAudioDevices(in_platforms);
    if (pData)
    {
        CSmartPtr<IZObject> master;
        master.Attach(pData->GetObject(IDefaultSettings::MasterAudioBusGuid()));
        if (master)
            AssignAudioDeviceRefToBus(master.Get(), kSystemDevicePluginId, GUID{});

        CreateDefaultConversion();
    }
    EnsureControlSurfaceSession();
}

void ProjectManager::CreateDefaultConversion()
{
    IDataManager* pData = IDataManager::Get();
    IZProject* pProject = GetProject();
    if (!pData)
        return;
    CSmartPtr<IZObject> conversion;
    conversion.Attach(pData->GetObject(DefaultConversionGuid()));
    if (!conversion)
        conversion = NewObject(ZObjectType_Conversion, DefaultConversionGuid(),
                               StringHelp::Localize(L"Default Conversion Settings"));
    CSmartPtr<IZObject> workUnit;
    if (conversion && !conversion->GetParent() && GetDefaultWorkUnit(ZObjectCategories::ConversionSettings, workUnit))
        workUnit->AddChild(conversion.Get());
    if (conversion && pProject)
        pProject->SetDefaultConversion(conversion->GetGuid(), conversion->GetName());
}

void ProjectManager::EnsureDefaultConversion()
{
    IZProject* pProject = GetProject();
    IDataManager* pData = IDataManager::Get();
    if (!pProject || !pData)
        return;
    const CSmartPtr<IObjectReference> reference = pProject->GetDefaultConversion();
    if (reference && reference->GetTargetGuid() != GUID{} && pData->ObjectExists(reference->GetTargetGuid()))
        return;
    LoadLogEntries::Add("MissingDefaultConversion", {});
    CreateDefaultConversion();
}
