#include "core/project/SoundBankInfoCache.h"

#include <optional>
#include <string_view>

#include "base/fs/File.h"
#include "base/fs/Path.h"
#include "base/fs/SafeFileWriter.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/project/IZSoundBank.h"
#include "core/project/ProjectManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"
#include "core/services/log/LogCentralMessages.h"
#include "core/services/notifications/NotifyChannels.h"

const GUID SoundBankInfoCache::s_initBankGuid{
    0x701ECBBD, 0x9C7B, 0x4030, {0x8C, 0xDB, 0x74, 0x9E, 0xE5, 0xD1, 0xC7, 0xB9}};

namespace
{
enum BankInfoTag : std::uint8_t
{
    Tag_Platform = 1,
    Tag_Language = 2,
    Tag_Bank = 3,
    Tag_InfoFile = 4,
    Tag_InfoType = 5,
    Tag_End = 6,
};

const LogCentralMessages::Definition s_bankInfoCacheNotWritten(ROString("WritingSoundBankInfoCacheFileFailed"),
                                                              ILogCentral::Warning,
                                                              L"Can't write SoundBank info cache file",
                                                              ILogCentral::NoChannel, false);

IZSoundBank* AsBank(const IZObject* in_pObject)
{
    // The file-name helpers take a mutable bank but only read it.
    return dynamic_cast<IZSoundBank*>(const_cast<IZObject*>(in_pObject));
}

class BankInfoWriter
{
public:
    template <class T>
    void Put(T in_value)
    {
        auto value = static_cast<std::make_unsigned_t<T>>(in_value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void PutGuid(const GUID& in_guid)
    {
        Put(in_guid.Data1);
        Put(in_guid.Data2);
        Put(in_guid.Data3);
        m_bytes.insert(m_bytes.end(), std::begin(in_guid.Data4), std::end(in_guid.Data4));
    }
    void PutName(const CStdStr<wchar_t>& in_name)
    {
        const std::string utf8 = za::WideToUtf8(std::wstring_view(in_name.c_str(), in_name.size()));
        Put(static_cast<std::uint32_t>(utf8.size()));
        m_bytes.insert(m_bytes.end(), utf8.begin(), utf8.end());
    }
    void PutStats(const SoundBankMemoryStats& in_stats)
    {
        for (std::uint32_t counter : in_stats.counters)
            Put(counter);
    }
    std::vector<std::uint8_t>& Bytes() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Reads from a byte range; every read fails once the range is exhausted.
class BankInfoReader
{
public:
    BankInfoReader(const std::uint8_t* in_pBytes, std::size_t in_uSize) : m_pNext(in_pBytes), m_uLeft(in_uSize) {}

    template <class T>
    bool Get(T& out_value)
    {
        if (m_uLeft < sizeof(T))
            return false;
        std::make_unsigned_t<T> value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<std::make_unsigned_t<T>>(m_pNext[i]) << (8 * i);
        out_value = static_cast<T>(value);
        Skip(sizeof(T));
        return true;
    }
    bool GetGuid(GUID& out_guid)
    {
        if (m_uLeft < 16)
            return false;
        GUID guid{};
        Get(guid.Data1);
        Get(guid.Data2);
        Get(guid.Data3);
        std::copy(m_pNext, m_pNext + 8, guid.Data4);
        Skip(8);
        out_guid = guid;
        return true;
    }
    bool GetName(CStdStr<wchar_t>& out_name)
    {
        std::uint32_t uBytes = 0;
        if (!Get(uBytes) || m_uLeft < uBytes)
            return false;
        const std::wstring text = za::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(m_pNext), uBytes));
        out_name = CStdStr<wchar_t>(text.c_str(), text.size());
        Skip(uBytes);
        return true;
    }
    bool GetStats(SoundBankMemoryStats& out_stats)
    {
        for (std::uint32_t& counter : out_stats.counters)
            if (!Get(counter))
                return false;
        return true;
    }

private:
    void Skip(std::size_t in_uCount)
    {
        m_pNext += in_uCount;
        m_uLeft -= in_uCount;
    }
    const std::uint8_t* m_pNext;
    std::size_t m_uLeft;
};

// Writes the platform and language records an entry needs. Each section starts with both, so
// that a reader never files its first entries under the previous section's values.
class BankInfoSectionKeys
{
public:
    void Write(BankInfoWriter& io_out, const SoundBankInfoCache::MapKey& in_key)
    {
        if (!m_platform || !(*m_platform == in_key.platform))
        {
            io_out.Put(static_cast<std::uint8_t>(Tag_Platform));
            io_out.PutGuid(in_key.platform);
            m_platform = in_key.platform;
        }
        if (!m_language || *m_language != in_key.languageId)
        {
            io_out.Put(static_cast<std::uint8_t>(Tag_Language));
            io_out.Put(in_key.languageId);
            m_language = in_key.languageId;
        }
    }

private:
    std::optional<GUID> m_platform;
    std::optional<std::uint32_t> m_language;
};

// The time of the generated file, which refreshes an updated entry; false when the file is gone.
template <class Info>
bool RefreshFileTime(Info& io_info, const SoundBankInfoCache::MapKey& in_key, SoundBankInfoCache::CacheType in_type)
{
    io_info.updated = 0;
    const CStdStr<wchar_t> path = SoundBankInfoCache::GetFilePathFromKey(in_key, in_type);
    const std::int64_t time = path.empty() ? -1 : za::Path(path).GetLastWriteTime();
    if (time == -1)
        return false;
    io_info.lastWriteTime = time;
    return true;
}

bool ReadBankInfo(BankInfoReader& io_in, SoundBankInfoCache::BankInfo& out_info)
{
    SoundBankInfoCache::BankInfo info;
    if (!io_in.Get(info.hash) || !io_in.Get(info.lastWriteTime) || !io_in.Get(info.updated) ||
        !io_in.GetStats(info.memoryStats) || !io_in.Get(info.noFileTime))
        return false;
    out_info = info;
    return true;
}

bool ReadInfoFileInfo(BankInfoReader& io_in, SoundBankInfoCache::InfoFileInfo& out_info)
{
    SoundBankInfoCache::InfoFileInfo info;
    if (!io_in.Get(info.hash) || !io_in.Get(info.lastWriteTime) || !io_in.Get(info.updated))
        return false;
    out_info = info;
    return true;
}

void ReportCacheNotWritten()
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (!pLog)
        return;
    ILogCentral::Item* pItem = pLog->BeginItem(s_bankInfoCacheNotWritten.m_id, s_bankInfoCacheNotWritten.m_eSeverity,
                                               ILogCentral::FromSession);
    if (!pItem)
        return;
    pItem->message = L"Verify that the cache folder or SoundBankInfoCache.dat is not read-only.";
    pLog->EndItem(pItem, ILogCentral::FromSession);
}

class BankInfoReadLock
{
public:
    explicit BankInfoReadLock(za::ReaderWriterLock& io_lock) : m_lock(io_lock) { m_lock.LockRead(); }
    ~BankInfoReadLock() { m_lock.UnlockRead(); }
    BankInfoReadLock(const BankInfoReadLock&) = delete;
    BankInfoReadLock& operator=(const BankInfoReadLock&) = delete;

private:
    za::ReaderWriterLock& m_lock;
};

class BankInfoWriteLock
{
public:
    explicit BankInfoWriteLock(za::ReaderWriterLock& io_lock) : m_lock(io_lock) { m_lock.LockWrite(); }
    ~BankInfoWriteLock() { m_lock.UnlockWrite(); }
    BankInfoWriteLock(const BankInfoWriteLock&) = delete;
    BankInfoWriteLock& operator=(const BankInfoWriteLock&) = delete;

private:
    za::ReaderWriterLock& m_lock;
};
} // namespace

