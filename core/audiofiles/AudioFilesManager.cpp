#include "core/audiofiles/AudioFilesManager.h"

#include <cstring>

#include "base/IProgress.h"
#include "base/data/FNVHash.h"
#include "base/data/Variant.h"
#include "base/fs/FileNameConstants.h"
#include "base/fs/Path.h"
#include "core/audiofiles/ConversionHelpers.h"
#include "core/audiofiles/IAFMUIHandler.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/services/UIHandlerService.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/plugins/ConversionPluginInfo.h"
#include "core/services/plugins/PluginMgr.h"
#include "pluginloader/conversion/IPluginConversionBridge.h"

const CStdStr<wchar_t> AudioFilesManager::s_csOriginalFileExtAmb(L".amb");
const CStdStr<wchar_t> AudioFilesManager::s_csOriginalFileExtCaf(L".caf");
const CStdStr<wchar_t> AudioFilesManager::s_csOriginalFileExtWav(L".wav");
const CStdStr<wchar_t> AudioFilesManager::s_csOriginalFileExtMidi(L".mid");
const AudioFilesManager::ExtensionSet AudioFilesManager::s_csOriginalFileExts{L".amb", L".mid", L".wav"};

namespace
{
// The head of a conversion plug-in's prefetch answer: the data, then its size.
struct PrefetchAnswerHead
{
    void* m_pData;
    std::uint32_t m_uSize;
};

bool IsMissing(const za::FileInfo& in_info)
{
    return in_info.lastWriteTime == 0 && in_info.size == 0 && in_info.creationTime == 0 && in_info.lastAccessTime == 0;
}

CStdStr<wchar_t> AudioFilesPlatformName(const GUID& in_platform)
{
    return ProjectManager::m_pInstance ? ProjectManager::m_pInstance->GetPlatformName(in_platform)
                                       : CStdStr<wchar_t>();
}

const ConversionPluginInfo* ConversionPluginOf(const IManagedFile& in_file, const GUID& in_platform)
{
    return PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetConversionPluginInfo(in_file.GetConversionPluginId(in_platform))
                                  : nullptr;
}

// The plug-in's prefetch size for the converted file; 0 when it cannot tell.
std::uint32_t AskPrefetchSize(ConversionPluginInfo& io_plugin, const CStdStr<wchar_t>& in_convertedPath,
                              const GUID& in_platform, std::uint32_t in_prefetchLength)
{
    IPluginConversionBridge* pBridge = io_plugin.CreateConversionPlugin();
    if (!pBridge)
        return 0;
    const BasePlatformID basePlatform = Platforms::GetBasePlatformID(in_platform);
    std::uint32_t size = 0;
    void* pHandle = nullptr;
    if (pBridge->GetConvertedData(in_platform, basePlatform, in_convertedPath, in_prefetchLength, pHandle) && pHandle)
    {
        PrefetchAnswerHead head{};
        std::memcpy(&head, pHandle, sizeof(head));
        size = head.m_uSize;
        pBridge->ReleaseConvertedData(pHandle);
    }
    delete pBridge;
    return size;
}
} // namespace

AudioFilesManager::AudioFilesManager() : m_consistencyFiles(m_finder)
{
    m_pInstance = this;
    Publish();
}

AudioFilesManager::~AudioFilesManager()
{
    if (m_bListening || m_bInvalidationInstalled)
        Term();
    if (m_pInstance == this)
        m_pInstance = nullptr;
    m_consistencyFiles.StopWatching();
}

bool AudioFilesManager::Init()
{
    if (!m_pUIHandler && UIHandlerService::m_pInstance)
        UIHandlerService::m_pInstance->UpdateHandlers();
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && !m_bListening)
    {
        pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &AudioFilesManager::OnProjectNotification));
        m_bListening = true;
    }
    if (!m_bInvalidationInstalled)
    {
        m_pPreviousInvalidation = KernelSeam<IMediaIdInvalidation>::Install(&m_invalidation);
        m_bInvalidationInstalled = true;
    }
    m_sampleRates.Init();
    return true;
}

