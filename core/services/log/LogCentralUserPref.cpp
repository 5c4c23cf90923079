#include "core/services/log/LogCentralUserPref.h"

#include <array>
#include <mutex>
#include <vector>

#include "base/strings/TextEdit.h"
#include "base/strings/Utf8.h"
#include "core/project/IProjectManager.h"
#include "core/project/IUserPreferences.h"
#include "core/services/log/LogCentralNames.h"

namespace LogCentralUserPref
{
namespace
{
const CStdStr<wchar_t> kSection(L"LogCentralUserPref");

struct CachedList
{
    IdSet ids;
    bool bLoaded = false;
};

std::array<CachedList, ILogCentral::ChannelCount>& Caches()
{
    static std::array<CachedList, ILogCentral::ChannelCount> s_caches;
    return s_caches;
}

// The log's own lock, so a worker thread testing an id inside BeginItem never
// sees a list half loaded or replaced; without a log, a lock of our own.
ILogCentral::Lock& CacheLock()
{
    static ILogCentral::Lock s_fallback;
    return ILogCentral::m_pInstance ? ILogCentral::m_pInstance->GetLock() : s_fallback;
}

bool IsProjectChannel(ILogCentral::Channel in_eChannel)
{
    return in_eChannel == ILogCentral::SoundBankGeneration || in_eChannel == ILogCentral::Conversion;
}

IZProject* Project()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
}

CStdStr<wchar_t> Join(const IdSet& in_ids)
{
    CStdStr<wchar_t> text;
    for (const ROString& id : in_ids)
    {
        if (!text.empty())
            text += L',';
        text += za::Utf8ToWide(id.c_str());
    }
    return text;
}

// Under CacheLock. Without the preference service the cache stays as it is
// and loading is tried again at the next read.
CachedList& LoadedList(ILogCentral::Channel in_eChannel)
{
    CachedList& list = Caches()[in_eChannel];
    IUserPreferences* pPrefs = IUserPreferences::Get();
    if (pPrefs == nullptr || list.bLoaded)
        return list;
    list.bLoaded = true;
    list.ids.clear();
    const CStdStr<wchar_t> stored =
        pPrefs->GetString(kSection, GetPreferenceKey(in_eChannel), Join(GetDefaultIgnoreItems(in_eChannel)));
    std::vector<CStdStr<wchar_t>> pieces;
    StringHelp::SplitString(stored, L',', pieces);
    for (const CStdStr<wchar_t>& piece : pieces)
        list.ids.insert(ROString(piece.c_str()));
    return list;
}

IdSet MakeSet(std::initializer_list<const char*> in_ids)
{
    IdSet set;
    for (const char* szId : in_ids)
        set.insert(ROString(szId));
    return set;
}
} // namespace

CStdStr<wchar_t> GetPreferenceKey(ILogCentral::Channel in_eChannel)
{
    return CStdStr<wchar_t>(L"LogCentralIgnoreItems") + LogCentralNames::GetChannelName(in_eChannel);
}

const IdSet& GetDefaultIgnoreItems(ILogCentral::Channel in_eChannel)
{
    static const IdSet s_zaapi = MakeSet({"WampInvoke", "WampSubscribe", "WampUnsubscribe", "WampPublish",
                                          "HttpServerStarted", "WampServerStarted"});
    static const IdSet s_general = MakeSet({"CommandMgr_SessionCommandLoaded", "CommandMgr_ProjectCommandLoaded",
                                            "PluginMgr_CustomPropertyLoaded", "Skin_UnknownBitmap"});
    static const IdSet s_none;
    switch (in_eChannel)
    {
    case ILogCentral::Zaapi:
        return s_zaapi;
    case ILogCentral::General:
        return s_general;
    default:
        return s_none;
    }
}

bool IsLogCentralItemIgnored(ILogCentral::Channel in_eChannel, const ROString& in_id)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return false;
    if (IsProjectChannel(in_eChannel))
    {
        IZProject* pProject = Project();
        return pProject && pProject->IsLogCentralItemIgnored(in_id);
    }
    std::lock_guard<ILogCentral::Lock> guard(CacheLock());
    return LoadedList(in_eChannel).ids.count(in_id) != 0;
}

void GetLogCentralIgnoreItems(ILogCentral::Channel in_eChannel, IdSet& io_ids)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return;
    if (IsProjectChannel(in_eChannel))
    {
        if (IZProject* pProject = Project())
            pProject->GetLogCentralIgnoreItems(io_ids);
        return;
    }
    std::lock_guard<ILogCentral::Lock> guard(CacheLock());
    io_ids = LoadedList(in_eChannel).ids;
}

void SetLogCentralIgnoreItems(ILogCentral::Channel in_eChannel, const IdSet& in_ids)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return;
    if (IsProjectChannel(in_eChannel))
    {
        if (IZProject* pProject = Project())
            pProject->SetLogCentralIgnoreItems(in_ids);
        return;
    }
    {
        std::lock_guard<ILogCentral::Lock> guard(CacheLock());
        Caches()[in_eChannel].ids = in_ids;
    }
    // Outside the lock: the preference listeners may log.
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
        pPrefs->SetString(kSection, GetPreferenceKey(in_eChannel), Join(in_ids));
}

void ResetCache()
{
    std::lock_guard<ILogCentral::Lock> guard(CacheLock());
    for (CachedList& list : Caches())
        list = CachedList();
}
} // namespace LogCentralUserPref