bool SoundBankInfoCache::MapKeyLess::operator()(const MapKey& in_left, const MapKey& in_right) const
{
    const GuidLess platformLess;
    if (platformLess(in_left.platform, in_right.platform))
        return true;
    if (platformLess(in_right.platform, in_left.platform))
        return false;
    if (in_left.languageId != in_right.languageId)
        return in_left.languageId < in_right.languageId;
    return in_left.name < in_right.name;
}

SoundBankInfoCache::SoundBankInfoCache()
{
    s_Instance = this;
}

SoundBankInfoCache::~SoundBankInfoCache()
{
    Term();
    if (s_Instance == this)
        s_Instance = nullptr;
}

bool SoundBankInfoCache::Init()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && !m_bListening)
    {
        pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &SoundBankInfoCache::OnProjectNotification));
        m_bListening = true;
    }
    return true;
}

bool SoundBankInfoCache::Term()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && m_bListening)
        pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &SoundBankInfoCache::OnProjectNotification));
    m_bListening = false;
    return true;
}

void SoundBankInfoCache::Destroy()
{
    delete this;
}

SoundBankInfoCache::MapKey SoundBankInfoCache::GenerateMapKey(const IZObject* in_pBank, const GUID& in_platform,
                                                              std::uint32_t in_languageId)
{
    MapKey key;
    if (in_pBank)
        key.name = GetSoundBankFileBaseName(AsBank(in_pBank));
    key.platform = in_platform;
    key.languageId = in_languageId;
    return key;
}

