#include "core/audiofiles/CacheConsistencyFiles.h"

#include <cstring>
#include <limits>

#include "base/IProgress.h"
#include "base/data/FNVHash.h"
#include "base/fs/File.h"
#include "base/fs/Path.h"
#include "base/fs/SafeFileWriter.h"
#include "base/strings/DisplayText.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/project/ProjectManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/notify/NotifyData.h"
#include "core/services/ISoundBankInfoCache.h"
#include "core/services/notifications/NotifyChannels.h"

const CStdStr<wchar_t> CacheConsistencyFiles::s_csFileName(L"Zorrin.dat");

namespace
{
constexpr std::size_t kConsistencyRecordHead = 32; // hash, info, validity, size, count
constexpr std::size_t kConsistencyPairSize = 8;

const CStdStr<wchar_t>& ConsistencyRoot(std::size_t in_index)
{
    static const CStdStr<wchar_t> s_none;
    return ProjectManager::m_pInstance ? ProjectManager::m_pInstance->m_rootFolders[in_index] : s_none;
}

// A root folder without its final separator, as the walks and the watcher take it.
CStdStr<wchar_t> ConsistencyRootFolder(std::size_t in_index)
{
    const CStdStr<wchar_t>& root = ConsistencyRoot(in_index);
    if (root.empty())
        return {};
    return za::Path(root).RemoveTrailingSeparator().GetFullPath();
}

void PutLE32(std::vector<std::uint8_t>& io_bytes, std::uint32_t in_value)
{
    for (int shift = 0; shift < 32; shift += 8)
        io_bytes.push_back(static_cast<std::uint8_t>(in_value >> shift));
}

void PutLE64(std::vector<std::uint8_t>& io_bytes, std::uint64_t in_value)
{
    for (int shift = 0; shift < 64; shift += 8)
        io_bytes.push_back(static_cast<std::uint8_t>(in_value >> shift));
}

std::uint32_t GetLE32(const std::uint8_t* in_p)
{
    return std::uint32_t(in_p[0]) | std::uint32_t(in_p[1]) << 8 | std::uint32_t(in_p[2]) << 16 |
           std::uint32_t(in_p[3]) << 24;
}

std::uint64_t GetLE64(const std::uint8_t* in_p)
{
    return std::uint64_t(GetLE32(in_p)) | std::uint64_t(GetLE32(in_p + 4)) << 32;
}

bool ReadWholeFile(const CStdStr<wchar_t>& in_path, std::vector<std::uint8_t>& out_bytes)
{
    za::File file;
    if (file.Open(za::Path(in_path), DvOpenMode_Read, 0) != DV_Success)
        return false;
    std::uint8_t chunk[65536];
    for (;;)
    {
        std::uint32_t read = 0;
        if (!file.Read(chunk, sizeof(chunk), read) || read == 0)
            break;
        out_bytes.insert(out_bytes.end(), chunk, chunk + read);
    }
    return true;
}

bool HasExtensionIn(za::BasicStringView<wchar_t> in_name, const AudioFilesManager::ExtensionSet& in_extensions)
{
    const std::wstring_view name(in_name);
    const std::size_t dot = name.rfind(L'.');
    return dot != std::wstring_view::npos && in_extensions.count(CStdStr<wchar_t>(std::wstring(name.substr(dot)))) != 0;
}

void GatherInto(const CStdStr<wchar_t>& in_root, std::map<std::uint64_t, za::FileInfo>& io_info,
                const za::FileNameFilter& in_filter)
{
    if (in_root.empty())
        return;
    za::GetFilesInfo(
        in_root,
        [&](const CStdStr<wchar_t>& in_path, const za::FileInfo& in_fileInfo) {
            io_info.emplace(CacheConsistencyFiles::PathHash(in_path), in_fileInfo);
        },
        in_filter);
}
} // namespace

CacheConsistencyFiles::CacheConsistencyFiles(AudioFilesFinder& io_finder)
    : m_watcher(DirectoryWatcher::kDefaultTimerExpiry, DirectoryWatcher::kDefaultIgnoreExpiry), m_finder(io_finder)
{
    m_watcher.SetCallback(DirectoryWatcher::Callback(this, &CacheConsistencyFiles::OnWatchedFolderChanged));
}

CacheConsistencyFiles::~CacheConsistencyFiles()
{
    m_watcher.Stop();
}

std::uint64_t CacheConsistencyFiles::PathHash(za::BasicStringView<wchar_t> in_text)
{
    std::uint64_t hash = 0;
    for (wchar_t unit : in_text)
    {
        std::uint64_t value = static_cast<std::uint32_t>(unit) & 0xFFFFu;
        if (value >= 'A' && value <= 'Z')
            value += 'a' - 'A';
        hash = hash * 33 + value;
    }
    return hash;
}

