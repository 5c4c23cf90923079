#include "core/project/UserPreferences.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <thread>

#include "base/data/Timestamp.h"
#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/Base64.h"
#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"
#include "core/api/ZorrinConfig.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/project/UserPreferenceValues.h"
#include "core/project/IProjectManager.h"
#include "core/project/IUserPreferencesDocument.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/IPersistService.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
constexpr const wchar_t* kUserPrefsProjectTag = L"<PROJECT>";
constexpr const wchar_t* kUserPrefsPlatformTag = L"<PLATFORM>";
constexpr const wchar_t* kUserPrefsBinaryPrefix = L"x64_";

bool UserPrefsIsConsole()
{
    std::int32_t mode = 0;
    return IGlobalPropMgr::m_pInstance &&
           IGlobalPropMgr::m_pInstance->GetInt32(GlobalPropNames::ZorrinRunningMode, mode) && mode == 1;
}

bool UserPrefsContains(const CStdStr<wchar_t>& in_text, const wchar_t* in_szPart)
{
    return in_text.find(in_szPart) != CStdStr<wchar_t>::npos;
}

void UserPrefsReplaceAll(CStdStr<wchar_t>& io_text, const CStdStr<wchar_t>& in_from, const CStdStr<wchar_t>& in_to)
{
    for (std::size_t pos = io_text.find(in_from); pos != CStdStr<wchar_t>::npos;
         pos = io_text.find(in_from, pos + in_to.size()))
        io_text.replace(pos, in_from.size(), in_to);
}

CStdStr<wchar_t> UserPrefsPlatformName(const GUID& in_platform)
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    if (!pProjects || in_platform == GUID{})
        return {};
    return pProjects->GetPlatformName(in_platform);
}

bool UserPrefsStartsWith(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_prefix)
{
    return in_text.compare(0, in_prefix.size(), in_prefix) == 0;
}

CStdStr<wchar_t> UserPrefsBinaryKey(const CStdStr<wchar_t>& in_key)
{
    return CStdStr<wchar_t>(kUserPrefsBinaryPrefix) + in_key;
}

IUserPreferencesDocument* UserPrefsDocument()
{
    return dynamic_cast<IUserPreferencesDocument*>(za::FindService<IPersistService>(ServiceId::PersistService));
}

// The store's value names, as wide text.
std::vector<CStdStr<wchar_t>> UserPrefsNames(IPropertySet* in_pStore)
{
    std::vector<ROString> names;
    in_pStore->GetPropertyNames(names);
    std::vector<CStdStr<wchar_t>> wide;
    wide.reserve(names.size());
    for (const ROString& name : names)
        wide.push_back(za::Utf8ToWide(name.c_str()));
    return wide;
}
} // namespace

UserPreferences* UserPreferences::Create(Environment in_environment)
{
    return new UserPreferences(std::move(in_environment));
}

UserPreferences::UserPreferences(Environment in_environment) : m_env(std::move(in_environment))
{
    if (!m_env.pause)
        m_env.pause = [](std::uint32_t in_uMs) { std::this_thread::sleep_for(std::chrono::milliseconds(in_uMs)); };
    if (!m_env.now)
        m_env.now = [] { return za::Timestamp::GetCurrentTimestamp(); };
    m_pInstance = this;
}

UserPreferences::~UserPreferences()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void UserPreferences::Destroy()
{
    delete this;
}

const CStdStr<wchar_t>& UserPreferences::GetFilePath() const
{
    if (m_filePath.empty())
    {
        if (!m_env.filePath.empty())
            m_filePath = m_env.filePath;
        else
        {
            za::Path name(ZorrinConfig::GetAppName());
            name.ReplaceExtension(FileSystemNames::k_szSettingsExt);
            m_filePath = za::Path::Combine({ZorrinConfig::GetUserDirectory(), name}).GetFullPath();
        }
    }
    return m_filePath;
}

CSmartPtr<IPropertySet> UserPreferences::ResolveKey(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                                    CStdStr<wchar_t>& out_fullKey) const
{
    UserPreferenceValues::Store where = UserPreferenceValues::Store::User;
    UserPreferenceValues::Address(in_section, in_key, where, out_fullKey);
    switch (where)
    {
    case UserPreferenceValues::Store::Session: return m_sessionStore;
    case UserPreferenceValues::Store::Project:
        if (const IProjectManager* pProjects = IProjectManager::m_pInstance)
            return CSmartPtr<IPropertySet>(pProjects->GetUserProjectSettings());
        out_fullKey.clear();
        return nullptr;
    default: return m_globalStore;
    }
}

bool UserPreferences::ReadValue(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                za::Variant& out_value) const
{
    CStdStr<wchar_t> fullKey;
    CSmartPtr<IPropertySet> store = ResolveKey(in_section, in_key, fullKey);
    return UserPreferenceValues::Read(store.Get(), fullKey, out_value);
}

