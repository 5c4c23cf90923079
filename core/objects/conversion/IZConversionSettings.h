#pragma once
// The conversion settings object (type 53) as its users drive it: one conversion plug-in object
// per platform of the project, the settings hash per platform, and the repairs it runs when a
// project loads or gains a platform. What sources ask of it is IZConversion.
#include <cstdint>
#include <map>
#include <vector>

#include "base/strings/GuidLess.h"
#include "base/strings/ROString.h"
#include "core/objectmodel/IZConversion.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objects/conversion/IZConversionPlugin.h"

class IZConversionSettings : public IZObject, public IZConversion
{
public:
    using PluginMap = std::map<GUID, CSmartPtr<IZConversionPlugin>, GuidLess>;

    // Gives the platform a new plug-in object of the id (-1: the PCM plug-in) unless its plug-in
    // already has that id (then nothing is recorded). Always true.
    virtual bool SetConversionPluginID(const GUID& in_platform, const std::int32_t* in_pId) = 0;
    // Installs the plug-in (null removes the platform's) and deletes the old one when asked.
    // False for the null platform, whose plug-in is deleted.
    virtual bool SetConversionPlugin(const GUID& in_platform, IZConversionPlugin* in_pPlugin, bool in_bDeleteOld) = 0;
    // The plug-in that platforms without one copy when their settings are validated; null allowed.
    virtual void SetLinkedConversionPlugin(IZConversionPlugin* in_pPlugin) = 0;
    // Counted; null when the platform has none.
    virtual CSmartPtr<IZConversionPlugin> GetConversionPlugin(const GUID& in_platform) const = 0;
    virtual const PluginMap& GetConversionPlugins() const = 0;
    // The platform's settings hash, continued by the extra settings when given. Always true.
    // Any thread may ask.
    virtual bool GetSettingsHash(const GUID& in_platform, std::uint32_t* out_pHash,
                                 IAdditionalConversionHashSettings* in_pExtra) = 0;
    // Drops the platform's hash (all of them for the null platform), announces
    // "ConversionSettingsChanged" with the sources and clears their media ids.
    virtual void NotifySourcesModified(const GUID& in_platform, const std::vector<IZObject*>& in_sources) = 0;
    // Drops the platform's hash (all of them for the null platform), announces the change of the
    // property (empty for the plug-in itself) and clears the media ids of the sources that use
    // these settings.
    virtual void NotifySettingChanged(const GUID& in_platform, const ROString& in_property) = 0;
    // Gives every platform a plug-in, unlinks the platform-specific properties and corrects the
    // sample rates; the project-load log hears of the repairs when asked.
    virtual void ValidatePlatformSettings(bool in_bLogToProjectLoad) = 0;
    // The platform plug-in's id; -1 when the platform has none.
    virtual std::int32_t GetConversionPluginID(const GUID& in_platform) const = 0;

    using IZConversion::NotifySourcesModified;
};
