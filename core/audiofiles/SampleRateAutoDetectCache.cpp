#include "core/audiofiles/SampleRateAutoDetectCache.h"

#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "base/analysis/FFTHelper.h"
#include "base/data/Variant.h"
#include "base/data/VariantOperations.h"
#include "base/fs/File.h"
#include "base/fs/FileHelp.h"
#include "base/fs/Path.h"
#include "base/fs/PathFind.h"
#include "base/fs/SafeFileWriter.h"
#include "base/strings/WideFormat.h"
#include "base/system/Sync.h"
#include "base/system/Thread.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/ExternalSourceHelpers.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/SoundBankSettings.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"
#include "core/services/constants/PropNames.h"
#include "core/services/log/LogCentralMessages.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
constexpr std::uint32_t k_uCleanupStackSize = 131072;
constexpr std::size_t k_uRecordSize = 8 + sizeof(SampleRateAutoDetectCache::DetectedSampleRate);

const LogCentralMessages::Definition s_sampleRateCacheNotSaved(
    ROString("AutoDetectedSampleRatesNotSaved"), ILogCentral::Error,
    L"The detected sample rates could not be saved to '{0}'.", ILogCentral::NoChannel, false);

void ReportCacheNotSaved(const CStdStr<wchar_t>& in_path)
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (!pLog)
        return;
    ILogCentral::Item* pItem =
        pLog->BeginItem(s_sampleRateCacheNotSaved.m_id, s_sampleRateCacheNotSaved.m_eSeverity, ILogCentral::General);
    if (!pItem)
        return;
    const std::wstring_view path(in_path.c_str(), in_path.size());
    pItem->message = CStdStr<wchar_t>(za::FormatWide(L"The detected sample rates could not be saved to '{0}'.", path).c_str());
    pLog->EndItem(pItem, ILogCentral::General);
}

template <class T>
void PutLittleEndian(std::uint8_t* out_pBytes, T in_value)
{
    auto value = static_cast<std::make_unsigned_t<T>>(in_value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out_pBytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <class T>
T GetLittleEndian(const std::uint8_t* in_pBytes)
{
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::make_unsigned_t<T>>(in_pBytes[i]) << (8 * i);
    return static_cast<T>(value);
}

void PutRecord(std::uint8_t* out_pBytes, std::uint64_t in_key, const SampleRateAutoDetectCache::DetectedSampleRate& in_rate)
{
    PutLittleEndian(out_pBytes, in_key);
    PutLittleEndian(out_pBytes + 8, in_rate.m_low);
    PutLittleEndian(out_pBytes + 12, in_rate.m_medium);
    PutLittleEndian(out_pBytes + 16, in_rate.m_high);
    PutLittleEndian(out_pBytes + 20, in_rate.m_reserved);
    PutLittleEndian(out_pBytes + 24, in_rate.m_lastWriteTime);
    PutLittleEndian(out_pBytes + 32, in_rate.m_fileSize);
}

SampleRateAutoDetectCache::DetectedSampleRate GetRecord(const std::uint8_t* in_pBytes)
{
    SampleRateAutoDetectCache::DetectedSampleRate rate;
    rate.m_low = GetLittleEndian<std::int32_t>(in_pBytes);
    rate.m_medium = GetLittleEndian<std::int32_t>(in_pBytes + 4);
    rate.m_high = GetLittleEndian<std::int32_t>(in_pBytes + 8);
    rate.m_reserved = GetLittleEndian<std::int32_t>(in_pBytes + 12);
    rate.m_lastWriteTime = GetLittleEndian<std::int64_t>(in_pBytes + 16);
    rate.m_fileSize = GetLittleEndian<std::uint64_t>(in_pBytes + 24);
    return rate;
}

// A project value of the current platform as a number; 0 without a project or a value.
template <class T>
T ProjectNumber(const ROString& in_name, za::VariantType in_type)
{
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    IPropertySet* pProject = pProjects ? pProjects->GetProjectObject() : nullptr;
    za::Variant value;
    if (!pProject || !pProject->GetValue(PropertyDescriptor(pProjects->CurrentPlatformGUID(), in_name), value) ||
        !za::VariantChangeType(value, in_type))
        return T(0);
    if constexpr (std::is_same_v<T, double>)
        return value.m_value.r8;
    else
        return static_cast<T>(value.m_value.i2);
}
} // namespace

SampleRateAutoDetectCache::SampleRateAutoDetectCache()
{
    za::CreateEventExW(m_hStopEvent, true);
}

SampleRateAutoDetectCache::~SampleRateAutoDetectCache()
{
    Term();
    StopCleanupThread();
    za::DestroyEventEx(m_hStopEvent);
}

void SampleRateAutoDetectCache::Init()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && !m_bListening)
    {
        pNotify->Register(NotifyHelper::rosProject,
                          NotifyHandler(this, &SampleRateAutoDetectCache::OnProjectNotifications));
        m_bListening = true;
    }
}

