#include "core/project/ProjectManager.h"

#include <cwchar>

#include "base/system/TimerQueue.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/project/ProjectPlatformAnswers.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/SoundBankSettingsPersistence.h"
#include "core/project/IUserPreferences.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/props/CPropType.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/services/IUiHost.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/globals/TopWorkUnits.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
// Set while a status refresh waits for the main thread: at most one is ever queued.
std::atomic<bool> s_statusRefreshWaiting{false};

constexpr std::int32_t kDefaultIgnoreExpiryMs = 1500;
constexpr std::uint32_t kWatcherTimerExpiryMs = 2000;

// The preference as a whole decimal number; the default for anything else.
std::int32_t ReadIgnoreExpiry()
{
    const IUserPreferences* pPreferences = IUserPreferences::Get();
    if (!pPreferences)
        return kDefaultIgnoreExpiryMs;
    const CStdStr<wchar_t> text = pPreferences->GetString(L"General", L"DirectoryWatcherIgnoreExpiry", L"");
    if (text.empty())
        return kDefaultIgnoreExpiryMs;
    wchar_t* pEnd = nullptr;
    const long value = std::wcstol(text.c_str(), &pEnd, 10);
    if (!pEnd || *pEnd != L'\0' || value < 0 || value > INT32_MAX)
        return kDefaultIgnoreExpiryMs;
    return static_cast<std::int32_t>(value);
}

bool IsConsoleProgram()
{
    std::int32_t mode = 0;
    return IGlobalPropMgr::m_pInstance &&
           IGlobalPropMgr::m_pInstance->GetInt32(GlobalPropNames::ZorrinRunningMode, mode) && mode == 1;
}

// The global "CurrentPlatform" value; null without the global properties.
CProp* CurrentPlatformProperty()
{
    GlobalPropMgr* pGlobals = GlobalPropMgr::m_pInstance;
    if (!pGlobals)
        return nullptr;
    CProp& value = pGlobals->Base().NewProp(GlobalPropNames::CurrentPlatform, CProp::PropType::Custom,
                                            CProp::PropState::Enable);
    return value.IsPlaceholder() ? nullptr : &value;
}

void NotifyNow(const ROString& in_channel, const ROString& in_event)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData payload(in_event);
        pNotify->Notify(in_channel, &payload);
    }
}

NotifyHandler SourceControlHandler(ProjectManager* in_pManager)
{
    return NotifyHandler(in_pManager, &ProjectManager::OnSourceControlNotification);
}
} // namespace

ProjectManager::ProjectManager(Environment in_environment) : m_env(std::move(in_environment))
{
    if (!m_env.createTimer)
        m_env.createTimer = [](void*& out_hTimer, std::function<void()> in_callback, std::uint32_t in_uDueMs,
                               std::uint32_t in_uPeriodMs) {
            return za::CreateTimerQueueTimer(out_hTimer, std::move(in_callback), in_uDueMs, in_uPeriodMs);
        };
    if (!m_env.killTimer)
        m_env.killTimer = [](void* in_hTimer) { za::KillTimer(in_hTimer); };
    if (!m_env.requestStatus)
        m_env.requestStatus = [](const CStdStr<wchar_t>& in_path) {
            if (SourceControlMgr* pSourceControl = SourceControlMgr::Get())
                pSourceControl->GetStatusAsync(in_path);
        };
    m_pInstance = this;
    IProjectManager::m_pInstance = this;
}

ProjectManager::~ProjectManager()
{
    Term();
    if (m_pInstance == this)
        m_pInstance = nullptr;
    if (IProjectManager::m_pInstance == this)
        IProjectManager::m_pInstance = nullptr;
}

bool ProjectManager::IsCommandLineRunningMode()
{
    return IsConsoleProgram();
}

void ProjectManager::Destroy()
{
    delete this;
}

