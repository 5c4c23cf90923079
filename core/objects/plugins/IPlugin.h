#pragma once
// A data-model object that hosts one plug-in instance: what the rest of the system asks of it,
// after the property-set operations the plug-in itself calls.
#include <cstdint>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objects/plugins/IPluginNameHolder.h"
#include "pluginloader/IPluginHostPropertySet.h"

namespace za
{
class IXmlReader;
class IXmlWriter;
} // namespace za

class IPluginBridge;
class IPluginMediaConverterBridge;

class IPlugin : public IPluginHostPropertySet, public IPluginNameHolder
{
public:
    // 0xFFFFFFFF until a class id is assigned.
    virtual std::uint32_t GetClassID() const = 0;
    virtual void SetPluginName(const CStdStr<wchar_t>& in_name) = 0;
    // Null while the plug-in is not installed or was not created.
    virtual IPluginBridge* GetPluginBridge() const = 0;
    // The sound engine's id of the property; 0xFFFFFFFF when the plug-in does not describe it.
    virtual std::uint32_t GetPropertyAudioEngineID(const ROString& in_name) const = 0;
    // The plug-in's own data: read by the plug-in, or kept as text while there is none.
    virtual bool LoadPluginData(za::IXmlReader& io_reader, std::uint32_t in_flags) = 0;
    // False when there is neither a plug-in nor kept data to write.
    virtual bool SavePluginData(za::IXmlWriter& io_writer) = 0;
    // The type's check of a loaded object; creates the plug-in instance.
    virtual bool CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName) = 0;
    // Null without a plug-in.
    virtual IPluginMediaConverterBridge* GetMediaConverter() = 0;
    // Fires the property-changed notification with the current value as old and new value; the
    // null platform does so for every platform on which the property is linked.
    virtual void NotifyPropertyChanged(const GUID& in_platform, const ROString& in_name, std::int32_t in_flags) = 0;
};
