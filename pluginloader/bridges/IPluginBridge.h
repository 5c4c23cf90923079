#pragma once
// One plug-in instance as the core sees it, whichever plug-in interface it was
// built against. The owning plug-in object keeps it for its whole life;
// deleting it deletes the plug-in instance and every bridge it made. Used on
// the thread that owns the project data.
#include <cstdint>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "pluginloader/PluginContainerInterface.h"

namespace za
{
class IXmlReader;
class IXmlWriter;
namespace host
{
class IBankWriter;
}
} // namespace za

class IPluginHostPropertySet;
class IPluginGUIBridge;
class IPluginMediaConverterBridge;

class IPluginBridge
{
public:
    virtual ~IPluginBridge() = default;

    // Called once after creation; true only for a new plug-in object that is
    // not being loaded.
    virtual void Initialize(bool in_bResetToDefaults) = 0;
    virtual bool QueryFlag() = 0;
    // The owning plug-in object is being deleted from the project.
    virtual void Delete() = 0;
    virtual bool Load(za::IXmlReader& in_reader) = 0;
    virtual bool Save(za::IXmlWriter& in_writer) = 0;
    // False, doing nothing, when the target is a bridge of the other interface.
    virtual bool CopyInto(IPluginBridge* in_pTarget) = 0;
    virtual void OnPlatformSwitched(const DvPluginGuid& in_platform) = 0;
    virtual void OnPropertyValueChanged(const DvPluginGuid& in_platform, const ROString& in_name) = 0;
    virtual void OnInnerPropertyValueChanged(IPluginHostPropertySet& in_inner, const DvPluginGuid& in_platform,
                                             const ROString& in_name) = 0;
    virtual void NotifyInnerObjectAddedRemoved(IPluginHostPropertySet& in_inner, std::uint32_t in_uIndex,
                                               std::int32_t in_iOperation) = 0;
    virtual void OnMediaListChanged() = 0;
    virtual bool WriteBankParameterBlock(const DvPluginGuid& in_platform, za::host::IBankWriter& in_writer) = 0;
    virtual bool GetPluginData(const DvPluginGuid& in_platform, std::uint16_t in_uDataId,
                               za::host::IBankWriter& in_writer) = 0;
    // out_name receives what the plug-in wrote, empty when it wrote nothing,
    // whatever the result.
    virtual bool DisplayNameForProp(const ROString& in_name, CStdStr<wchar_t>& out_name) = 0;
    virtual bool ValueDisplayNamesForProp(const ROString& in_name, CStdStr<wchar_t>& out_names) = 0;
    virtual void PassData(std::uint64_t in_uFirst, std::uint64_t in_uSecond, std::uint64_t in_uThird, bool in_bFlag) = 0;
    virtual bool QuerySourceDurationRange(double& out_dMinimum, double& out_dMaximum) = 0;
    // Null when the plug-in offers none.
    virtual IPluginGUIBridge* GetGUIBridge() = 0;
    virtual IPluginMediaConverterBridge* GetMediaConverterBridge() = 0;
};
