#include "pluginloader/bridges/PluginUndoManagerBridge.h"

#include "pluginloader/HostUndoInterfaces.h"
#include "pluginloader/PluginNewHostInterface.h"
#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/bridges/PluginUndoBridges.h"

namespace
{
za::host::IUndoMgr* UndoMgr()
{
    return PluginNewHostInterface::Get().GetUndoManager();
}
} // namespace

PluginUndoManagerBridge& PluginUndoManagerBridge::Get()
{
    static PluginUndoManagerBridge* s_pInstance = new PluginUndoManagerBridge;
    return *s_pInstance;
}

bool PluginUndoManagerBridge::AddEvent(DV::Zorrin::IUndoEvent* in_pEvent)
{
    if (in_pEvent == nullptr)
        return false;
    za::host::IUndoEvent* pCoreEvent = nullptr;
    if (auto* pHostEvent = dynamic_cast<PluginUndoEventHostBridge*>(in_pEvent))
    {
        pCoreEvent = pHostEvent->MoveEvent();
        pHostEvent->Destroy();
    }
    else
    {
        pCoreEvent = new PluginUndoEventBridge(in_pEvent);
    }
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    if (pUndoMgr == nullptr)
    {
        delete pCoreEvent;
        return false;
    }
    return pUndoMgr->AddEvent(pCoreEvent);
}

bool PluginUndoManagerBridge::OpenGroup(DV::Zorrin::IComplexUndo* in_pGroup)
{
    PluginComplexUndoBridge* pGroup = in_pGroup != nullptr ? new PluginComplexUndoBridge(in_pGroup) : nullptr;
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    if (pUndoMgr == nullptr)
    {
        delete pGroup;
        return false;
    }
    return pUndoMgr->OpenGroup(pGroup);
}

bool PluginUndoManagerBridge::CloseGroup(const char16_t* in_pszName, bool in_bKeepAsGroup)
{
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    return pUndoMgr != nullptr && pUndoMgr->CloseGroup(PluginTextHelpers::FromUtf16(in_pszName), in_bKeepAsGroup);
}

bool PluginUndoManagerBridge::CancelGroup()
{
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    return pUndoMgr != nullptr && pUndoMgr->CancelGroup();
}

bool PluginUndoManagerBridge::IsRecording()
{
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    return pUndoMgr != nullptr && pUndoMgr->IsRecording();
}

bool PluginUndoManagerBridge::IsBusy()
{
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    return pUndoMgr != nullptr && pUndoMgr->IsBusy();
}
