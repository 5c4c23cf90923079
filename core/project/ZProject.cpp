#include "core/project/ZProject.h"

#include <algorithm>
#include <string_view>

#include "base/fs/InternalPath.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IEditingManager.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/ICommCentral.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/IProjectLoadLogger.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"

namespace
{
const std::uint32_t& ProjectClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Project)->ClassId();
    return s_classId;
}

const ROString& BroadcastPortName()
{
    static const ROString s_name("CommPortDiscoveryBroadcast");
    return s_name;
}
const ROString& ResponsePortName()
{
    static const ROString s_name("CommPortDiscoveryResponse");
    return s_name;
}

constexpr std::int32_t kDefaultConversionKind = 20;

std::wstring_view View(const CStdStr<wchar_t>& in_text)
{
    return {in_text.c_str(), in_text.size()};
}

// A-Z folded to a-z, other code units as they are.
int CompareNoAsciiCase(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right)
{
    const std::size_t count = std::min(in_left.size(), in_right.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const wchar_t l = za::AsciiLower(in_left[i]);
        const wchar_t r = za::AsciiLower(in_right[i]);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return in_left.size() == in_right.size() ? 0 : (in_left.size() < in_right.size() ? -1 : 1);
}

// A drive or a network share; a path from the project's root ("\\Events") is relative.
bool IsAbsolute(const CStdStr<wchar_t>& in_path)
{
    return (in_path.size() >= 2 && in_path[1] == L':') ||
           (in_path.size() >= 2 && in_path[0] == L'\\' && in_path[1] == L'\\');
}

CStdStr<wchar_t> Backslashed(CStdStr<wchar_t> in_text)
{
    std::replace(in_text.begin(), in_text.end(), L'/', L'\\');
    return in_text;
}

bool HasParentStep(const CStdStr<wchar_t>& in_path)
{
    std::size_t start = 0;
    while (start <= in_path.size())
    {
        std::size_t end = in_path.find(L'\\', start);
        if (end == CStdStr<wchar_t>::npos)
            end = in_path.size();
        if (View(in_path).substr(start, end - start) == L"..")
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

bool ZProject::NoCaseLess::operator()(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right) const
{
    return CompareNoAsciiCase(in_left, in_right) < 0;
}

ZProject::ZProject(std::uint32_t in_creationFlags) : Base(&ProjectClassId(), in_creationFlags)
{
    for (PlatformCurveMap& map : m_curves)
        map[GUID{}] = PlatformCurveInfo{};
}

ZProject::~ZProject()
{
    for (PlatformCurveMap& map : m_curves)
        for (auto& [platform, info] : map)
            if (info.curve)
                info.curve->SetOwner(nullptr);
}

void ZProject::InitNewObject()
{
    Base::InitNewObject();
    ResetAllCurves();
    m_curveComment.clear();
}

bool ZProject::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const bool bSet = Base::SetValue(in_desc, in_value);
    if (bSet && !IsLoading() && (in_desc.name == BroadcastPortName() || in_desc.name == ResponsePortName()))
    {
        za::Variant value;
        auto* pComm = za::FindService<ICommCentral>(ServiceId::CommCentral);
        if (pComm && GetValue(in_desc, value) && za::VariantChangeType(value, za::VT_I4))
            pComm->SetDiscoveryPort(in_desc.name == BroadcastPortName() ? 0 : 1,
                                    static_cast<std::uint16_t>(value.m_value.i4 & 0xFFFF));
    }
    return bSet;
}

void ZProject::PushDiscoveryPort(const ROString& in_name)
{
    auto* pComm = za::FindService<ICommCentral>(ServiceId::CommCentral);
    za::Variant value;
    if (pComm && GetValue(PropertyDescriptor(GUID{}, in_name), value) && za::VariantChangeType(value, za::VT_I4))
        pComm->SetDiscoveryPort(in_name == BroadcastPortName() ? 0 : 1,
                                static_cast<std::uint16_t>(value.m_value.i4 & 0xFFFF));
}

void ZProject::MarkModified()
{
    if (IsTemporary() || (GetStateFlags() & IPropertySet::State_ModificationTrackingOff))
        return;
    bool bDirty = true;
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    if (pUndo && (pUndo->GetState() & (IUndoMgr::State_Undoing | IUndoMgr::State_Redoing)))
        bDirty = pUndo->GetLastUndoEventFor(this) != m_savePoint;
    if (bDirty == m_bDirty)
        return;
    m_bDirty = bDirty;
    FireDirtyChanged();
}

void ZProject::ClearDirty()
{
    if (!m_bDirty)
        return;
    m_bDirty = false;
    m_savePoint = IUndoMgr::m_instance ? IUndoMgr::m_instance->GetLastUndoEventFor(this) : nullptr;
    FireDirtyChanged();
}

void ZProject::FireDirtyChanged()
{
    static const ROString s_name("ProjectDirtyChanged");
    if (!(GetStateFlags() & IPropertySet::State_NotificationsOff))
        ZObjNotify::FireObjectNotification(s_name, this);
}

void ZProject::OnLoaded()
{
    Base::OnLoaded();
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    const bool bFixed = pProjects && pProjects->EnsureHasDefaultSoundBankSettings(false, this);
    PushDiscoveryPort(BroadcastPortName());
    PushDiscoveryPort(ResponsePortName());
    if (!bFixed)
        return;
    if (auto* pLogger = za::FindService<IProjectLoadLogger>(ServiceId::ProjectLoadLogger))
    {
        CSmartPtr<IProjectLoadLogger::ILogSubItem> item;
        item.Attach(new ProjectLoadLogSubItems::ZObjectLogSubItem(this, true));
        pLogger->AddEntry(ROString("ProjectPropertiesFixed"), {item});
    }
}

void ZProject::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    if (in_pRef && in_pRef == m_defaultConversion.Get())
    {
        m_defaultConversion = nullptr;
        return;
    }
    Base::OnReferenceUnresolved(in_pRef);
}

GUID ZProject::CurrentPlatform() const
{
    return IProjectManager::m_pInstance ? GUID(IProjectManager::m_pInstance->CurrentPlatformGUID()) : GUID{};
}

bool ZProject::GetMediaIDsInSingleFile() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(GUID{}, ROString("MediaIDsInSingleFile")), value) ||
        !za::VariantChangeType(value, za::VT_BOOL))
        return false;
    return value.m_value.boolVal != 0;
}