void SampleRateAutoDetectCache::Term()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && m_bListening)
        pNotify->Unregister(NotifyHelper::rosProject,
                            NotifyHandler(this, &SampleRateAutoDetectCache::OnProjectNotifications));
    m_bListening = false;
}

std::uint64_t SampleRateAutoDetectCache::GetCacheKey(const CStdStr<wchar_t>& in_path)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (wchar_t unit : in_path)
    {
        // The default locale lowers A to Z only.
        std::uint16_t code = static_cast<std::uint16_t>(unit);
        if (code >= u'A' && code <= u'Z')
            code = static_cast<std::uint16_t>(code + (u'a' - u'A'));
        for (std::uint8_t byte : {static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8)})
        {
            hash *= 0x100000001B3ull;
            hash ^= byte;
        }
    }
    return hash;
}

CStdStr<wchar_t> SampleRateAutoDetectCache::GetCacheFilePath()
{
    ProjectManager* pProjects = ProjectManager::m_pInstance;
    if (!pProjects || pProjects->m_rootFolders[0].empty())
        return {};
    return pProjects->m_rootFolders[0] + L"AutoDetectedSampleRates.cache";
}

std::int32_t SampleRateAutoDetectCache::RateForFrequency(float in_fFrequency)
{
    const float fProduct = in_fFrequency * 1.1111112f;
    return static_cast<std::int32_t>(fProduct) * 2;
}

bool SampleRateAutoDetectCache::IsDirty() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_bDirty;
}

std::size_t SampleRateAutoDetectCache::GetEntryCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_entries.size();
}

bool SampleRateAutoDetectCache::GetDetectedSampleRate(const CStdStr<wchar_t>& in_path, SampleRate in_eSelector,
                                                      std::int32_t& out_rate, IProgress* in_pProgress)
{
    if (!HasDetectedSampleRate(in_path))
        DetectSampleRate(in_path, in_pProgress);
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_entries.find(GetCacheKey(in_path));
    if (it == m_entries.end())
        return false;
    switch (in_eSelector)
    {
    case SampleRate_Low: out_rate = it->second.m_low; return true;
    case SampleRate_Medium: out_rate = it->second.m_medium; return true;
    case SampleRate_High: out_rate = it->second.m_high; return true;
    default: return false;
    }
}

bool SampleRateAutoDetectCache::HasDetectedSampleRate(const CStdStr<wchar_t>& in_path)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_entries.find(GetCacheKey(in_path));
    if (it == m_entries.end())
        return false;
    const za::Path file(in_path);
    if (file.GetLastWriteTime() == it->second.m_lastWriteTime && file.GetFileSize() == it->second.m_fileSize)
        return true;
    m_entries.erase(it);
    m_bDirty = true;
    return false;
}