bool AudioFilesManager::Term()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && m_bListening)
        pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &AudioFilesManager::OnProjectNotification));
    m_bListening = false;
    if (m_bInvalidationInstalled)
    {
        // Answers installed after ours stay until their owner puts ours back.
        IMediaIdInvalidation* pCurrent = KernelSeam<IMediaIdInvalidation>::Install(m_pPreviousInvalidation);
        if (pCurrent != &m_invalidation)
            KernelSeam<IMediaIdInvalidation>::Install(pCurrent);
        m_bInvalidationInstalled = false;
    }
    m_sampleRates.Term();
    return true;
}

void AudioFilesManager::Destroy()
{
    delete this;
}

void AudioFilesManager::SetConsistencySavingDisabled(bool in_bDisabled)
{
    m_consistencyFiles.SetSavingDisabled(in_bDisabled);
}

bool AudioFilesManager::SaveConsistencyFiles(bool, IProgress* in_pProgress)
{
    return m_consistencyFiles.SaveDirtyFiles(in_pProgress);
}

void AudioFilesManager::ResetConsistencyFiles()
{
    m_consistencyFiles.Reset();
}

void AudioFilesManager::OnProjectNotification(CNotifyItemBase* in_pItem)
{
    const ROString name = in_pItem->GetName();
    if (name == NotifyHelper::rosLoaded)
    {
        m_consistencyFiles.LoadAll();
        if (m_bWatchCache)
            m_consistencyFiles.StartWatching();
        UpdateOkToSaveMediaIdFile();
        SetEnabled(true);
        InvalidateAllMediaIDs();
    }
    else if (name == NotifyHelper::rosPost_Close)
    {
        m_consistencyFiles.StopWatching();
        SetEnabled(false);
        Clear();
    }
}

// ---- Names ----

std::uint32_t AudioFilesManager::AdjustedConversionHash(const IManagedFile& in_file, const GUID& in_platform)
{
    std::uint32_t hash = 0;
    in_file.GetConversionHash(in_platform, hash);
    const IZObject* pOwner = in_file.GetOwner();
    AdjustConversionHash(pOwner ? pOwner->GetParent() : nullptr, in_platform, hash);
    return hash;
}

CStdStr<wchar_t> AudioFilesManager::GetConvertedFilePath(const IManagedFile* in_pFile, const GUID& in_platform,
                                                         AudioFilesFinder::AudioFileType in_fileType,
                                                         IManagedFile::ConvertedFilePathType in_pathType)
{
    if (!in_pFile)
        return {};
    const std::uint32_t languageId = in_pFile->GetLanguage();
    CStdStr<wchar_t> folder;
    if (in_pathType == IManagedFile::ConvertedFilePath_FromCacheRoot)
    {
        // Without a language part there is no folder of the language below the platform's.
        const CStdStr<wchar_t> relative = AudioFilesFinder::GetOriginalRelativePath(languageId);
        if (!relative.empty())
            folder = AudioFilesPlatformName(in_platform) + za::Path::GetNameSeparator() + relative;
    }
    else if (in_pathType == IManagedFile::ConvertedFilePath_FromPlatform)
        folder = AudioFilesFinder::GetOriginalRelativePath(languageId);
    else
        folder = AudioFilesFinder::GetPath(languageId, in_platform, false);
    if (folder.empty())
        return {};

    const std::uint32_t hash = AdjustedConversionHash(*in_pFile, in_platform);
    const CStdStr<wchar_t> name = in_pFile->GetStoredPath();
    const std::size_t dot = name.rfind(L'.');
    const CStdStr<wchar_t> base = dot == CStdStr<wchar_t>::npos ? name : CStdStr<wchar_t>(name.substr(0, dot));
    const CStdStr<wchar_t> extension = dot == CStdStr<wchar_t>::npos ? CStdStr<wchar_t>() : CStdStr<wchar_t>(name.substr(dot));

    CStdStr<wchar_t> converted = DVFileExtensions::k_csConvertedFile;
    if (in_fileType == AudioFilesFinder::AudioFileType_ConversionOutput)
    {
        const ConversionPluginInfo* pPlugin = ConversionPluginOf(*in_pFile, in_platform);
        if (pPlugin && pPlugin->GeneratesDecodedFile())
            converted = DVFileExtensions::k_csDecodedFile;
    }
    if (extension == s_csOriginalFileExtMidi)
        converted = L"zmid";

    CStdStr<wchar_t> path;
    path.Format(L"%s%s_%08X.%s", folder.c_str(), base.c_str(), hash, converted.c_str());
    return path;
}