void ZProject::DisableMediaIDsInSingleFile()
{
    SetValue(PropertyDescriptor(GUID{}, ROString("MediaIDsInSingleFile")), za::Variant(false));
}

void ZProject::EnableMediaIDsInSingleFile()
{
    SetValue(PropertyDescriptor(GUID{}, ROString("MediaIDsInSingleFile")), za::Variant(true));
}

bool ZProject::GetAlwaysSaveMediaIDsFile() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(GUID{}, ROString("AlwaysSaveMediaIDsFile")), value) ||
        !za::VariantChangeType(value, za::VT_BOOL))
        return false;
    return value.m_value.boolVal != 0;
}

bool ZProject::GetMiscSetting(const CStdStr<wchar_t>& in_name, CStdStr<wchar_t>& out_value) const
{
    const auto it = m_miscSettings.find(in_name);
    if (it == m_miscSettings.end())
        return false;
    out_value = it->second;
    return true;
}

bool ZProject::GetMiscSettings(std::map<CStdStr<wchar_t>, CStdStr<wchar_t>>& io_settings) const
{
    io_settings.insert(m_miscSettings.begin(), m_miscSettings.end());
    return !io_settings.empty();
}

void ZProject::SetMiscSetting(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value)
{
    m_miscSettings[in_name] = in_value;
    MarkModified();
}

void ZProject::RemoveMiscSetting(const CStdStr<wchar_t>& in_name)
{
    m_miscSettings.erase(in_name);
    MarkModified();
}

namespace
{
const wchar_t* RootEntry(IZProject::RootType in_root)
{
    return in_root == IZProject::Root_Cache ? L"Cache" : L"Originals";
}
} // namespace

CStdStr<wchar_t> ZProject::GetRootFolder(RootType in_root) const
{
    CStdStr<wchar_t> folder;
    GetMiscSetting(RootEntry(in_root), folder);
    return folder;
}

void ZProject::SetRootFolder(RootType in_root, const CStdStr<wchar_t>& in_folder)
{
    if (CompareNoAsciiCase(GetRootFolder(in_root), in_folder) == 0)
        return;
    if (in_folder.empty())
        m_miscSettings.erase(RootEntry(in_root));
    else
        m_miscSettings[RootEntry(in_root)] = in_folder;
    MarkModified();
}

IDefaultValuesManager* ZProject::GetDefaultValuesManager() const
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetDefaultValuesManager() : nullptr;
}

