#pragma once
// The user-preference service (service 122): the global store, kept in "<App>.zsettings" in the
// user folder and read back at the next start; the session store, which lives for the run only;
// and the open project's per-user settings for sections holding "<PROJECT>". Every write is
// announced as "UserPrefChanged" on "UserPrefNotification". Main thread only.
#include <cstdint>
#include <functional>

#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/project/IUserPreferences.h"
#include "core/services/IServiceBase.h"

class UserPreferences : public IUserPreferences, public IServiceBase
{
public:
    // Where the file lives, how a failed load waits and the clock. Empty members take the
    // program's own: the user folder's "<App>.zsettings", a real sleep and the system clock.
    struct Environment
    {
        CStdStr<wchar_t> filePath;
        std::function<void(std::uint32_t in_uMs)> pause;
        // Seconds since 1970, for the backup name.
        std::function<std::int64_t()> now;
    };

    static constexpr int kLoadAttempts = 5;
    static constexpr std::uint32_t kLoadRetryPauseMs = 500;

    // A new service with no stores (readers give defaults, writers write nothing until Init),
    // published as the program's instance.
    static UserPreferences* Create(Environment in_environment = {});
    ~UserPreferences() override;
    UserPreferences(const UserPreferences&) = delete;
    UserPreferences& operator=(const UserPreferences&) = delete;

    // Loads the file (never in the console program) or starts empty, keeping a copy of a file
    // that could not be read; creates the session store. True when a store exists.
    bool Init() override;
    // Saves (never in the console program), then releases both stores. Always true.
    bool Term() override;
    void Destroy() override;

    bool Exists(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) const override;
    bool GetBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, bool in_bDefault) const override;
    std::uint32_t GetDword(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                           std::uint32_t in_uDefault) const override;
    CStdStr<wchar_t> GetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                               const CStdStr<wchar_t>& in_default) const override;
    GUID GetGuid(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                 const GUID& in_default) const override;
    bool GetDoubleAsBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) const override;
    double GetDouble(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                     const double& in_default) const override;
    bool GetBinary(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, std::uint8_t*& out_pData,
                   std::uint32_t& out_uSize) const override;
    void ExpandSection(CStdStr<wchar_t>& io_section, const GUID& in_platform) const override;
    // Up to 5 attempts with a pause after each failure; false at once when there is no file.
    bool Load() override;
    // False without a global store, in the console program, or when the file was not written.
    bool Save() override;
    bool GetKeys(const CStdStr<wchar_t>& in_section, std::vector<CStdStr<wchar_t>>& out_keys) const override;
    void NotifyChanged(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) override;
    void RemoveKeysWithPrefix(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_prefix) override;

    void SetBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, bool in_bValue) override;
    void SetDword(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, std::uint32_t in_uValue) override;
    void SetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                   const CStdStr<wchar_t>& in_value) override;
    void SetBinary(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, const std::uint8_t* in_pData,
                   std::uint32_t in_uSize) override;
    void SetGuid(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, const GUID& in_value) override;
    void SetDouble(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, const double& in_value) override;
    void RemoveKeys(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) override;

    // The preferences file's full path, computed on first use and then kept.
    const CStdStr<wchar_t>& GetFilePath() const;

private:
    explicit UserPreferences(Environment in_environment);

    // The store a section and key belong to (null when it is unavailable) and the property name.
    CSmartPtr<IPropertySet> ResolveKey(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                       CStdStr<wchar_t>& out_fullKey) const;
    bool ReadValue(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, za::Variant& out_value) const;
    void WriteValue(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, const za::Variant& in_value);
    // Removes the store's values whose names pass the test.
    void RemoveMatching(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                        const std::function<bool(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_fullKey)>&
                            in_match);
    bool LoadFile(const CStdStr<wchar_t>& in_path);
    static CSmartPtr<IPropertySet> CreateStore();

    Environment m_env;
    mutable CStdStr<wchar_t> m_filePath;
    CSmartPtr<IPropertySet> m_globalStore;
    CSmartPtr<IPropertySet> m_sessionStore;
};