std::uint32_t AudioFilesManager::SoundBankHashForFile(const IManagedFile* in_pFile, const GUID& in_platform)
{
    if (!in_pFile)
        return 0;
    const std::uint32_t seed = AdjustedConversionHash(*in_pFile, in_platform);
    const std::uint32_t value = GetConvertedFileHash(in_pFile->GetConvertedFilePath(
        in_platform, AudioFilesFinder::AudioFileType_Converted, IManagedFile::ConvertedFilePath_Full));
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    DV::FNVHash<DV::Hash32> hash(seed);
    hash.Compute(bytes, sizeof(bytes));
    return hash.Get();
}

std::uint32_t AudioFilesManager::GetConvertedFileHash(const CStdStr<wchar_t>& in_convertedPath)
{
    return m_consistencyFiles.GetConvertedFileHash(in_convertedPath);
}

std::uint32_t AudioFilesManager::GetConversionHashFromFileName(const CStdStr<wchar_t>& in_convertedPath)
{
    return ConversionHelpers::GetConversionHashFromFileName(in_convertedPath);
}

// ---- Validity ----

bool AudioFilesManager::IsOriginalFileValid(const IManagedFile* in_pFile)
{
    if (!in_pFile)
        return false;
    const CStdStr<wchar_t> path = in_pFile->GetOriginalFilePath();
    return !path.empty() && za::Path(path).Exists();
}

bool AudioFilesManager::IsConvertedFileValid(const IManagedFile* in_pFile, const GUID& in_platform)
{
    if (!in_pFile)
        return false;
    std::uint32_t hash = 0;
    in_pFile->GetConversionHash(in_platform, hash);
    return IsConvertedFileValid(in_pFile->GetOriginalFilePath(), hash,
                                in_pFile->GetConvertedFilePath(in_platform, AudioFilesFinder::AudioFileType_Converted,
                                                               IManagedFile::ConvertedFilePath_Full));
}

bool AudioFilesManager::IsConvertedFileValid(const CStdStr<wchar_t>& in_originalPath, std::uint32_t in_conversionHash,
                                             const CStdStr<wchar_t>& in_convertedPath)
{
    std::lock_guard<CacheConsistencyFiles::Lock> lock(m_consistencyFiles.GetLock());
    if (IsMissing(m_consistencyFiles.GetConvertedDiskInfo(in_convertedPath)))
        return false;
    const CacheConsistencyFiles::FileRecord* pRecord = m_consistencyFiles.FindRecord(in_convertedPath);
    if (!pRecord)
        return false;
    const za::FileInfo original = m_consistencyFiles.GetOriginalDiskInfo(in_originalPath);
    // Without its original a converted file is all there is: it stays usable.
    if (IsMissing(original))
        return true;
    return CacheConsistencyFiles::ValidityHash(in_conversionHash, original.lastWriteTime, original.size) ==
           pRecord->m_uValidityHash;
}

bool AudioFilesManager::IsConvertedFileValid(const za::FileInfo& in_originalInfo, std::uint32_t in_conversionHash,
                                             const CStdStr<wchar_t>& in_convertedPath)
{
    std::lock_guard<CacheConsistencyFiles::Lock> lock(m_consistencyFiles.GetLock());
    if (IsMissing(m_consistencyFiles.GetConvertedDiskInfo(in_convertedPath)))
        return false;
    const CacheConsistencyFiles::FileRecord* pRecord = m_consistencyFiles.FindRecord(in_convertedPath);
    return pRecord && CacheConsistencyFiles::ValidityHash(in_conversionHash, in_originalInfo.lastWriteTime,
                                                          in_originalInfo.size) == pRecord->m_uValidityHash;
}