void CacheConsistencyFiles::SplitPath(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_folder,
                                      CStdStr<wchar_t>& out_name)
{
    std::size_t separator = CStdStr<wchar_t>::npos;
    for (std::size_t i = in_path.size(); i-- > 1;)
        if (in_path[i] == L'\\')
        {
            separator = i;
            break;
        }
    if (separator == CStdStr<wchar_t>::npos)
    {
        out_folder.clear();
        out_name = in_path;
        return;
    }
    out_folder = in_path.substr(0, separator + 1);
    out_name = in_path.substr(separator + 1);
}

std::uint32_t CacheConsistencyFiles::ValidityHash(std::uint32_t in_conversionHash, std::int64_t in_lastWriteTime,
                                                  std::uint64_t in_size)
{
    std::vector<std::uint8_t> bytes;
    PutLE64(bytes, static_cast<std::uint64_t>(in_lastWriteTime));
    PutLE64(bytes, in_size);
    DV::FNVHash<DV::Hash32> hash(in_conversionHash);
    hash.Compute(bytes.data(), bytes.size());
    return hash.Get();
}

CacheConsistencyFiles::RecordMap& CacheConsistencyFiles::GetFolderRecords(const CStdStr<wchar_t>& in_folder)
{
    std::lock_guard<Lock> lock(m_lock);
    const auto [it, bNew] = m_folders.try_emplace(PathHash(in_folder));
    // A folder part is a full path; without one there is no file of its own to read.
    if (bNew && !in_folder.empty())
        LoadFile(in_folder + s_csFileName, it->second);
    return it->second;
}

CacheConsistencyFiles::FileRecord* CacheConsistencyFiles::FindRecord(const CStdStr<wchar_t>& in_path)
{
    std::lock_guard<Lock> lock(m_lock);
    CStdStr<wchar_t> folder, name;
    SplitPath(in_path, folder, name);
    RecordMap& records = GetFolderRecords(folder);
    const auto it = records.find(PathHash(name));
    return it == records.end() ? nullptr : &it->second;
}

CacheConsistencyFiles::FileRecord& CacheConsistencyFiles::GetOrCreateRecord(RecordMap& io_records,
                                                                            const CStdStr<wchar_t>& in_name)
{
    return io_records[PathHash(in_name)];
}

void CacheConsistencyFiles::MarkDirty(const CStdStr<wchar_t>& in_folder)
{
    m_dirtyFolders.insert(in_folder);
}

bool CacheConsistencyFiles::RemoveRecord(const CStdStr<wchar_t>& in_path)
{
    std::lock_guard<Lock> lock(m_lock);
    CStdStr<wchar_t> folder, name;
    SplitPath(in_path, folder, name);
    if (GetFolderRecords(folder).erase(PathHash(name)) == 0)
        return false;
    MarkDirty(folder);
    return true;
}

void CacheConsistencyFiles::SetRecord(const CStdStr<wchar_t>& in_path, const za::Plugin::ConvertedFileInfo& in_info,
                                      std::uint64_t in_originalSize, std::int64_t in_originalModificationTime,
                                      std::uint32_t in_conversionHash)
{
    std::lock_guard<Lock> lock(m_lock);
    CStdStr<wchar_t> folder, name;
    SplitPath(in_path, folder, name);
    FileRecord& record = GetOrCreateRecord(GetFolderRecords(folder), name);
    const std::uint32_t validity = ValidityHash(in_conversionHash, in_originalModificationTime, in_originalSize);
    if (validity == record.m_uValidityHash && in_info == record.m_info)
        return;
    record.m_uValidityHash = validity;
    record.m_info = in_info;
    record.m_uFileSize = static_cast<std::uint32_t>(za::Path(in_path).GetFileSize());
    record.m_prefetch.clear();
    MarkDirty(folder);
}

void CacheConsistencyFiles::AddPrefetchEntry(const CStdStr<wchar_t>& in_path, std::uint32_t in_length,
                                             std::uint32_t in_size)
{
    std::lock_guard<Lock> lock(m_lock);
    CStdStr<wchar_t> folder, name;
    SplitPath(in_path, folder, name);
    FileRecord& record = GetOrCreateRecord(GetFolderRecords(folder), name);
    for (const PrefetchEntry& entry : record.m_prefetch)
        if (entry.m_uLength == in_length)
            return;
    record.m_prefetch.push_back({in_length, in_size});
    MarkDirty(folder);
}

std::uint32_t CacheConsistencyFiles::GetConvertedFileHash(const CStdStr<wchar_t>& in_path)
{
    std::lock_guard<Lock> lock(m_lock);
    const FileRecord* pRecord = FindRecord(in_path);
    if (!pRecord)
        return 0;
    const std::uint8_t version[4] = {static_cast<std::uint8_t>(k_uVersion), 0, 0, 0};
    DV::FNVHash<DV::Hash32> hash(pRecord->m_uValidityHash);
    hash.Compute(version, sizeof(version));
    return hash.Get();
}

