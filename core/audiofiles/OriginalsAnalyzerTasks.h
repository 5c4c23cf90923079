#pragma once
// The background tasks of the originals analyzer: the walk over the originals that queues an
// analysis for each WAV or AMB file whose analysis data is not current, and the analysis of one
// file.
#include <atomic>

#include "base/strings/StdStr.h"
#include "core/repository/tasks/IBackgroundTask.h"

class BackgroundTaskMgr;

class OriginalsAnalyzerCollectorTask final : public IBackgroundTask
{
public:
    // in_pTaskMgr receives the analysis tasks and outlives the task. in_originals is the
    // originals folder (ending with the separator); in_pluginName names the one plug-in folder
    // walked besides SFX and Voices (empty: none).
    OriginalsAnalyzerCollectorTask(BackgroundTaskMgr* in_pTaskMgr, const CStdStr<wchar_t>& in_originals,
                                   const CStdStr<wchar_t>& in_pluginName);

    // Walks the folders, stopping between entries as soon as *in_pCancel is set.
    void Execute(const std::atomic<bool>* in_pCancel) override;
    bool GetStatusText(CStdStr<wchar_t>& out_text) override;
    void Destroy() override { delete this; }

private:
    ~OriginalsAnalyzerCollectorTask() = default;
    void CollectFolder(const CStdStr<wchar_t>& in_folder, const std::atomic<bool>* in_pCancel);

    BackgroundTaskMgr* m_pTaskMgr;
    CStdStr<wchar_t> m_originals;
    CStdStr<wchar_t> m_pluginName;
};

class OriginalsAnalyzerTask final : public IBackgroundTask
{
public:
    explicit OriginalsAnalyzerTask(const CStdStr<wchar_t>& in_path) : m_path(in_path) {}

    // Computes and stores every analysis of the file; nothing once *in_pCancel is set (an
    // analysis that has begun runs to its end).
    void Execute(const std::atomic<bool>* in_pCancel) override;
    bool GetStatusText(CStdStr<wchar_t>& out_text) override;
    void Destroy() override { delete this; }

    const CStdStr<wchar_t>& GetPath() const { return m_path; }

private:
    ~OriginalsAnalyzerTask() = default;

    CStdStr<wchar_t> m_path;
};

// Whether the analysis data of an original is missing or was not stamped with the original's
// last-write time.
bool OriginalNeedsAnalysis(const CStdStr<wchar_t>& in_path);