bool ProjectManager::Init()
{
    const auto ignoreExpiry = static_cast<std::uint32_t>(ReadIgnoreExpiry());
    if (m_directoryWatchers.empty())
    {
        m_directoryWatchers[0] = std::make_unique<DirectoryWatcher>(kWatcherTimerExpiryMs, ignoreExpiry);
        for (const auto& entry : TopWorkUnits::GetTable())
            m_directoryWatchers[entry.first] = std::make_unique<DirectoryWatcher>(kWatcherTimerExpiryMs, ignoreExpiry);
    }

    if (CProp* pPlatform = CurrentPlatformProperty())
    {
        CPropType<GUID> value(*pPlatform);
        value = GUID{};
    }

    if (!IsConsoleProgram() && !m_statusTimer)
    {
        auto pState = std::make_shared<StatusTimerState>();
        void* hTimer = nullptr;
        if (m_env.createTimer(hTimer, [pState] { OnStatusTimer(*pState); }, kStatusPeriodMs, kStatusPeriodMs))
        {
            m_statusTimer = hTimer;
            m_statusTimerState = std::move(pState);
        }
    }

    LoadRecentLists();

    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && !m_bSourceControlRegistered)
    {
        pNotify->Register(SourceControlNotifications::rosSourceControl, SourceControlHandler(this));
        m_bSourceControlRegistered = true;
    }

    if (!m_bKernelAnswersInstalled)
    {
        m_pPreviousPlatforms = KernelSeam<IProjectPlatforms>::Install(&ProjectPlatformAnswers::Instance());
        m_pPreviousDefaultSets = KernelSeam<IDefaultValueSets>::Install(&m_defaultValues);
        m_pPreviousLoadRecords = KernelSeam<IPersistLoadRecords>::Install(this);
        m_bKernelAnswersInstalled = true;
    }
    return true;
}

bool ProjectManager::Term()
{
    StopStatusTimer();
    if (m_bSourceControlRegistered)
    {
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
            pNotify->Unregister(SourceControlNotifications::rosSourceControl, SourceControlHandler(this));
        m_bSourceControlRegistered = false;
    }
    if (m_project)
        CloseProject();
    m_directoryWatchers.clear();
    if (m_bKernelAnswersInstalled)
    {
        KernelSeam<IPersistLoadRecords>::Install(m_pPreviousLoadRecords);
        KernelSeam<IDefaultValueSets>::Install(m_pPreviousDefaultSets);
        KernelSeam<IProjectPlatforms>::Install(m_pPreviousPlatforms);
        m_pPreviousDefaultSets = nullptr;
        m_pPreviousLoadRecords = nullptr;
        m_pPreviousPlatforms = nullptr;
        m_bKernelAnswersInstalled = false;
    }
    return true;
}

void ProjectManager::AddObjectWithPropOnUnknownPlatform(const GUID& in_object)
{
    m_objectsWithPropsOnUnknownPlatform.insert(in_object);
}

void ProjectManager::AddObjectWithPropOnBasePlatformUsedForUnknownPlatform(const GUID& in_object)
{
    m_objectsWithPropsOnBasePlatformOfUnknown.insert(in_object);
}

void ProjectManager::StopStatusTimer()
{
    if (m_statusTimer)
    {
        m_env.killTimer(m_statusTimer);
        m_statusTimer = nullptr;
    }
    // The queue does not wait for a callback that is running: wait here, and make sure one that
    // starts late does nothing.
    if (m_statusTimerState)
    {
        std::lock_guard<std::mutex> lock(m_statusTimerState->lock);
        m_statusTimerState->bStopped = true;
    }
    m_statusTimerState.reset();
}

void ProjectManager::OnStatusTimer(StatusTimerState& io_state)
{
    std::lock_guard<std::mutex> lock(io_state.lock);
    if (io_state.bStopped)
        return;
    if (s_statusRefreshWaiting.exchange(true))
        return;
    // A refresh the main thread will never run must not block every later one.
    if (!UiHostCalls::RunOnMainThread(&ProjectManager::RefreshStatus, false))
        s_statusRefreshWaiting.store(false);
}

