#include "persist/handlers/EffectPersistHandler.h"

#include "core/objects/plugins/IZEffectPlugin.h"

EffectPersistHandler::EffectPersistHandler()
    : PluginObjectPersistHandler("Effect", {true, 0},
                                 {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList", L"StateInfo",
                                  L"PluginData", L"PluginInnerObjectList"})
{
}

IPlugin* EffectPersistHandler::PluginOf(IPersistable* in_pObject) const
{
    return dynamic_cast<IZEffectPlugin*>(in_pObject);
}
