#pragma once
// The audio-device plug-in object (object type 68, "AudioDevice"): one output device, an
// instance of an audio-device plug-in, that master busses are routed to. The device named
// "System" is the project's default device. The plug-in layer gives it its plug-in instance,
// store and host interfaces; this class adds the device's identity and its load check.
#include <cstdint>

#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZAudioDevicePlugin.h"
#include "core/objects/plugins/ZPlugin.h"

class ZAudioDevicePlugin final : public ZPlugin<ZObjectBase<IZAudioDevicePlugin, 1>>
{
    using Base = ZPlugin<ZObjectBase<IZAudioDevicePlugin, 1>>;

public:
    // Built with the object type's class id: no plug-in and no plug-in defaults until one is set.
    explicit ZAudioDevicePlugin(std::uint32_t in_creationFlags);

    // True for an audio device (type 68) named exactly "System" (case counts); false for null.
    static bool IsDefaultAudioDevice(const IZObject* in_pObject);

    ZObjectType GetType() const override { return ZObjectType_AudioDevice; }
    // By name in its type when shared, generated when owned.
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"AudioDevice"; }

    // False for an owned device and for the default device.
    bool CanRename() const override;
    // False, nothing changed, when the class id is set already. Takes the class id and name and
    // creates the instance: true and "AudioDevicePluginCreated" posted when made; false
    // otherwise, with "AudioDevicePluginNotInstalled" logged while loading.
    bool CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName) override;

protected:
    const ROString* GetCreatedEventName() const override;
};