void SampleRateAutoDetectCache::DetectSampleRate(const CStdStr<wchar_t>& in_path, IProgress* in_pProgress)
{
    const double thresholds[] = {ProjectNumber<double>(PropNames::AutoDetectThresholdLow, za::VT_R8),
                                 ProjectNumber<double>(PropNames::AutoDetectThresholdMedium, za::VT_R8),
                                 ProjectNumber<double>(PropNames::AutoDetectThresholdHigh, za::VT_R8)};
    const std::int16_t windowSize = ProjectNumber<std::int16_t>(PropNames::AutoDetectFFTWindowSize, za::VT_I2);

    FFTHelper analyser(static_cast<unsigned int>(static_cast<std::uint16_t>(windowSize)), FFTHelper::Hann);
    std::vector<float> spectrum;
    unsigned int uSampleRate = 0;
    if (!analyser.GetSpectrum(in_path, spectrum, uSampleRate, in_pProgress))
        return;
    DetectedSampleRate rate;
    rate.m_low = RateForFrequency(FFTHelper::FindMaximumFrequency(spectrum, uSampleRate, thresholds[0]));
    rate.m_medium = RateForFrequency(FFTHelper::FindMaximumFrequency(spectrum, uSampleRate, thresholds[1]));
    rate.m_high = RateForFrequency(FFTHelper::FindMaximumFrequency(spectrum, uSampleRate, thresholds[2]));
    const za::Path file(in_path);
    rate.m_lastWriteTime = file.GetLastWriteTime();
    rate.m_fileSize = file.GetFileSize();

    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_entries[GetCacheKey(in_path)] = rate;
    m_bDirty = true;
}

void SampleRateAutoDetectCache::ClearFileInfo(const CStdStr<wchar_t>& in_path)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_entries.erase(GetCacheKey(in_path));
    m_bDirty = true;
}

void SampleRateAutoDetectCache::ClearAll()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_entries.clear();
}

void SampleRateAutoDetectCache::Load()
{
    // A pass of an earlier project must not touch the entries read now.
    StopCleanupThread();
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    ClearAll();
    const CStdStr<wchar_t> cachePath = GetCacheFilePath();
    const za::Path cacheFile(cachePath);
    if (cachePath.empty() || !cacheFile.FileExists())
        return;

    za::File file;
    std::array<std::uint8_t, 4> version{};
    if (file.Open(cacheFile, DvOpenMode_Read, 0) == DV_Success && file.ReadExact(version.data(), 4) &&
        GetLittleEndian<std::uint32_t>(version.data()) == k_uFileVersion)
    {
        // A record cut short at the end is left out.
        std::array<std::uint8_t, k_uRecordSize> record{};
        while (file.ReadExact(record.data(), static_cast<std::uint32_t>(record.size())))
            m_entries[GetLittleEndian<std::uint64_t>(record.data())] = GetRecord(record.data() + 8);
    }
    file.Close();

    m_externalSourceLists.clear();
    const ISoundBankManager* pBanks = za::FindService<ISoundBankManager>(ServiceId::SoundBankManager);
    std::vector<GUID> platforms;
    Platforms::GetPlatformList(platforms);
    for (const GUID& platform : platforms)
    {
        const CStdStr<wchar_t> list =
            pBanks ? const_cast<ISoundBankManager*>(pBanks)->GetSoundBankSettings().GetExternalSourcesInputPaths(platform)
                   : CStdStr<wchar_t>();
        if (!list.empty())
            m_externalSourceLists[list] = platform;
    }

    // The lists are read here, on the main thread: list checking is not made for several
    // threads at once. The pass keeps the files they name.
    m_listedKeys.clear();
    for (const auto& [list, platform] : m_externalSourceLists)
    {
        ExternalSourceHelpers::SourceFileReader reader;
        if (reader.Open(platform, list) != ExternalSourceHelpers::Read_Success)
            continue;
        CStdStr<wchar_t> path, destination, conversion;
        std::int32_t analysisTypes = 0;
        bool bIncludeEnvelope = false;
        while (reader.ReadNext(path, destination, conversion, analysisTypes, bIncludeEnvelope) ==
               ExternalSourceHelpers::Read_Success)
            m_listedKeys.insert(GetCacheKey(reader.Root()->GetText() + path));
    }

    m_originalsFolder = ProjectManager::m_pInstance ? ProjectManager::m_pInstance->m_rootFolders[0] : CStdStr<wchar_t>();
    if (!za::CreateThread([this] { return CleanupThread(); }, k_uCleanupStackSize, m_hCleanupThread))
        m_hCleanupThread = nullptr;
}