void ProjectManager::RefreshStatus()
{
    ProjectManager* pManager = m_pInstance;
    if (pManager && !pManager->m_projectPath.empty() && !pManager->m_createLock.IsLocked())
        pManager->m_env.requestStatus(pManager->m_projectPath);
    s_statusRefreshWaiting.store(false);
}

void ProjectManager::CurrentPlatformGUID(const GUID& in_platform)
{
    CProp* pProperty = CurrentPlatformProperty();
    const GUID current = pProperty ? CPropType<GUID>(*pProperty).Get() : m_currentPlatform;
    if (current == in_platform)
        return;
    NotifyNow(::rosCurrentPlatform, ::rosPrePlatformChange);
    m_currentPlatform = in_platform;
    if (pProperty)
    {
        CPropType<GUID> value(*pProperty);
        value = in_platform;
    }
    NotifyNow(::rosCurrentPlatform, ::rosPostPlatformChange);
}

void ProjectManager::CurrentLanguageID(std::uint32_t in_languageId)
{
    if (in_languageId == m_currentLanguageId)
        return;
    m_currentLanguageId = in_languageId;
    if (GlobalPropMgr* pGlobals = GlobalPropMgr::m_pInstance)
        pGlobals->Base().NewProp(GlobalPropNames::CurrentLanguageID, za::VT_UI4, CProp::PropState::Enable) =
            in_languageId;
}

IDefaultValuesManager* ProjectManager::GetDefaultValuesManager() const
{
    return const_cast<DefaultValuesManager*>(&m_defaultValues);
}

IZProject* ProjectManager::GetProject() const
{
    return m_project.GetProject();
}

void ProjectManager::SetLoadedProject(IZProject* in_pProject)
{
    m_project = in_pProject;
}

CStdStr<wchar_t> ProjectManager::GetPlatformName(const GUID& in_platform) const
{
    return Platforms::GetPlatformName(in_platform);
}

bool ProjectManager::GetTopWorkUnit(ZObjectCategories::Category in_category, CSmartPtr<IZObject>& out_workUnit) const
{
    const auto it = m_topWorkUnits.find(in_category);
    if (it == m_topWorkUnits.end() || !it->second)
        return false;
    out_workUnit = it->second;
    return true;
}

const std::vector<Platforms::PlatformInfo>& ProjectManager::GetBasePlatformList() const
{
    return Platforms::GetBasePlatformList();
}

Platforms::BasePlatformID ProjectManager::GetDefaultNativeAuthoringPlaybackPlatform() const
{
    return Platforms::GetDefaultNativeAuthoringPlaybackPlatform();
}

IPropertySet* ProjectManager::GetProjectObject() const
{
    return m_project.Get();
}

IPropertySet* ProjectManager::GetUserProjectSettings() const
{
    return m_userProjectSettings.Get();
}

bool ProjectManager::EnsureHasDefaultSoundBankSettings(bool in_bForce, IZObject* io_pObject)
{
    return SoundBankSettingsPersistence::EnsureHasDefaultSoundBankSettings(in_bForce, io_pObject);
}

void ProjectManager::OnSourceControlNotification(CNotifyItemBase* in_pItem)
{
    const auto* pStatus =
        in_pItem ? dynamic_cast<const SourceControlNotifications::GetStatusFinishedParam*>(in_pItem->GetPayload())
                 : nullptr;
    if (!pStatus || !(pStatus->m_eventName == SourceControlNotifications::rosGetStatusFinished) ||
        pStatus->m_filePath != m_projectPath)
        return;
    if (pStatus->m_status.empty())
        m_sourceControlStatus.clear();
    else if (pStatus->m_owners.empty())
        m_sourceControlStatus = L"[" + pStatus->m_status + L"]";
    else
        m_sourceControlStatus = L"[" + pStatus->m_status + L":" + pStatus->m_owners + L"]";
    NotifyNow(NotifyHelper::rosProject, NotifyHelper::rosStatusChanged);
}