CStdStr<wchar_t> SoundBankInfoCache::GetFileNameFromKey(const MapKey& in_key, CacheType in_type)
{
    static const wchar_t* const s_extensions[] = {L".xml", L".json", L".bnk"};
    CStdStr<wchar_t> name = in_key.languageId == k_uProjectInfoLanguage ? CStdStr<wchar_t>(L"SoundbanksInfo")
                                                                         : in_key.name;
    if (in_type < std::size(s_extensions))
        name += s_extensions[in_type];
    return name;
}

CStdStr<wchar_t> SoundBankInfoCache::GetFilePathFromKey(const MapKey& in_key, CacheType in_type)
{
    ISoundBankManager* pBanks = za::FindService<ISoundBankManager>(ServiceId::SoundBankManager);
    if (!pBanks)
        return {};
    const CStdStr<wchar_t> folder = pBanks->GetSoundBankSettings().GetSoundBankPath(
        in_key.languageId, in_key.platform, SoundBankSettings::SoundBankFilePathType_Full);
    return folder.empty() ? CStdStr<wchar_t>() : folder + GetFileNameFromKey(in_key, in_type);
}

CStdStr<wchar_t> SoundBankInfoCache::GetCacheFullPath()
{
    const ProjectManager* pProjects = ProjectManager::m_pInstance;
    if (!pProjects || pProjects->m_rootFolders[1].empty())
        return {};
    return za::Path::Combine({pProjects->m_rootFolders[1], k_szFileName}).GetFullPath();
}

bool SoundBankInfoCache::IsTemporaryBank(const IZObject* in_pBank)
{
    return in_pBank && in_pBank->IsTemporary();
}

bool SoundBankInfoCache::IsBankFileUpToDate(SoundBankSettings::GenerateType in_type, const IZObject* in_pBank,
                                            const GUID& in_platform, std::uint32_t in_languageId,
                                            std::uint32_t in_hash) const
{
    const MapKey key = GenerateMapKey(in_pBank, in_platform, in_languageId);
    std::int64_t time = 0;
    {
        BankInfoReadLock lock(m_lock);
        const auto it = m_banks.find(key);
        if (it == m_banks.end() || it->second.hash != in_hash)
            return false;
        if (in_type == k_generateTypeHashOnly)
            return true;
        time = it->second.lastWriteTime;
    }
    return IsSoundBankFileUpToDate(CacheType_Bank, AsBank(in_pBank), in_platform, in_languageId, time);
}

