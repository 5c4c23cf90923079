#pragma once
// The conversion settings object (type 53): how sources are converted for each platform. It owns
// one conversion plug-in object per platform, keeps its own per-platform settings (sample rate
// and its limits, channels, left/right mix) and a cache of one settings hash per platform. It
// repairs its settings when loaded and when a platform is added, and announces every change so
// that the media ids of the sources that use it are cleared. Main thread only, except
// GetSettingsHash (see there).
#include <cstdint>
#include <functional>
#include <map>

#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/conversion/IZConversionSettings.h"

// Receives the texts of CopyPlatformSettings (level 1 for all of them).
class IConversionCopyLog
{
public:
    virtual void Log(const CStdStr<wchar_t>& in_text, std::int32_t in_level) = 0;

protected:
    ~IConversionCopyLog() = default;
};

class ZConversion final : public ZObjectBase<IZConversionSettings, 1>
{
    using Base = ZObjectBase<IZConversionSettings, 1>;

public:
    explicit ZConversion(std::uint32_t in_creationFlags);
    // Releases the linked plug-in and the platforms' plug-ins (they lose their owner).
    ~ZConversion() override;

    ZObjectType GetType() const override { return ZObjectType_Conversion; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"Conversion"; }

    // The declared defaults, then a PCM plug-in and unlinked platform-specific properties on
    // every platform, without notifications.
    void InitNewObject() override;
    // A stored change of a property other than "Color" and "OverrideColor" drops the hash of
    // the key's platform (every platform's when the property is linked there) and is announced.
    bool SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value) override;
    // A platform linked back or unlinked drops its hash, as a value change does.
    bool SetLinked(const PropertyDescriptor& in_key, bool in_bLinked) override;
    // Removes and deletes every platform's plug-in within the deletion's undo step.
    bool Delete() override;
    // The generic copy, then copies of the plug-ins for the target's platforms.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // Colours first, then every property on every platform, then copies of the plug-ins. False
    // for a null target or when a property could not be copied.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;
    // The values, then the plug-in (a copy when it supports the target platform, else PCM)
    // and the sample-rate corrections for the plug-in now set.
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override;
    // The same, with a substitute plug-in sought and every change explained to the log when one
    // is given.
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to, IConversionCopyLog* in_pLog);
    // With an owner: "<owner's name> <type's display name>", cut to the longest name.
    CStdStr<wchar_t> GetNameCopy() const override;

    // Copies one property's value on every platform; stops at the first refusal and answers
    // that result (true without platforms). False for a null target.
    bool CopyPropertyTo(const ROString& in_name, IZObject* in_pTarget);

    // IZConversionSettings.
    bool SetConversionPluginID(const GUID& in_platform, const std::int32_t* in_pId) override;
    bool SetConversionPlugin(const GUID& in_platform, IZConversionPlugin* in_pPlugin, bool in_bDeleteOld) override;
    void SetLinkedConversionPlugin(IZConversionPlugin* in_pPlugin) override;
    CSmartPtr<IZConversionPlugin> GetConversionPlugin(const GUID& in_platform) const override;
    const PluginMap& GetConversionPlugins() const override { return m_plugins; }
    // Under the process-wide cache lock an entry is read, or one computed since the last
    // invalidation of this object is stored. The values are read on the main thread: another
    // thread has them read there (or reads them itself when the program has no main-thread loop).
    bool GetSettingsHash(const GUID& in_platform, std::uint32_t* out_pHash,
                         IAdditionalConversionHashSettings* in_pExtra) override;
    void NotifySourcesModified(const GUID& in_platform, const std::vector<IZObject*>& in_sources) override;
    void NotifySettingChanged(const GUID& in_platform, const ROString& in_property) override;
    void ValidatePlatformSettings(bool in_bLogToProjectLoad) override;
    std::int32_t GetConversionPluginID(const GUID& in_platform) const override;

    // IZConversion (what sources ask).
    std::uint32_t GetConversionPluginId(const GUID& in_platform) const override;
    bool GetConversionHash(const IManagedFile& in_file, const GUID& in_platform,
                           IAdditionalConversionHashSettings* in_pAdditional, std::uint32_t& out_hash) override;
    void NotifySourcesModified(const PropertyDescriptor& in_key, const CStdStr<wchar_t>& in_name,
                               const std::vector<IZObject*>& in_sources) override;

protected:
    // Repairs the platforms' settings (logged), then "Loaded".
    void OnLoaded() override;

private:
    // Which sample-rate setting a correction concerns.
    enum class RateSetting
    {
        Rate,
        Minimum,
        Maximum
    };
    using RateFixed = std::function<void(RateSetting, std::int32_t, std::int32_t)>;

    bool IsLoadingState() const { return (GetStateFlags() & IPropertySet::State_Loading) != 0; }
    bool IsNotifying() const;
    void InvalidateHash(const GUID& in_platform);
    std::uint32_t ComputeSettingsHash(const GUID& in_platform) const;
    // Sets the rates the plug-in of the platform does not accept to accepted ones and tells the
    // callback (setting, old value, new value) of each change.
    void CorrectSampleRates(const GUID& in_platform, const RateFixed& in_fixed);
    void CopyPluginsTo(ZConversion& io_target) const;
    std::int32_t GetInt(const GUID& in_platform, const char* in_szName) const;

    // Guarded by the process-wide cache lock.
    std::map<GUID, std::uint32_t, GuidLess> m_hashes;
    std::uint64_t m_hashGeneration = 0;

    PluginMap m_plugins;
    CSmartPtr<IZConversionPlugin> m_linkedPlugin;
};