za::FileInfo CacheConsistencyFiles::GetDiskInfo(const std::map<std::uint64_t, za::FileInfo>& in_gathered,
                                                za::BasicStringView<wchar_t> in_path)
{
    {
        std::lock_guard<Lock> lock(m_lock);
        const auto it = in_gathered.find(PathHash(in_path));
        if (it != in_gathered.end())
            return it->second;
    }
    return za::GetFileInfo(CStdStr<wchar_t>(std::wstring(std::wstring_view(in_path))));
}

za::FileInfo CacheConsistencyFiles::GetOriginalDiskInfo(za::BasicStringView<wchar_t> in_path)
{
    return GetDiskInfo(m_originalInfo, in_path);
}

za::FileInfo CacheConsistencyFiles::GetConvertedDiskInfo(za::BasicStringView<wchar_t> in_path)
{
    return GetDiskInfo(m_convertedInfo, in_path);
}

void CacheConsistencyFiles::GatherFileInfo()
{
    {
        std::lock_guard<Lock> lock(m_lock);
        m_originalInfo.clear();
        GatherInto(ConsistencyRootFolder(0), m_originalInfo, [](za::BasicStringView<wchar_t> in_name) {
            return HasExtensionIn(in_name, AudioFilesManager::s_csOriginalFileExts);
        });
    }
    {
        std::lock_guard<Lock> lock(m_lock);
        m_convertedInfo.clear();
        GatherInto(ConsistencyRootFolder(1), m_convertedInfo, [](za::BasicStringView<wchar_t> in_name) {
            const std::wstring_view name(in_name);
            const std::size_t dot = name.rfind(L'.');
            return dot != std::wstring_view::npos && (name.substr(dot) == L".zem" || name.substr(dot) == L".zmid");
        });
    }
    // Outside the lock: restarting the watcher waits for its thread, whose callback takes the lock.
    StartWatching();
}

void CacheConsistencyFiles::ClearFileInfo()
{
    std::lock_guard<Lock> lock(m_lock);
    m_originalInfo.clear();
    m_convertedInfo.clear();
}

void CacheConsistencyFiles::LoadFile(const CStdStr<wchar_t>& in_filePath, RecordMap& io_records)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(in_filePath, bytes) || bytes.size() < 4 || GetLE32(bytes.data()) != k_uVersion)
        return;
    std::lock_guard<Lock> lock(m_lock);
    std::size_t at = 4;
    while (bytes.size() - at >= kConsistencyRecordHead)
    {
        const std::uint8_t* p = bytes.data() + at;
        const std::uint32_t count = GetLE32(p + 28);
        // A count that the rest of the file cannot hold is a record cut short (or damaged).
        if (count > (bytes.size() - at - kConsistencyRecordHead) / kConsistencyPairSize)
            break;
        FileRecord& record = io_records[GetLE64(p)];
        record.m_info.m_uSampleRate = GetLE32(p + 8);
        record.m_info.m_channelConfig = DvChannelConfig(GetLE32(p + 12));
        record.m_info.m_uEmbeddedSize = GetLE32(p + 16);
        record.m_uValidityHash = GetLE32(p + 20);
        record.m_uFileSize = GetLE32(p + 24);
        record.m_prefetch.reserve(record.m_prefetch.size() + count);
        for (std::uint32_t i = 0; i < count; ++i)
        {
            const std::uint8_t* pPair = p + kConsistencyRecordHead + i * kConsistencyPairSize;
            record.m_prefetch.push_back({GetLE32(pPair), GetLE32(pPair + 4)});
        }
        at += kConsistencyRecordHead + count * kConsistencyPairSize;
    }
}

bool CacheConsistencyFiles::WriteFile(const CStdStr<wchar_t>& in_folder, const RecordMap& in_records)
{
    std::vector<std::uint8_t> bytes;
    {
        std::lock_guard<Lock> lock(m_lock);
        PutLE32(bytes, k_uVersion);
        for (const auto& [hash, record] : in_records)
        {
            PutLE64(bytes, hash);
            PutLE32(bytes, record.m_info.m_uSampleRate);
            PutLE32(bytes, record.m_info.m_channelConfig.Serialize());
            PutLE32(bytes, record.m_info.m_uEmbeddedSize);
            PutLE32(bytes, record.m_uValidityHash);
            PutLE32(bytes, record.m_uFileSize);
            PutLE32(bytes, static_cast<std::uint32_t>(record.m_prefetch.size()));
            for (const PrefetchEntry& entry : record.m_prefetch)
            {
                PutLE32(bytes, entry.m_uLength);
                PutLE32(bytes, entry.m_uSize);
            }
        }
    }
    // The hidden attribute of the original system has no counterpart here.
    za::SafeFileWriter writer;
    if (!writer.Open(za::Path(in_folder + s_csFileName)))
        return false;
    return writer.Write(bytes.data(), bytes.size()) && writer.Commit();
}