CSmartPtr<IZObject> ZProject::GetAttachedPlugin(std::uint32_t in_classId) const
{
    const auto it = m_attachedPlugins.find(in_classId);
    return it == m_attachedPlugins.end() ? CSmartPtr<IZObject>() : it->second;
}

void ZProject::SetLogCentralIgnoreItems(const IgnoreSet& in_ids)
{
    m_logIgnoreList = in_ids;
    MarkModified();
}

void ZProject::GetLogSeverityOverrides(std::vector<LogCentralSeverityOverride>& io_overrides) const
{
    for (const auto& [id, severity] : m_logSeverityOverrides)
        io_overrides.push_back({id, severity});
}

void ZProject::SetLogSeverityOverrides(const std::vector<LogCentralSeverityOverride>& in_overrides)
{
    m_logSeverityOverrides.clear();
    for (const LogCentralSeverityOverride& entry : in_overrides)
        m_logSeverityOverrides[entry.id] = entry.severity;
    MarkModified();
}

bool ZProject::GetLogCentralSeverityOverride(const ROString& in_id, std::int32_t& out_severity) const
{
    const auto it = m_logSeverityOverrides.find(in_id);
    if (it == m_logSeverityOverrides.end())
        return false;
    out_severity = it->second;
    return true;
}

bool ZProject::GetUseMaxMessagesPerMessageId() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(GUID{}, ROString("UseMaxMessagesPerMessageId")), value) ||
        !za::VariantChangeType(value, za::VT_BOOL))
        return false;
    return value.m_value.boolVal != 0;
}

std::uint32_t ZProject::GetMaxMessagesPerMessageId() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(GUID{}, ROString("MaxMessagesPerMessageId")), value) ||
        !za::VariantChangeType(value, za::VT_UI4))
        return 0;
    return value.m_value.ui4;
}

void ZProject::SetDefaultConversion(const GUID& in_target, const CStdStr<wchar_t>& in_name)
{
    if (m_defaultConversion && m_defaultConversion->GetTargetGuid() == in_target)
        return;
    m_defaultConversion = nullptr;
    if (!(in_target == GUID{}))
        m_defaultConversion.Attach(new ObjectReference<IZObject>(this, in_target, in_name, GUID{},
                                                                 kDefaultConversionKind, ROString(), GUID{},
                                                                 ROString(), 0));
    MarkModified();
}

bool ZProject::PhysicalFolderKey(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_key) const
{
    CStdStr<wchar_t> path = Backslashed(in_path);
    if (IsAbsolute(path))
    {
        // Cutting the project folder off by its length alone would turn a path elsewhere on the
        // disk into an unrelated project path.
        const CStdStr<wchar_t> folder = Backslashed(m_projectFolder);
        if (folder.empty() || path.size() < folder.size() ||
            !za::EqualsNoAsciiCase(View(path).substr(0, folder.size()), View(folder)))
            return false;
        if (path.size() > folder.size() && path[folder.size()] != L'\\' && folder.back() != L'\\')
            return false;
        path = path.substr(folder.size());
    }
    if (HasParentStep(path))
        return false;
    out_key = za::InternalPath(path).GetFullPath();
    return true;
}

CSmartPtr<IZObject> ZProject::TakePhysicalFolder(const CStdStr<wchar_t>& in_path)
{
    CStdStr<wchar_t> key;
    if (!PhysicalFolderKey(in_path, key))
        return {};
    const auto it = m_pendingPhysicalFolders.find(key);
    if (it == m_pendingPhysicalFolders.end())
        return {};
    CSmartPtr<IZObject> folder = it->second;
    m_pendingPhysicalFolders.erase(it);
    return folder;
}

void ZProject::AddPhysicalFolder(const CStdStr<wchar_t>& in_path, IZObject* in_pWorkUnit)
{
    CStdStr<wchar_t> key;
    if (!dynamic_cast<IZWorkUnit*>(in_pWorkUnit) || !PhysicalFolderKey(in_path, key))
        return;
    m_pendingPhysicalFolders.emplace(key, in_pWorkUnit);
}

void ZProject::RemoveUnusedPhysicalFolders()
{
    auto* pLogger = za::FindService<IProjectLoadLogger>(ServiceId::ProjectLoadLogger);
    const auto pending = std::move(m_pendingPhysicalFolders);
    m_pendingPhysicalFolders.clear();
    for (const auto& [key, folder] : pending)
    {
        if (pLogger)
        {
            CSmartPtr<IProjectLoadLogger::ILogSubItem> item;
            item.Attach(new ProjectLoadLogSubItems::StringLogSubItem(key));
            pLogger->AddEntry(ROString("UnusedPhysicalFolderRemovedFromProject"), {item});
        }
        folder->Delete();
        MarkModified();
    }
}

