#include "core/audiofiles/OriginalsAnalyzerTasks.h"

#include "base/fs/FolderSearch.h"
#include "base/fs/Path.h"
#include "base/strings/DisplayText.h"
#include "base/strings/AsciiCase.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/repository/tasks/BackgroundTaskMgr.h"
#include "platform/soundengine/WavAnalysisEngine.h"

OriginalsAnalyzerCollectorTask::OriginalsAnalyzerCollectorTask(BackgroundTaskMgr* in_pTaskMgr,
                                                               const CStdStr<wchar_t>& in_originals,
                                                               const CStdStr<wchar_t>& in_pluginName)
    : m_pTaskMgr(in_pTaskMgr), m_originals(in_originals), m_pluginName(in_pluginName)
{
}

void OriginalsAnalyzerCollectorTask::Execute(const std::atomic<bool>* in_pCancel)
{
    CollectFolder(m_originals + AudioFilesFinder::s_csSFX, in_pCancel);
    CollectFolder(m_originals + AudioFilesFinder::s_csVoices, in_pCancel);
    if (!m_pluginName.empty())
        CollectFolder(m_originals + AudioFilesFinder::s_csPlugInFolder + m_pluginName, in_pCancel);
}

void OriginalsAnalyzerCollectorTask::CollectFolder(const CStdStr<wchar_t>& in_folder,
                                                   const std::atomic<bool>* in_pCancel)
{
    za::FindData data;
    const CStdStr<wchar_t> pattern = in_folder + L"\\*";
    std::unique_ptr<za::FolderSearch> pSearch = za::FolderSearch::Start(pattern.c_str(), data);
    if (!pSearch)
        return;
    do
    {
        if (in_pCancel && *in_pCancel)
            return;
        if (data.name == L"." || data.name == L"..")
            continue;
        const CStdStr<wchar_t> path = in_folder + L"\\" + data.name;
        if (data.uAttributes & za::kFileAttributeDirectory)
        {
            CollectFolder(path, in_pCancel);
            continue;
        }
        const CStdStr<wchar_t> ext = za::Path(path).GetFileExtension();
        if (!za::EqualsNoAsciiCase<wchar_t>(ext, AudioFilesManager::s_csOriginalFileExtAmb) &&
            !za::EqualsNoAsciiCase<wchar_t>(ext, AudioFilesManager::s_csOriginalFileExtWav))
            continue;
        if (OriginalNeedsAnalysis(path))
            m_pTaskMgr->AddTask(new OriginalsAnalyzerTask(path));
    } while (pSearch->Next(data));
}

bool OriginalsAnalyzerCollectorTask::GetStatusText(CStdStr<wchar_t>& out_text)
{
    out_text = StringHelp::Localize(L"Initializing original analysis...");
    return true;
}

void OriginalsAnalyzerTask::Execute(const std::atomic<bool>* in_pCancel)
{
    if (in_pCancel && *in_pCancel)
        return;
    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_All);
    engine.SetSource(m_path, false);
    engine.ForceGenerateData();
}

bool OriginalsAnalyzerTask::GetStatusText(CStdStr<wchar_t>& out_text)
{
    static const CStdStr<wchar_t> s_text = StringHelp::Localize(L"Analyzing original files...");
    out_text = s_text;
    return true;
}

bool OriginalNeedsAnalysis(const CStdStr<wchar_t>& in_path)
{
    const za::Path dataFile(WavAnalysisEngine::BuildDataFileName(in_path));
    return dataFile.GetLastWriteTime() != za::Path(in_path).GetLastWriteTime();
}