bool SoundBankInfoCache::IsInfoFileUpToDate(InfoFileType in_type, std::uint32_t in_hash, const GUID& in_platform,
                                            std::uint32_t in_languageId, const IZObject* in_pBank) const
{
    if (in_type >= k_infoFileTypeCount)
        return false;
    const MapKey key = GenerateMapKey(in_pBank, in_platform, in_languageId);
    std::int64_t time = 0;
    {
        BankInfoReadLock lock(m_lock);
        const auto it = m_infoFiles[in_type].find(key);
        if (it == m_infoFiles[in_type].end() || it->second.hash != in_hash)
            return false;
        time = it->second.lastWriteTime;
    }
    return IsSoundBankFileUpToDate(in_type, AsBank(in_pBank), in_platform, in_languageId, time);
}

bool SoundBankInfoCache::WasBankFileUpdated(const IZObject* in_pBank, const GUID& in_platform,
                                            std::uint32_t in_languageId) const
{
    const MapKey key = GenerateMapKey(in_pBank, in_platform, in_languageId);
    BankInfoReadLock lock(m_lock);
    const auto it = m_banks.find(key);
    return it != m_banks.end() && it->second.updated != 0;
}

bool SoundBankInfoCache::WasAnyBankBuilt(const GUID& in_platform) const
{
    BankInfoReadLock lock(m_lock);
    const auto it = m_builtPlatforms.find(in_platform);
    return it != m_builtPlatforms.end() && it->second != 0;
}

bool SoundBankInfoCache::WasAnyBankBuiltOnAnyPlatform() const
{
    BankInfoReadLock lock(m_lock);
    for (const auto& [platform, built] : m_builtPlatforms)
        if (built != 0)
            return true;
    return false;
}

std::uint32_t SoundBankInfoCache::GetSoundBankType(const IZObject* in_pBank, const GUID& in_platform) const
{
    if (!in_pBank || IsTemporaryBank(in_pBank))
        return 0;
    BankInfoReadLock lock(m_lock);
    const auto bank = m_bankTypes.find(in_pBank->GetGuid());
    if (bank == m_bankTypes.end())
        return 0;
    const auto platform = bank->second.find(in_platform);
    return platform == bank->second.end() ? 0 : platform->second;
}

bool SoundBankInfoCache::FindBankMemoryStats(const IZObject* in_pBank, const GUID& in_platform,
                                             std::uint32_t in_languageId, SoundBankMemoryStats& out_stats) const
{
    if (IsTemporaryBank(in_pBank))
        return false;
    const MapKey key = GenerateMapKey(in_pBank, in_platform, in_languageId);
    BankInfoReadLock lock(m_lock);
    const auto it = m_banks.find(key);
    if (it == m_banks.end())
        return false;
    out_stats = it->second.memoryStats;
    return true;
}

bool SoundBankInfoCache::HasSettingsFlagsChanged() const
{
    BankInfoReadLock lock(m_lock);
    return m_storedFlags != m_currentFlags;
}

void SoundBankInfoCache::OnStartSoundBankGeneration(std::uint32_t in_flagsHash)
{
    BankInfoWriteLock lock(m_lock);
    m_currentFlags = in_flagsHash;
    m_builtPlatforms.clear();
    for (auto& [key, info] : m_banks)
        info.updated = 0;
}

void SoundBankInfoCache::UpdateBankInfo(SoundBankSettings::GenerateType in_type, const IZObject* in_pBank,
                                        const GUID& in_platform, std::uint32_t in_languageId, std::uint32_t in_hash)
{
    const MapKey key = GenerateMapKey(in_pBank, in_platform, in_languageId);
    const bool bUntracked = in_type == k_generateTypeHashOnly ||
                            (IsTemporaryBank(in_pBank) && !(in_pBank->GetGuid() == s_initBankGuid));
    BankInfoWriteLock lock(m_lock);
    BankInfo& info = m_banks[key];
    info.hash = in_hash;
    info.lastWriteTime = 0;
    info.updated = 1;
    info.noFileTime = bUntracked ? 1 : 0;
    m_builtPlatforms[in_platform] = 1;
}

