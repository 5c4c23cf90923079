#pragma once
// "AudioDevice": an audio-device plug-in object, its plug-in named by "CompanyID", "PluginID"
// and "PluginType" (3 when absent or unreadable, as for effects).
#include "persist/handlers/PluginObjectPersistHandler.h"

class AudioDevicePersistHandler final : public PluginObjectPersistHandler
{
public:
    AudioDevicePersistHandler();

protected:
    IPlugin* PluginOf(IPersistable* in_pObject) const override;

private:
    ~AudioDevicePersistHandler() override = default;
};