void ZProject::GetPhysicalFolders(std::vector<IZObject*>& out_folders) const
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    std::vector<IZObject*> folders;
    pRepository->GetObjects(folders, false, ZObjectType_WorkUnit, false, false, [](IZObject* in_pObject) {
        const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject);
        return pWorkUnit && pWorkUnit->IsPhysicalFolder();
    });
    std::vector<std::pair<CStdStr<wchar_t>, IZObject*>> byPath;
    for (IZObject* pFolder : folders)
    {
        za::InternalPath path;
        ZObjectHelpers::GetRelativeObjectPath(pFolder, nullptr, path, false);
        byPath.emplace_back(za::InternalPath(path.GetFullPath()).GetFullPath(), pFolder);
    }
    std::stable_sort(byPath.begin(), byPath.end(),
                     [](const auto& in_left, const auto& in_right) { return View(in_left.first) < View(in_right.first); });
    for (const auto& entry : byPath)
        out_folders.push_back(entry.second);
}

void ZProject::SelectPlatform(std::uint32_t in_shortcutIndex)
{
    const auto* pEditing = za::FindService<IEditingManager>(ServiceId::EditingManager);
    if (pEditing && pEditing->IsInPlayback())
        return;
    for (const auto& platform : m_platforms)
        if (platform->GetShortcutIndex() == static_cast<std::int32_t>(in_shortcutIndex))
        {
            if (IProjectManager::m_pInstance)
                IProjectManager::m_pInstance->SetCurrentPlatformGUID(platform->GetGuid());
            return;
        }
}

GUID ZProject::AddPlatform(const CStdStr<wchar_t>& in_name, const Platforms::PlatformInfo* in_pBase,
                           const GUID& in_guid)
{
    IDataManager* pRepository = IDataManager::Get();
    TypedZObjectSmartPtr<IZPlatform> platform;
    if (!pRepository || !platform.Assign(pRepository->CreateObject(ZObjectType_Platform, 0, in_guid, 0)))
        return GUID{};
    platform->SetName(in_name);
    platform->SetBasePlatformInfo(in_pBase);
    platform->SetShortcutIndex(static_cast<std::int32_t>(m_nextShortcutIndex++));
    const auto at = std::find_if(m_platforms.begin(), m_platforms.end(), [&](const auto& in_existing) {
        return CompareNoAsciiCase(in_existing->GetName(), in_name) > 0;
    });
    const GUID guid = platform->GetGuid();
    m_platforms.insert(at, platform);
    MarkModified();
    return guid;
}

void ZProject::RemovePlatform(const GUID& in_platform)
{
    const auto it = std::find_if(m_platforms.begin(), m_platforms.end(),
                                 [&](const auto& in_platformPtr) { return in_platformPtr->GetGuid() == in_platform; });
    if (it == m_platforms.end())
        return;
    const TypedZObjectSmartPtr<IZPlatform> platform = *it;
    m_platforms.erase(it);
    platform->Delete();
    MarkModified();
}

CSmartPtr<IZObject> ZProject::GetAuthoringPlaybackPlatform()
{
    if (m_authoringPlaybackPlatform)
        return m_authoringPlaybackPlatform;
    IDataManager* pRepository = IDataManager::Get();
    TypedZObjectSmartPtr<IZPlatform> platform;
    if (!pRepository || !platform.Assign(pRepository->CreateObject(ZObjectType_Platform, 0, GUID{}, 0)))
        return {};
    platform->SetName(L"ZorrinAuthoringPlayback");
    platform->SetBasePlatformInfo(Platforms::FindInfo(Platforms::GetDefaultNativeAuthoringPlaybackPlatform()));
    m_authoringPlaybackPlatform = platform.Get();
    return m_authoringPlaybackPlatform;
}

void ZProject::CreateDefaultObjects()
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    m_defaultMusicFade = nullptr;
    m_defaultMusicFade.Attach(pRepository->CreateObjectNoUndo(ZObjectType_MusicFade, 0, GUID{}));
    m_factoryDefaultConversion = nullptr;
    m_factoryDefaultConversion.Attach(pRepository->CreateObjectNoUndo(ZObjectType_Conversion, 0, GUID{}));
}
