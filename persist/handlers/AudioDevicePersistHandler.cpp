#include "persist/handlers/AudioDevicePersistHandler.h"

#include "core/objects/plugins/IZAudioDevicePlugin.h"

AudioDevicePersistHandler::AudioDevicePersistHandler()
    : PluginObjectPersistHandler("AudioDevice", {true, 0},
                                 {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList", L"StateInfo",
                                  L"PluginData", L"PluginInnerObjectList"})
{
}

IPlugin* AudioDevicePersistHandler::PluginOf(IPersistable* in_pObject) const
{
    return dynamic_cast<IZAudioDevicePlugin*>(in_pObject);
}