void CacheConsistencyFiles::LoadAll()
{
    const CStdStr<wchar_t> root = ConsistencyRootFolder(1);
    if (root.empty())
        return;
    std::vector<CStdStr<wchar_t>> files;
    za::GetFilesInfo(
        root, [&](const CStdStr<wchar_t>& in_path, const za::FileInfo&) { files.push_back(in_path); },
        [](za::BasicStringView<wchar_t> in_name) { return std::wstring_view(in_name) == L"Zorrin.dat"; });
    std::lock_guard<Lock> lock(m_lock);
    for (const CStdStr<wchar_t>& file : files)
    {
        CStdStr<wchar_t> folder, name;
        SplitPath(file, folder, name);
        LoadFile(file, m_folders[PathHash(folder)]);
    }
}

bool CacheConsistencyFiles::SaveDirtyFiles(IProgress* in_pProgress)
{
    std::lock_guard<Lock> lock(m_lock);
    if (m_bSavingDisabled)
        return false;
    if (m_dirtyFolders.empty())
        return true;
    if (in_pProgress)
    {
        in_pProgress->SetRange(0, static_cast<std::uint32_t>(m_dirtyFolders.size()));
        in_pProgress->NotifyProgress(0);
    }
    bool bResult = true;
    std::uint32_t position = 0;
    for (const CStdStr<wchar_t>& folder : m_dirtyFolders)
    {
        if (!WriteFile(folder, m_folders[PathHash(folder)]))
        {
            if (in_pProgress)
                in_pProgress->ErrorMessage(StringHelp::Localize(L"Could not save consistency file.").c_str(), 1);
            bResult = false;
        }
        if (in_pProgress)
            in_pProgress->NotifyProgress(++position);
    }
    m_dirtyFolders.clear();
    return bResult;
}

void CacheConsistencyFiles::Reset()
{
    std::lock_guard<Lock> lock(m_lock);
    m_folders.clear();
    m_originalInfo.clear();
    m_convertedInfo.clear();
}

void CacheConsistencyFiles::SetSavingDisabled(bool in_bDisabled)
{
    std::lock_guard<Lock> lock(m_lock);
    m_bSavingDisabled = in_bDisabled;
}

CacheConsistencyFiles::DirtyFolders CacheConsistencyFiles::GetDirtyFolders()
{
    std::lock_guard<Lock> lock(m_lock);
    return m_dirtyFolders;
}

void CacheConsistencyFiles::StartWatching()
{
    const CStdStr<wchar_t> root = ConsistencyRootFolder(1);
    if (root.empty())
        return;
    {
        std::lock_guard<Lock> lock(m_lock);
        if (m_watcher.IsAlive() && m_watchedFolder == root)
            return;
    }
    // Never under the lock: stopping waits for the watcher's thread, whose callback takes it.
    m_watcher.Stop();
    m_finder.CreateCacheStructureForProject();
    {
        std::lock_guard<Lock> lock(m_lock);
        m_watchedFolder = root;
    }
    m_watcher.StartSync(root, false, 0);
}

void CacheConsistencyFiles::StopWatching()
{
    m_watcher.Stop();
}

void CacheConsistencyFiles::OnWatchedFolderChanged(DirectoryWatcher::ChangeSet* in_pChanges)
{
    if (!in_pChanges)
        return;
    for (const CStdStr<wchar_t>& path : *in_pChanges)
    {
        bool bCacheGone = false;
        {
            std::lock_guard<Lock> lock(m_lock);
            if (!m_watchedFolder.empty() && path == m_watchedFolder && !za::Path(path).DirectoryExists())
            {
                m_folders.clear();
                m_originalInfo.clear();
                m_convertedInfo.clear();
                bCacheGone = true;
            }
        }
        if (bCacheGone)
        {
            if (ISoundBankInfoCache* pBankInfo = ISoundBankInfoCache::s_Instance)
                pBankInfo->ClearTables();
            if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
            {
                if (pNotify->IsOnMainThread())
                {
                    NotifyData payload(NotifyHelper::rosCacheChanged);
                    pNotify->Notify(NotifyHelper::rosProject, &payload);
                }
                else
                    pNotify->PostDeferred(NotifyHelper::rosProject, new NotifyData(NotifyHelper::rosCacheChanged), 0,
                                          false);
            }
        }
        if (za::Path(path).GetFileExtension() == L".dat")
            if (ISoundBankInfoCache* pBankInfo = ISoundBankInfoCache::s_Instance)
                pBankInfo->OnCacheFolderChanged(path);
    }
}