bool AudioFilesManager::DoesOriginalFileExist(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_languageId)
{
    return za::Path(AudioFilesFinder::GetOriginalPath(in_languageId) + in_fileName).Exists();
}

za::FileInfo AudioFilesManager::GetOriginalFileInfo(za::BasicStringView<wchar_t> in_path)
{
    return m_consistencyFiles.GetOriginalDiskInfo(in_path);
}

// ---- Files ----

AudioFilesManager::AudioFileError AudioFilesManager::AddFile(const CStdStr<wchar_t>& in_sourcePath,
                                                             const CStdStr<wchar_t>& in_fileName,
                                                             std::uint32_t in_languageId, bool in_bSkipCopy,
                                                             IProgress* in_pProgress)
{
    if (in_bSkipCopy)
        return AudioFileError_None;
    // The name comes from outside (import lists, drops): it must not lead out of the language's folder.
    const CStdStr<wchar_t> folder = AudioFilesFinder::GetOriginalPath(in_languageId);
    const CStdStr<wchar_t> destination = za::Path::Combine({folder, in_fileName}).GetFullPath();
    if (AudioFilesFinder::GetOriginalRelativePath(in_languageId).empty() ||
        !WorkUnitHelpers::IsPathInsideFolder(folder, destination))
        return AudioFileError_InvalidLocation;
    if (in_pProgress)
        in_pProgress->SetCurrentOperationName(destination.c_str());

    const za::Path source(in_sourcePath);
    za::Path target(destination);
    if (!source.IsEquivalent(target) && !source.Copy(target, in_pProgress))
        return AudioFileError_CopyFailed;
    target.RemoveReadOnlyStatus();
    NotifyFileReplaced(in_fileName, in_languageId);
    return AudioFileError_None;
}

bool AudioFilesManager::RemoveFile(const CStdStr<wchar_t>& in_path)
{
    za::Path path(in_path);
    if (in_path.empty() || !path.Exists())
        return false;
    path.RemoveReadOnlyStatus();
    if (path.Remove(false))
    {
        m_consistencyFiles.RemoveRecord(in_path);
        return true;
    }
    if (m_pUIHandler)
        m_pUIHandler->OnFileDeletionFailed(in_path);
    return false;
}

void AudioFilesManager::NotifyFileReplaced(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_languageId)
{
    std::vector<IZObject*> users;
    if (!GetAudioFileUsage(in_fileName, in_languageId, users))
        return;
    for (IZObject* pUser : users)
    {
        if (auto* pFile = dynamic_cast<IManagedFile*>(pUser))
            pFile->OnFileChanged();
        // An object being loaded announces nothing yet.
        if ((pUser->GetStateFlags() & IPropertySet::State_Loading) == 0)
            ZObjNotify::FireObjectNotification(ZObjNotify::rosSourceFileChanged, pUser);
    }
    for (IZObject* pUser : users)
        pUser->Release();
}

// ---- Converted-file records ----

void AudioFilesManager::SetConvertedFileInfo(const CStdStr<wchar_t>& in_convertedPath,
                                             const za::Plugin::ConvertedFileInfo& in_info, std::uint64_t in_originalSize,
                                             std::int64_t in_originalModificationTime, std::uint32_t in_conversionHash)
{
    m_consistencyFiles.SetRecord(in_convertedPath, in_info, in_originalSize, in_originalModificationTime,
                                 in_conversionHash);
}

void AudioFilesManager::ClearConvertedFileInfo(const CStdStr<wchar_t>& in_convertedPath)
{
    m_consistencyFiles.RemoveRecord(in_convertedPath);
}

bool AudioFilesManager::GetConvertedFileInfo(const CStdStr<wchar_t>& in_convertedPath,
                                             za::Plugin::ConvertedFileInfo& out_info)
{
    std::lock_guard<CacheConsistencyFiles::Lock> lock(m_consistencyFiles.GetLock());
    const CacheConsistencyFiles::FileRecord* pRecord = m_consistencyFiles.FindRecord(in_convertedPath);
    if (!pRecord)
        return false;
    out_info = pRecord->m_info;
    return true;
}

