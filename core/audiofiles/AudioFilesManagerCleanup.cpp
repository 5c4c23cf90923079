// The audio files service as the converted-media clean-ups see it: folders, sources, owners and
// platforms of the open project, and the three clean-up operations.
#include "core/audiofiles/AudioFilesManager.h"

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/Platforms.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/IDataManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/notify/NotifyData.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/plugins/ConversionPluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
// A plug-in's media are named by its class id; its low 4 bits do not tell plug-ins apart.
bool SameOwner(std::uint32_t in_language, std::uint32_t in_owner, ZObjectType in_mediaType)
{
    if (in_mediaType == ZObjectType_None)
        return in_language == in_owner;
    return (in_language & ~0xFu) == (in_owner & ~0xFu);
}
} // namespace

CStdStr<wchar_t> AudioFilesManager::GetCacheFolder(std::uint32_t in_owner, const GUID& in_platform)
{
    return AudioFilesFinder::GetPath(in_owner, in_platform, false);
}

CStdStr<wchar_t> AudioFilesManager::GetOriginalsFolder(std::uint32_t in_owner)
{
    return AudioFilesFinder::GetOriginalPath(in_owner);
}

void AudioFilesManager::GetSources(std::uint32_t in_owner, const GUID& in_platform, ZObjectType in_mediaType,
                                   std::vector<ConvertedMediaCleanup::SourceFiles>& out_sources)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    const std::vector<ZObjectType> types = in_mediaType == ZObjectType_None
                                               ? std::vector<ZObjectType>{ZObjectType_AudioFileSource,
                                                                          ZObjectType_MidiFileSource}
                                               : std::vector<ZObjectType>{in_mediaType};
    for (ZObjectType type : types)
        pRepository->ForEachObjectOfType(type, [&](IZObject* in_pObject) {
            const auto* pFile = dynamic_cast<const IManagedFile*>(in_pObject);
            if (!pFile || !SameOwner(pFile->GetLanguage(), in_owner, in_mediaType))
                return;
            ConvertedMediaCleanup::SourceFiles files;
            files.convertedPath = pFile->GetConvertedFilePath(in_platform, AudioFilesFinder::AudioFileType_Converted,
                                                              IManagedFile::ConvertedFilePath_Full);
            const ConversionPluginInfo* pPlugin =
                PluginMgr::m_pInstance
                    ? PluginMgr::m_pInstance->GetConversionPluginInfo(pFile->GetConversionPluginId(in_platform))
                    : nullptr;
            if (pPlugin && pPlugin->GeneratesDecodedFile())
                files.decodedPath = pFile->GetConvertedFilePath(
                    in_platform, AudioFilesFinder::AudioFileType_ConversionOutput, IManagedFile::ConvertedFilePath_Full);
            files.originalRelativePath = pFile->GetStoredPath();
            out_sources.push_back(std::move(files));
        });
}

void AudioFilesManager::SaveDirtyConsistencyFiles()
{
    m_consistencyFiles.SaveDirtyFiles(nullptr);
}

void AudioFilesManager::NotifyCacheChanged()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData payload(NotifyHelper::rosCacheChanged);
        pNotify->Notify(NotifyHelper::rosProject, &payload);
    }
}

std::vector<std::uint32_t> AudioFilesManager::GetLanguageIds()
{
    std::vector<std::uint32_t> ids;
    if (const IZProject* pProject = ProjectManager::m_pInstance ? ProjectManager::m_pInstance->GetProject() : nullptr)
        pProject->GetLanguageIDs(ids);
    return ids;
}

std::vector<GUID> AudioFilesManager::GetPlatforms()
{
    return Platforms::GetPlatformList();
}

std::vector<ConvertedMediaCleanup::MediaPlugin> AudioFilesManager::GetMediaPlugins()
{
    std::vector<ConvertedMediaCleanup::MediaPlugin> plugins;
    if (!PluginMgr::m_pInstance)
        return plugins;
    std::vector<std::pair<std::uint32_t, ZObjectType>> withData;
    PluginMgr::m_pInstance->GetPluginWithDataList(withData, PluginMgr::Guid{});
    for (const auto& [classId, mediaType] : withData)
    {
        const PluginInfo* pInfo = PluginMgr::m_pInstance->GetPluginInfo(classId);
        plugins.push_back({classId, mediaType, pInfo ? pInfo->Name() : CStdStr<wchar_t>()});
    }
    return plugins;
}

void AudioFilesManager::RemoveUnusedFiles(ConvertedMediaCleanup::IDoubleProgress* in_pProgress)
{
    ConvertedMediaCleanup::RemoveUnusedConvertedMedia(*this, in_pProgress);
}

void AudioFilesManager::RemoveUnusedPluginMediaFiles()
{
    ConvertedMediaCleanup::RemoveUnusedPluginMedia(*this);
}

void AudioFilesManager::DeleteAllConvertedFiles(bool in_bCurrentPlatformOnly, bool in_bCurrentLanguageOnly,
                                                ConvertedMediaCleanup::IDoubleProgress* in_pProgress)
{
    const ProjectManager* pProjects = ProjectManager::m_pInstance;
    std::vector<GUID> platforms;
    if (in_bCurrentPlatformOnly)
        platforms.push_back(pProjects ? pProjects->CurrentPlatformGUID() : GUID{});
    else
    {
        platforms = GetPlatforms();
        const GUID playback = Platforms::GetPlatformID(L"ZorrinAuthoringPlayback");
        if (playback != GUID{})
            platforms.push_back(playback);
    }
    std::vector<std::uint32_t> owners;
    if (in_bCurrentLanguageOnly)
        owners.push_back(pProjects ? pProjects->CurrentLanguageID() : 0);
    else
        owners = GetLanguageIds();
    owners.push_back(ConvertedMediaCleanup::k_uSfxLanguageId);
    for (const ConvertedMediaCleanup::MediaPlugin& plugin : GetMediaPlugins())
        owners.push_back(plugin.classId);
    ConvertedMediaCleanup::DeleteConvertedMedia(*this, platforms, owners, in_pProgress);
}
