#pragma once
// "Effect": an effect plug-in object, its plug-in named by "CompanyID", "PluginID" and
// "PluginType" (3 when absent or unreadable).
#include "persist/handlers/PluginObjectPersistHandler.h"

class EffectPersistHandler final : public PluginObjectPersistHandler
{
public:
    EffectPersistHandler();

protected:
    IPlugin* PluginOf(IPersistable* in_pObject) const override;

private:
    ~EffectPersistHandler() override = default;
};