void SoundBankInfoCache::UpdateInfoFileCache(InfoFileType in_type, std::uint32_t in_hash, const GUID& in_platform,
                                             std::uint32_t in_languageId, const IZObject* in_pBank)
{
    if (in_type >= k_infoFileTypeCount)
        return;
    const MapKey key = GenerateMapKey(in_pBank, in_platform, in_languageId);
    BankInfoWriteLock lock(m_lock);
    InfoFileInfo& info = m_infoFiles[in_type][key];
    info.hash = in_hash;
    info.lastWriteTime = 0;
    info.updated = 1;
}

void SoundBankInfoCache::UpdateMemoryStats(const IZObject* in_pBank, const GUID& in_platform,
                                           std::uint32_t in_languageId, const SoundBankMemoryStats& in_stats)
{
    const MapKey key = GenerateMapKey(in_pBank, in_platform, in_languageId);
    BankInfoWriteLock lock(m_lock);
    m_banks[key].memoryStats = in_stats;
}

void SoundBankInfoCache::SetSoundBankType(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_type)
{
    if (!in_pBank || IsTemporaryBank(in_pBank))
        return;
    BankInfoWriteLock lock(m_lock);
    m_bankTypes[in_pBank->GetGuid()][in_platform] = in_type;
}

void SoundBankInfoCache::Clear()
{
    BankInfoWriteLock lock(m_lock);
    m_banks.clear();
    for (InfoTable& table : m_infoFiles)
        table.clear();
}

bool SoundBankInfoCache::RemoveMatching(const CStdStr<wchar_t>& in_name, const GUID* in_pPlatform)
{
    const auto matches = [&](const MapKey& in_key) {
        return in_key.name == in_name && (!in_pPlatform || in_key.platform == *in_pPlatform);
    };
    std::size_t uRemoved = std::erase_if(m_banks, [&](const auto& in_entry) { return matches(in_entry.first); });
    for (InfoTable& table : m_infoFiles)
        uRemoved += std::erase_if(table, [&](const auto& in_entry) { return matches(in_entry.first); });
    return uRemoved != 0;
}

bool SoundBankInfoCache::RemoveAll(const IZObject* in_pBank, bool in_bSave)
{
    if (!in_pBank)
        return false;
    const CStdStr<wchar_t> name = GetSoundBankFileBaseName(AsBank(in_pBank));
    bool bRemoved = false;
    {
        BankInfoWriteLock lock(m_lock);
        bRemoved = RemoveMatching(name, nullptr);
        if (!IsTemporaryBank(in_pBank))
            bRemoved = m_bankTypes.erase(in_pBank->GetGuid()) != 0 || bRemoved;
    }
    if (bRemoved && in_bSave)
        Save();
    return bRemoved;
}

bool SoundBankInfoCache::RemovePlatform(const IZObject* in_pBank, const GUID& in_platform, bool in_bSave)
{
    if (!in_pBank)
        return false;
    return RemovePlatform(GetSoundBankFileBaseName(AsBank(in_pBank)), IsTemporaryBank(in_pBank), in_pBank->GetGuid(),
                          in_platform, in_bSave);
}

bool SoundBankInfoCache::RemovePlatform(const CStdStr<wchar_t>& in_name, bool in_bTemporary, const GUID& in_bank,
                                        const GUID& in_platform, bool in_bSave)
{
    bool bRemoved = false;
    {
        BankInfoWriteLock lock(m_lock);
        bRemoved = RemoveMatching(in_name, &in_platform);
        if (!in_bTemporary)
            if (const auto bank = m_bankTypes.find(in_bank); bank != m_bankTypes.end())
                bRemoved = bank->second.erase(in_platform) != 0 || bRemoved;
    }
    if (bRemoved && in_bSave)
        Save();
    return bRemoved;
}