std::uint32_t AudioFilesManager::GetConvertedFileSize(const CStdStr<wchar_t>& in_convertedPath,
                                                      std::uint32_t& out_dataSize)
{
    std::lock_guard<CacheConsistencyFiles::Lock> lock(m_consistencyFiles.GetLock());
    const CacheConsistencyFiles::FileRecord* pRecord = m_consistencyFiles.FindRecord(in_convertedPath);
    if (!pRecord)
    {
        out_dataSize = 0;
        return 0;
    }
    const std::uint32_t embedded = pRecord->m_info.m_uEmbeddedSize;
    out_dataSize = embedded == za::Plugin::ConvertedFileInfo::k_uSameAsFileSize ? pRecord->m_uFileSize : embedded;
    return pRecord->m_uFileSize;
}

std::uint32_t AudioFilesManager::GetPrefetchSize(const CStdStr<wchar_t>& in_convertedPath, IZObject* in_pSource,
                                                 const IManagedFile* in_pFile, const GUID& in_platform)
{
    static const ROString s_preFetchLength("PreFetchLength");
    std::int16_t length = 0;
    za::Variant value;
    if (in_pSource && in_pSource->GetValue(PropertyDescriptor(in_platform, s_preFetchLength), value) &&
        za::VariantChangeType(value, za::VT_I2))
        length = value.m_value.i2;
    return GetPrefetchSize(in_convertedPath, in_pFile, in_platform,
                           static_cast<std::uint32_t>(static_cast<std::int32_t>(length)));
}

std::uint32_t AudioFilesManager::GetPrefetchSize(const CStdStr<wchar_t>& in_convertedPath, const IManagedFile* in_pFile,
                                                 const GUID& in_platform, std::uint32_t in_prefetchLength)
{
    {
        std::lock_guard<CacheConsistencyFiles::Lock> lock(m_consistencyFiles.GetLock());
        if (const CacheConsistencyFiles::FileRecord* pRecord = m_consistencyFiles.FindRecord(in_convertedPath))
            for (const CacheConsistencyFiles::PrefetchEntry& entry : pRecord->m_prefetch)
                if (entry.m_uLength == in_prefetchLength)
                    return entry.m_uSize;
    }
    // The plug-in is asked without the lock: other conversion workers go on meanwhile.
    ConversionPluginInfo* pPlugin =
        in_pFile && PluginMgr::m_pInstance
            ? PluginMgr::m_pInstance->GetConversionPluginInfo(in_pFile->GetConversionPluginId(in_platform))
            : nullptr;
    if (!pPlugin)
        return 0;
    const std::uint32_t size = AskPrefetchSize(*pPlugin, in_convertedPath, in_platform, in_prefetchLength);
    if (size != 0)
        m_consistencyFiles.AddPrefetchEntry(in_convertedPath, in_prefetchLength, size);
    return size;
}

void AudioFilesManager::OnBeforeConvertFiles()
{
    m_consistencyFiles.GatherFileInfo();
}

void AudioFilesManager::OnAfterConvertFiles()
{
    m_consistencyFiles.ClearFileInfo();
}

void AudioFilesManager::SetUIHandler(IAFMUIHandler* in_pHandler)
{
    m_pUIHandler = in_pHandler;
    m_finder.SetUIHandler(in_pHandler);
}

// ---- Language folders ----

bool AudioFilesManager::AddLanguageFolder(const CStdStr<wchar_t>& in_name)
{
    return m_finder.AddLanguageFolder(in_name);
}

bool AudioFilesManager::RemoveLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_name)
{
    return m_finder.RemoveLanguageFolder(in_languageId, in_name);
}

bool AudioFilesManager::RenameLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_oldName,
                                             const CStdStr<wchar_t>& in_newName)
{
    return m_finder.RenameLanguageFolder(in_languageId, in_oldName, in_newName);
}
