// Creating work units in a source-controlled workgroup.
#include <chrono>
#include <list>
#include <mutex>

#include "base/strings/DisplayText.h"
#include "core/project/IUserPreferences.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/services/DVMessageBox.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/sourcecontrol/SourceControlContainers.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
constexpr auto kWorkgroupLockWait = std::chrono::milliseconds(2000);
constexpr std::uint32_t kWorkgroupErrorStyle = 0x10;

bool AddsToSourceControlAutomatically()
{
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    return !pPrefs ||
           pPrefs->GetBool(UserPrefNames::k_szGeneral, UserPrefNames::k_szAutomaticAddToSourceControl, true);
}
} // namespace

bool WorkUnitHelpers::PreCreateWorkUnitInWorkgroup(IZObject*, bool in_bAddWithoutAsking)
{
    if (AddsToSourceControlAutomatically() || in_bAddWithoutAsking)
        return true;
    SourceControlMgr* pMgr = SourceControlMgr::Get();
    if (!pMgr)
        return true;
    std::unique_lock<std::recursive_timed_mutex> lock(pMgr->GetLock(), kWorkgroupLockWait);
    if (!lock.owns_lock())
        DVMessageBox(StringHelp::Localize(L"The Source Control plug-in is currently unavailable.  This is could be "
                                          L"caused by network problems or slow server.  If the problem persist, "
                                          L"shutdown Zorrin, re-open the project and select No source control in "
                                          L"the Project Settings.\r\n\r\nThe next operation will not use the source "
                                          L"control plug-in.")
                         .c_str(),
                     kWorkgroupErrorStyle, nullptr);
    // The plug-in interface has no pre-create check: the creation goes on.
    return true;
}

void WorkUnitHelpers::PostCreateWorkUnitInWorkgroup(IZObject* in_pWorkUnit, bool in_bAddWithoutAsking)
{
    SourceControlMgr* pMgr = SourceControlMgr::Get();
    if (!pMgr)
        return;
    std::unique_lock<std::recursive_timed_mutex> lock(pMgr->GetLock(), kWorkgroupLockWait);
    const DV::Zorrin::ISourceControl::PluginInfo* pInfo = pMgr->GetCurrentPluginInfo();
    if (!lock.owns_lock() || !pMgr->GetCurrentPlugin() || !pInfo)
        return;
    if (!AddsToSourceControlAutomatically() && !in_bAddWithoutAsking)
        return;
    CStdStr<wchar_t> path;
    if (pInfo->m_uAddCommand == DV::Zorrin::ISourceControl::k_uNoCommand ||
        !GetWorkUnitFilePath(in_pWorkUnit, path, false))
        return;
    pMgr->DoOperation(pInfo->m_uAddCommand, SourceControlContainers::StringList({path}), nullptr);
}