void SoundBankInfoCache::RemoveUnused(const std::set<GUID, GuidLess>& in_banks,
                                      const std::vector<CStdStr<wchar_t>>& in_names)
{
    // A name counts as kept when it leads to a kept name: it is one, or begins one.
    const auto unused = [&](const MapKey& in_key) {
        if (in_key.name.empty())
            return true;
        for (const CStdStr<wchar_t>& kept : in_names)
            if (kept.compare(0, in_key.name.size(), in_key.name) == 0)
                return false;
        return true;
    };
    BankInfoWriteLock lock(m_lock);
    std::erase_if(m_banks, [&](const auto& in_entry) { return unused(in_entry.first); });
    for (InfoTable& table : m_infoFiles)
        std::erase_if(table, [&](const auto& in_entry) { return unused(in_entry.first); });
    std::erase_if(m_bankTypes, [&](const auto& in_entry) { return in_banks.count(in_entry.first) == 0; });
}

void SoundBankInfoCache::OnCacheFolderChanged(const CStdStr<wchar_t>& in_path)
{
    const za::Path path(in_path);
    if (path.GetFileName() == CStdStr<wchar_t>(k_szFileName) && !path.FileExists())
        Clear();
}

std::vector<std::uint8_t> SoundBankInfoCache::Serialize()
{
    BankInfoWriteLock lock(m_lock);
    BankInfoWriter out;
    out.Put(k_uFileVersion);
    out.Put(m_currentFlags);

    BankInfoSectionKeys bankKeys;
    for (auto& [key, info] : m_banks)
    {
        bankKeys.Write(out, key);
        if (info.noFileTime == 0 && info.updated != 0 && !RefreshFileTime(info, key, CacheType_Bank))
            continue;
        out.Put(static_cast<std::uint8_t>(Tag_Bank));
        out.PutName(key.name);
        out.Put(info.hash);
        out.Put(info.lastWriteTime);
        out.Put(info.updated);
        out.PutStats(info.memoryStats);
        out.Put(info.noFileTime);
    }

    for (std::uint8_t type = 0; type < k_infoFileTypeCount; ++type)
    {
        out.Put(static_cast<std::uint8_t>(Tag_InfoType));
        out.Put(type);
        BankInfoSectionKeys infoKeys;
        for (auto& [key, info] : m_infoFiles[type])
        {
            infoKeys.Write(out, key);
            if (info.updated != 0 && !RefreshFileTime(info, key, static_cast<CacheType>(type)))
                continue;
            out.Put(static_cast<std::uint8_t>(Tag_InfoFile));
            out.PutName(key.name);
            out.Put(info.hash);
            out.Put(info.lastWriteTime);
            out.Put(info.updated);
        }
    }

    out.Put(static_cast<std::uint8_t>(Tag_End));
    out.Put(static_cast<std::uint32_t>(m_bankTypes.size()));
    for (const auto& [bank, platforms] : m_bankTypes)
    {
        out.PutGuid(bank);
        out.Put(static_cast<std::uint32_t>(platforms.size()));
        for (const auto& [platform, type] : platforms)
        {
            out.PutGuid(platform);
            out.Put(static_cast<std::uint8_t>(type & 0xFFu));
        }
    }
    return std::move(out.Bytes());
}