void UserPreferences::WriteValue(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                 const za::Variant& in_value)
{
    CStdStr<wchar_t> fullKey;
    CSmartPtr<IPropertySet> store = ResolveKey(in_section, in_key, fullKey);
    UserPreferenceValues::Write(store.Get(), fullKey, in_value);
}

bool UserPreferences::Exists(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) const
{
    za::Variant value;
    return ReadValue(in_section, in_key, value);
}

bool UserPreferences::GetBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                              bool in_bDefault) const
{
    za::Variant value;
    if (!ReadValue(in_section, in_key, value) || value.m_vt != za::VT_BOOL)
        return in_bDefault;
    return value.m_value.ui1 != 0;
}

std::uint32_t UserPreferences::GetDword(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                        std::uint32_t in_uDefault) const
{
    za::Variant value;
    if (!ReadValue(in_section, in_key, value) || value.m_vt != za::VT_I4)
        return in_uDefault;
    return static_cast<std::uint32_t>(value.m_value.i4);
}

CStdStr<wchar_t> UserPreferences::GetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                            const CStdStr<wchar_t>& in_default) const
{
    za::Variant value;
    if (!ReadValue(in_section, in_key, value) || value.m_vt != za::VT_BSTR)
        return in_default;
    return value.m_value.text ? CStdStr<wchar_t>(value.m_value.text) : CStdStr<wchar_t>();
}

GUID UserPreferences::GetGuid(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                              const GUID& in_default) const
{
    const CStdStr<wchar_t> text = GetString(in_section, in_key, StringHelp::ConvertDvGuidToString(in_default));
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(text.c_str(), text.size()));
}

bool UserPreferences::GetDoubleAsBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) const
{
    const double value = GetDouble(in_section, in_key, 0.0);
    return value != 0.0 || std::isnan(value);
}

double UserPreferences::GetDouble(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                  const double& in_default) const
{
    za::Variant value;
    if (!ReadValue(in_section, in_key, value) || value.m_vt != za::VT_R8)
        return in_default;
    return value.m_value.r8;
}

bool UserPreferences::GetBinary(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                std::uint8_t*& out_pData, std::uint32_t& out_uSize) const
{
    out_pData = nullptr;
    out_uSize = 0;
    const CStdStr<wchar_t> text = GetString(in_section, UserPrefsBinaryKey(in_key), CStdStr<wchar_t>());
    std::vector<std::uint8_t> bytes;
    DvBase64::Decode(text.c_str(), text.size(), bytes);
    if (bytes.empty())
        return false;
    out_pData = new std::uint8_t[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), out_pData);
    out_uSize = static_cast<std::uint32_t>(bytes.size());
    return true;
}

void UserPreferences::ExpandSection(CStdStr<wchar_t>& io_section, const GUID& in_platform) const
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    if (UserPrefsContains(io_section, kUserPrefsProjectTag))
    {
        CStdStr<wchar_t> folder = pProjects ? pProjects->GetProjectFolder() : CStdStr<wchar_t>();
        UserPrefsReplaceAll(folder, L"\\", L"|");
        UserPrefsReplaceAll(io_section, kUserPrefsProjectTag, L"Projects\\" + folder);
    }
    if (UserPrefsContains(io_section, kUserPrefsPlatformTag))
    {
        const GUID platform = in_platform == GUID{} && pProjects ? pProjects->CurrentPlatformGUID() : in_platform;
        UserPrefsReplaceAll(io_section, kUserPrefsPlatformTag, L"Platforms\\" + UserPrefsPlatformName(platform));
    }
}

bool UserPreferences::GetKeys(const CStdStr<wchar_t>& in_section, std::vector<CStdStr<wchar_t>>& out_keys) const
{
    out_keys.clear();
    CStdStr<wchar_t> name;
    CSmartPtr<IPropertySet> store = ResolveKey(in_section, CStdStr<wchar_t>(), name);
    UserPreferenceValues::ListKeys(store.Get(), name, out_keys);
    return !out_keys.empty();
}

void UserPreferences::NotifyChanged(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    UserPrefNotif::UserPrefChangedData payload(UserPrefNotif::rosUserPrefChanged);
    payload.m_section = in_section;
    payload.m_key = in_key;
    pNotify->Notify(UserPrefNotif::rosUserPrefNotification, &payload);
}

void UserPreferences::SetBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, bool in_bValue)
{
    WriteValue(in_section, in_key, za::Variant(in_bValue));
    NotifyChanged(in_section, in_key);
}

void UserPreferences::SetDword(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                               std::uint32_t in_uValue)
{
    WriteValue(in_section, in_key, za::Variant(static_cast<std::int32_t>(in_uValue)));
    NotifyChanged(in_section, in_key);
}

void UserPreferences::SetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                const CStdStr<wchar_t>& in_value)
{
    WriteValue(in_section, in_key, za::Variant(in_value.c_str()));
    NotifyChanged(in_section, in_key);
}

void UserPreferences::SetBinary(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                const std::uint8_t* in_pData, std::uint32_t in_uSize)
{
    std::vector<wchar_t> text;
    DvBase64::Encode(in_pData, in_pData ? in_uSize : 0, text);
    WriteValue(in_section, UserPrefsBinaryKey(in_key), za::Variant(text.data()));
    NotifyChanged(in_section, in_key);
}

