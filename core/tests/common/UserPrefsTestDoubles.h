#pragma once
// Doubles for the user preferences: the preferences document (kept in memory, with a marker file
// on disk so that the service sees the file), a project manager with per-user settings, and a
// fixture that records "UserPrefChanged" as "<section>|<key>".
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/strings/Utf8.h"
#include "common/KernelTestDoubles.h"
#include "common/NullPersistService.h"
#include "common/ProjectManagerDouble.h"
#include "core/project/IUserPreferencesDocument.h"
#include "core/project/UserPreferences.h"
#include "core/services/IPersistService.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace uptest
{
using ktest::Utf8;

// Reads give back what the last write stored for the path (as a new user-preferences object);
// m_readResult other than 1 makes every read fail, m_items replaces what a read gives.
class TestPrefsDocument : public pstest::NullPersistService, public IUserPreferencesDocument
{
public:
    int ReadUserPreferences(const CStdStr<wchar_t>& in_path, std::vector<Item>& io_items) override
    {
        ++m_reads;
        if (m_readResult != 1)
            return m_readResult;
        if (m_pItems)
        {
            io_items = *m_pItems;
            return 1;
        }
        auto it = m_files.find(Utf8(in_path));
        if (it == m_files.end())
            return -2;
        CSmartPtr<IZObject> store;
        store.Attach(IDataManager::Get()->CreateObject(ZObjectType_UserPreferences, 0, GUID{}, 0));
        store->PushStateFlags(IPropertySet::State_CreateOnDemand);
        for (const auto& [name, values] : it->second)
            for (const auto& [platform, value] : values)
                store->SetValue(PropertyDescriptor(platform, name), value);
        store->PopStateFlags(IPropertySet::State_CreateOnDemand);
        io_items.push_back({it->first == "" ? L"" : L"UserPreferencesInfo", {CSmartPtr<IPersistable>(store.Get())}});
        return 1;
    }
    int WriteUserPreferences(const CStdStr<wchar_t>& in_path, const std::vector<Item>& in_items) override
    {
        ++m_writes;
        if (in_items.size() != 1 || in_items.front().objects.size() != 1)
            return -1;
        m_lastItemName = Utf8(in_items.front().name);
        IPropertySet::ValueTable values;
        dynamic_cast<IPropertySet*>(in_items.front().objects.front().Get())->GetAllValues(values);
        m_files[Utf8(in_path)] = values;
        std::string native;
        if (!za::NativePath::ToNative(in_path.c_str(), native))
            return -1;
        std::ofstream(native) << "written\n";
        return 1;
    }

    std::map<std::string, IPropertySet::ValueTable> m_files;
    const std::vector<Item>* m_pItems = nullptr;
    std::string m_lastItemName;
    int m_readResult = 1;
    int m_reads = 0;
    int m_writes = 0;
};

class TestPrefsProjects : public ktest::ProjectManagerDouble
{
public:
    CStdStr<wchar_t> GetPlatformName(const GUID& in_platform) const override
    {
        CSmartPtr<IZObject> object;
        object.Attach(IDataManager::Get()->GetObject(in_platform));
        return object ? object->GetName() : CStdStr<wchar_t>();
    }
    IPropertySet* GetUserProjectSettings() const override { return m_pSettings; }
    IPropertySet* GetProjectObject() const override { return m_pProjectObject; }
    CStdStr<wchar_t> GetProjectFolder() const override { return m_folder; }

    IPropertySet* m_pSettings = nullptr;
    IPropertySet* m_pProjectObject = nullptr;
    CStdStr<wchar_t> m_folder;
};

class PrefsFixture : public ktest::KernelFixture
{
protected:
    PrefsFixture()
    {
        char pattern[] = "/tmp/zorrin-userprefs-XXXXXX";
        const char* pszFolder = ::mkdtemp(pattern);
        m_nativeFolder = pszFolder ? pszFolder : "/tmp";
        m_folder = za::NativePath::FromNative(m_nativeFolder);
        m_path = m_folder + L"\\Zorrin.zsettings";
        m_env.m_services.Serve(ServiceId::PersistService, &m_document);
        m_pNotify->Register(UserPrefNotif::rosUserPrefNotification, NotifyHandler(this, &PrefsFixture::OnPrefChanged));
    }
    ~PrefsFixture() override
    {
        m_pNotify->Unregister(UserPrefNotif::rosUserPrefNotification, NotifyHandler(this, &PrefsFixture::OnPrefChanged));
        if (m_pPrefs)
            m_pPrefs->Destroy();
        std::error_code error;
        std::filesystem::remove_all(m_nativeFolder, error);
    }

    // The names in the folder, sorted.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_nativeFolder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A new started service on the fixture's file; the previous one is ended first.
    UserPreferences* Start()
    {
        Stop();
        UserPreferences::Environment env;
        env.filePath = m_path;
        env.pause = [this](std::uint32_t in_uMs) { m_pauses.push_back(in_uMs); };
        env.now = [this] { return m_now; };
        m_pPrefs = UserPreferences::Create(env);
        m_pPrefs->Init();
        return m_pPrefs;
    }
    void Stop()
    {
        if (!m_pPrefs)
            return;
        m_pPrefs->Term();
        m_pPrefs->Destroy();
        m_pPrefs = nullptr;
    }

    void OnPrefChanged(CNotifyItemBase* in_pItem)
    {
        const auto* pData = dynamic_cast<const UserPrefNotif::UserPrefChangedData*>(in_pItem->GetPayload());
        ASSERT_NE(pData, nullptr);
        EXPECT_EQ(std::string(in_pItem->GetName().c_str()), "UserPrefChanged");
        m_changes.push_back(Utf8(pData->m_section) + "|" + Utf8(pData->m_key));
    }

    std::string m_nativeFolder;
    TestPrefsDocument m_document;
    CStdStr<wchar_t> m_folder;
    CStdStr<wchar_t> m_path;
    UserPreferences* m_pPrefs = nullptr;
    std::vector<std::uint32_t> m_pauses;
    std::vector<std::string> m_changes;
    std::int64_t m_now = 1700000000;
};
} // namespace uptest