bool SampleRateAutoDetectCache::Save()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_bDirty)
        return true;
    const CStdStr<wchar_t> cachePath = GetCacheFilePath();
    if (cachePath.empty())
        return false;
    const za::Path cacheFile(cachePath);
    if (m_entries.empty())
    {
        if (cacheFile.Exists() && !cacheFile.Remove())
        {
            ReportCacheNotSaved(cachePath);
            return false;
        }
        m_bDirty = false;
        return true;
    }

    std::vector<std::uint8_t> bytes(4 + m_entries.size() * k_uRecordSize);
    PutLittleEndian(bytes.data(), k_uFileVersion);
    std::uint8_t* pNext = bytes.data() + 4;
    for (const auto& [key, rate] : m_entries)
    {
        PutRecord(pNext, key, rate);
        pNext += k_uRecordSize;
    }
    za::SafeFileWriter writer;
    if (!writer.Open(cacheFile) || !writer.Write(bytes.data(), bytes.size()) || !writer.Commit())
    {
        ReportCacheNotSaved(cachePath);
        return false;
    }
    m_bDirty = false;
    return true;
}

void SampleRateAutoDetectCache::StopCleanupThread()
{
    if (!m_hCleanupThread)
        return;
    za::SignalEventEx(m_hStopEvent);
    // Joined, never abandoned: the pass uses the entries and the lock of this object.
    za::WaitForThread(m_hCleanupThread, 0xFFFFFFFFu);
    za::ResetEventEx(m_hStopEvent);
    za::CloseHandle(m_hCleanupThread);
    m_hCleanupThread = nullptr;
}

void SampleRateAutoDetectCache::WaitForCleanup()
{
    if (m_hCleanupThread)
        za::WaitForThread(m_hCleanupThread, 0xFFFFFFFFu);
}

void SampleRateAutoDetectCache::OnProjectNotifications(CNotifyItemBase* in_pItem)
{
    const ROString name = in_pItem->GetName();
    if (name == NotifyHelper::rosPre_Close)
    {
        StopCleanupThread();
        Save();
        ClearAll();
    }
    else if (name == NotifyHelper::rosPre_Save)
        Save();
    else if (name == NotifyHelper::rosLoaded)
        Load();
}

std::uint32_t SampleRateAutoDetectCache::CleanupThread()
{
    Entries candidates;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        candidates = m_entries;
    }
    // A pass stopped early has not seen every file: it removes nothing.
    if (!CleanupRecurseInDirectories(m_originalsFolder, candidates))
        return 0;
    for (std::uint64_t key : m_listedKeys)
        candidates.erase(key);
    if (candidates.empty())
        return 0;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (const auto& candidate : candidates)
        m_entries.erase(candidate.first);
    m_bDirty = true;
    return 0;
}

bool SampleRateAutoDetectCache::CleanupRecurseInDirectories(const CStdStr<wchar_t>& in_folder, Entries& io_candidates)
{
    if (in_folder.empty())
        return true;
    za::PathFind find(za::Path::Join({in_folder, L"*"}).GetFullPath(), true);
    while (find.HasNext())
    {
        if (za::WaitForEventEx(m_hStopEvent, 0) == 0)
            return false;
        const za::Path entry = find.Next();
        if (entry.IsDirectory())
        {
            if (!CleanupRecurseInDirectories(entry.GetFullPath(), io_candidates))
                return false;
            continue;
        }
        const CStdStr<wchar_t> path = entry.GetFullPath();
        const CStdStr<wchar_t> extension = FileHelp::GetFileExtension(path);
        if (extension.size() >= 2 && AudioFilesManager::s_csOriginalFileExts.count(extension))
            io_candidates.erase(GetCacheKey(path));
    }
    return true;
}