bool SoundBankInfoCache::Deserialize(const std::uint8_t* in_pBytes, std::size_t in_uSize)
{
    BankInfoReader in(in_pBytes, in_uSize);
    std::uint32_t version = 0;
    std::uint32_t flags = 0;
    if (!in.Get(version) || version != k_uFileVersion || !in.Get(flags))
        return false;

    BankInfoWriteLock lock(m_lock);
    m_storedFlags = flags;
    GUID platform{};
    std::uint32_t language = 0;
    std::uint8_t infoType = 0;
    bool bRecordsEnded = false;
    for (std::uint8_t tag = 0; !bRecordsEnded && in.Get(tag);)
    {
        // A record cut short ends the reading; what came before is kept.
        bool bRead = true;
        switch (tag)
        {
        case Tag_Platform:
            bRead = in.GetGuid(platform);
            break;
        case Tag_Language:
            bRead = in.Get(language);
            break;
        case Tag_Bank:
        {
            MapKey key{{}, platform, language};
            BankInfo info;
            bRead = in.GetName(key.name) && ReadBankInfo(in, info);
            if (bRead)
                m_banks[key] = info;
            break;
        }
        case Tag_InfoFile:
        {
            MapKey key{{}, platform, language};
            InfoFileInfo info;
            bRead = in.GetName(key.name) && ReadInfoFileInfo(in, info);
            if (bRead)
                m_infoFiles[infoType][key] = info;
            break;
        }
        case Tag_InfoType:
            // Only two tables exist: another value is damage, not a newer kind of entry.
            bRead = in.Get(infoType) && infoType < k_infoFileTypeCount;
            break;
        case Tag_End:
            bRecordsEnded = true;
            break;
        default:
            break; // carries no data
        }
        if (!bRead)
            return true;
    }
    if (!bRecordsEnded)
        return true;

    std::uint32_t uBanks = 0;
    if (!in.Get(uBanks))
        return true;
    for (std::uint32_t i = 0; i < uBanks; ++i)
    {
        GUID bank{};
        std::uint32_t uPlatforms = 0;
        if (!in.GetGuid(bank) || !in.Get(uPlatforms))
            return true;
        for (std::uint32_t j = 0; j < uPlatforms; ++j)
        {
            GUID typePlatform{};
            std::uint8_t type = 0;
            if (!in.GetGuid(typePlatform) || !in.Get(type))
                return true;
            m_bankTypes[bank][typePlatform] = type;
        }
    }
    return true;
}

void SoundBankInfoCache::Load()
{
    Clear();
    if (const ProjectManager* pProjects = ProjectManager::m_pInstance; pProjects && !pProjects->m_projectFolder.empty())
    {
        const za::Path earlier = za::Path::Combine({pProjects->m_projectFolder, L"IncrementalSoundBankData.xml"});
        if (earlier.FileExists())
            earlier.Remove();
    }
    const CStdStr<wchar_t> cachePath = GetCacheFullPath();
    if (cachePath.empty())
        return;
    za::File file;
    if (file.Open(za::Path(cachePath), DvOpenMode_Read, 0) != DV_Success)
        return;
    const std::uint64_t uSize = file.GetFileSize();
    std::vector<std::uint8_t> bytes;
    if (uSize != ~std::uint64_t(0) && uSize <= 0xFFFFFFFFu)
    {
        bytes.resize(static_cast<std::size_t>(uSize));
        std::uint32_t uRead = 0;
        file.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), uRead);
        bytes.resize(uRead);
    }
    file.Close();
    Deserialize(bytes.data(), bytes.size());
}

bool SoundBankInfoCache::Save()
{
    const CStdStr<wchar_t> cachePath = GetCacheFullPath();
    za::SafeFileWriter writer;
    if (cachePath.empty() || !writer.Open(za::Path(cachePath)))
    {
        ReportCacheNotWritten();
        return false;
    }
    const std::vector<std::uint8_t> bytes = Serialize();
    if (!writer.Write(bytes.data(), bytes.size()) || !writer.Commit())
    {
        ReportCacheNotWritten();
        return false;
    }
    return true;
}

void SoundBankInfoCache::OnProjectNotification(CNotifyItemBase* in_pItem)
{
    if (in_pItem && in_pItem->GetName() == NotifyHelper::rosLoaded)
        Load();
}

std::size_t SoundBankInfoCache::GetBankEntryCount() const
{
    BankInfoReadLock lock(m_lock);
    return m_banks.size();
}

std::size_t SoundBankInfoCache::GetInfoEntryCount(InfoFileType in_type) const
{
    BankInfoReadLock lock(m_lock);
    return in_type < k_infoFileTypeCount ? m_infoFiles[in_type].size() : 0;
}
