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
constexpr std::uint32_t kWorkgroupCreateOperation = 1;

bool AddsToSourceControlAutomatically()
{
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    return !pPrefs ||
           pPrefs->GetBool(UserPrefNames::k_szGeneral, UserPrefNames::k_szAutomaticAddToSourceControl, true);
}

// The work unit's absolute path as the plug-in's one-entry list; false when it has none.
bool WorkgroupFileList(IZObject* in_pWorkUnit, std::list<CStdStr<wchar_t>>& out_files)
{
    CStdStr<wchar_t> path;
    if (!WorkUnitHelpers::GetWorkUnitFilePath(in_pWorkUnit, path, false))
        return false;
    out_files.assign(1, path);
    return true;
}
} // namespace

bool WorkUnitHelpers::PreCreateWorkUnitInWorkgroup(IZObject* in_pWorkUnit, bool in_bAddWithoutAsking)
{
    if (AddsToSourceControlAutomatically() || in_bAddWithoutAsking)
        return true;
    SourceControlMgr* pMgr = SourceControlMgr::Get();
    if (!pMgr)
        return true;
    std::unique_lock<std::recursive_timed_mutex> lock(pMgr->GetLock(), kWorkgroupLockWait);
    if (!lock.owns_lock())
    {
        DVMessageBox(StringHelp::Localize(L"The Source Control plug-in is currently unavailable.  This is could be "
                                          L"caused by network problems or slow server.  If the problem persist, "
                                          L"shutdown Zorrin, re-open the project and select No source control in "
                                          L"the Project Settings.\r\n\r\nThe next operation will not use the source "
                                          L"control plug-in.")
                         .c_str(),
                     kWorkgroupErrorStyle, nullptr);
        return true;
    }
    DV::Zorrin::ISourceControl* pPlugin = pMgr->GetCurrentPlugin();
    std::list<CStdStr<wchar_t>> files;
    if (!pPlugin || !WorkgroupFileList(in_pWorkUnit, files))
        return true;
    bool bContinue = true;
    try
    {
        pPlugin->PreCreateOrModify(SourceControlContainers::StringList(files), kWorkgroupCreateOperation, bContinue);
    }
    catch (...)
    {
        bContinue = false;
    }
    return bContinue;
}

void WorkUnitHelpers::PostCreateWorkUnitInWorkgroup(IZObject* in_pWorkUnit, bool in_bAddWithoutAsking)
{
    SourceControlMgr* pMgr = SourceControlMgr::Get();
    if (!pMgr)
        return;
    std::unique_lock<std::recursive_timed_mutex> lock(pMgr->GetLock(), kWorkgroupLockWait);
    DV::Zorrin::ISourceControl* pPlugin = lock.owns_lock() ? pMgr->GetCurrentPlugin() : nullptr;
    std::list<CStdStr<wchar_t>> files;
    if (!pPlugin || !WorkgroupFileList(in_pWorkUnit, files))
        return;
    const SourceControlContainers::StringList fileList(files);
    try
    {
        if (AddsToSourceControlAutomatically() || in_bAddWithoutAsking)
        {
            const DV::Zorrin::ISourceControl::PluginInfo* pInfo = pMgr->GetCurrentPluginInfo();
            if (pInfo && pInfo->m_uAddCommand != DV::Zorrin::ISourceControl::k_uNoCommand)
                pMgr->DoOperation(pInfo->m_uAddCommand, fileList, nullptr);
        }
        else
        {
            // The program keeps no source-control icons to read again yet: the answer is not used.
            bool bIconsUpToDate = true;
            pPlugin->PostCreateOrModify(fileList, kWorkgroupCreateOperation, bIconsUpToDate);
        }
    }
    catch (...)
    {
    }
}