void UserPreferences::SetGuid(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, const GUID& in_value)
{
    SetString(in_section, in_key, StringHelp::ConvertDvGuidToString(in_value));
}

void UserPreferences::SetDouble(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                const double& in_value)
{
    WriteValue(in_section, in_key, za::Variant(in_value));
    NotifyChanged(in_section, in_key);
}

void UserPreferences::RemoveMatching(
    const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
    const std::function<bool(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_fullKey)>& in_match)
{
    CStdStr<wchar_t> fullKey;
    CSmartPtr<IPropertySet> store = ResolveKey(in_section, in_key, fullKey);
    if (!store)
        return;
    store->PushStateFlags(IPropertySet::State_UndoOff);
    for (const CStdStr<wchar_t>& name : UserPrefsNames(store.Get()))
        if (in_match(name, fullKey))
            store->RemoveValue(PropertyDescriptor(GUID{}, ROString(name)));
    store->PopStateFlags(IPropertySet::State_UndoOff);
}

void UserPreferences::RemoveKeys(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key)
{
    // The value itself and those below it: removing "View" keeps "ViewOptions".
    CStdStr<wchar_t> fullKey;
    CSmartPtr<IPropertySet> store = ResolveKey(in_section, in_key, fullKey);
    UserPreferenceValues::Remove(store.Get(), fullKey);
}

void UserPreferences::RemoveKeysWithPrefix(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_prefix)
{
    RemoveMatching(in_section, CStdStr<wchar_t>(), [&in_prefix](const CStdStr<wchar_t>& in_name,
                                                                const CStdStr<wchar_t>& in_fullKey) {
        CStdStr<wchar_t> start = in_fullKey;
        if (start.empty() || start.back() != L'\\')
            start += L"\\";
        return UserPrefsStartsWith(in_name, start + in_prefix);
    });
}

bool UserPreferences::Load()
{
    const CStdStr<wchar_t>& path = GetFilePath();
    if (!za::Path(path).FileExists())
        return false;
    for (int attempt = 0; attempt < kLoadAttempts; ++attempt)
    {
        if (LoadFile(path))
            return true;
        m_env.pause(kLoadRetryPauseMs);
    }
    return false;
}

bool UserPreferences::LoadFile(const CStdStr<wchar_t>& in_path)
{
    if (m_globalStore)
    {
        m_globalStore->Delete();
        m_globalStore = nullptr;
    }
    IUserPreferencesDocument* pDocument = UserPrefsDocument();
    if (!pDocument)
        return false;
    std::vector<IUserPreferencesDocument::Item> items;
    int result = pDocument->ReadUserPreferences(in_path, items);
    for (auto it = items.begin(); result > 0 && it != items.end(); ++it)
    {
        IZObject* pObject = it->objects.size() == 1 ? dynamic_cast<IZObject*>(it->objects.front().Get()) : nullptr;
        if (za::EqualsNoAsciiCase<wchar_t>(it->name, UserPrefNames::k_szUserPreferencesInfo) && pObject &&
            pObject->GetType() == ZObjectType_UserPreferences)
            m_globalStore = pObject;
        else
            result = -5;
    }
    if (result <= 0)
        m_globalStore = nullptr;
    return static_cast<bool>(m_globalStore);
}

bool UserPreferences::Save()
{
    if (!m_globalStore || UserPrefsIsConsole())
        return false;
    IUserPreferencesDocument* pDocument = UserPrefsDocument();
    if (!pDocument)
        return false;
    std::vector<IUserPreferencesDocument::Item> items(1);
    items.front().name = UserPrefNames::k_szUserPreferencesInfo;
    items.front().objects.emplace_back(m_globalStore.Get());
    return pDocument->WriteUserPreferences(GetFilePath(), items) == 1;
}

CSmartPtr<IPropertySet> UserPreferences::CreateStore()
{
    CSmartPtr<IPropertySet> store;
    if (IDataManager* pRepository = IDataManager::Get())
        store.Attach(pRepository->CreateObject(ZObjectType_UserPreferences, 0, GUID{}, 0));
    return store;
}

bool UserPreferences::Init()
{
    const bool bConsole = UserPrefsIsConsole();
    if (bConsole || !Load())
    {
        m_globalStore = CreateStore();
        const za::Path file(GetFilePath());
        if (!bConsole && file.FileExists())
        {
            CStdStr<wchar_t> suffix;
            suffix.Format(L"%s%lld", L".zsettings.backup", static_cast<long long>(m_env.now()));
            za::Path backup(file);
            backup.ReplaceExtension(suffix);
            file.Copy(backup);
        }
    }
    m_sessionStore = CreateStore();
    return m_globalStore || m_sessionStore;
}

bool UserPreferences::Term()
{
    if (!UserPrefsIsConsole())
        Save();
    m_globalStore = nullptr;
    m_sessionStore = nullptr;
    return true;
}
