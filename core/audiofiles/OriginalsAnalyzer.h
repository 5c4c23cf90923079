#pragma once
// The originals analyzer (service 141): while a project is loaded and the preference allows it,
// computes in the background the analysis data (peaks, loudness) of the project's WAV and AMB
// originals whose data is not current, and watches the originals folder so that files added or
// changed later are analysed again and their users are told on the main thread.
#include "base/strings/StdStr.h"
#include "base/system/DirectoryWatcher.h"
#include "core/audiofiles/IOriginalsAnalyzer.h"
#include "core/repository/tasks/BackgroundTaskMgr.h"
#include "core/services/IServiceBase.h"

class CNotifyItemBase;

class OriginalsAnalyzer : public IOriginalsAnalyzer, public IServiceBase
{
public:
    // Class id, low four bits cleared, of the one plug-in whose originals folder is analysed.
    static constexpr std::uint32_t k_uAnalysedPluginClassId = 0x00B70000;
    static constexpr std::uint32_t k_uWatcherTimerMs = 2000;
    static constexpr std::uint32_t k_uWatcherIgnoreMs = 1500;

    // Listens to "OriginalsWatcher" (when a notification manager exists); nothing runs yet.
    OriginalsAnalyzer();
    // Stops listening and the watcher; the worker is joined before the queued tasks are
    // destroyed unrun.
    virtual ~OriginalsAnalyzer();
    OriginalsAnalyzer(const OriginalsAnalyzer&) = delete;
    OriginalsAnalyzer& operator=(const OriginalsAnalyzer&) = delete;

    // Listens to "UserPrefNotification" and "Project". Always true.
    bool Init() override;
    // Stops listening to both. Always true.
    bool Term() override;
    void Destroy() override { delete this; }

    void Resume() override;
    void Suspend() override;

    // Whether the analysis runs for a loaded project.
    bool IsStarted() const { return m_bStarted; }
    // Whether the originals folder is watched.
    bool IsWatching() const { return m_watcher.IsAlive(); }

    // The name of the registered plug-in whose originals are analysed; empty without one.
    static CStdStr<wchar_t> AnalysedPluginName();

    // The watcher's report (on its thread, or a test's): queues an analysis of each changed original of a
    // known extension outside other plug-ins' folders and posts them to the main thread, where
    // their users are told.
    void OnOriginalFilesChanged(DirectoryWatcher::ChangeSet* in_pChanges);

private:
    // Starts the worker with the walk over the originals and the watcher; nothing when started
    // or when the preference is off.
    void Start();
    // Stops the worker (waiting at most 5000 ms; one still running is joined before the next
    // start or the analyzer's end) and the watcher.
    void Stop();

    void OnProjectNotification(CNotifyItemBase* in_pItem);
    void OnUserPrefNotification(CNotifyItemBase* in_pItem);
    void OnOriginalsWatcherNotification(CNotifyItemBase* in_pItem);

    // Declared first: destroyed last, after the watcher whose callback queues into it.
    BackgroundTaskMgr m_taskMgr;
    DirectoryWatcher m_watcher{k_uWatcherTimerMs, k_uWatcherIgnoreMs};
    BackgroundTaskMgr* m_pTaskMgr = &m_taskMgr;
    // Set by Start before the worker and the watcher run, read by them.
    CStdStr<wchar_t> m_originals;
    CStdStr<wchar_t> m_pluginName;
    bool m_bStarted = false;
    bool m_bListening = false;
    bool m_bWatcherHandler = false;
};

// The preference that turns the analyzer on and off ("General", "EnableBackgroundProcessing",
// true by default), as the preferences dialog reads and writes it.
namespace OriginalsAnalyzerPreferences
{
// True without a user-preference service.
bool GetIsBackgroundProcssing();
// Nothing without a user-preference service. The write's announcement starts or stops the
// analyzer.
void SetIsBackgroundProcssing(bool in_bEnabled);
} // namespace OriginalsAnalyzerPreferences
