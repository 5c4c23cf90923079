#include "pluginloader/PluginNewHostUndoManagerInterface.h"

#include "pluginloader/HostUndoInterfaces.h"
#include "pluginloader/PluginNewHostInterface.h"
#include "pluginloader/bridges/PluginNewUndoBridges.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
za::host::IUndoMgr* UndoMgr()
{
    return PluginNewHostInterface::Get().GetUndoManager();
}

// Ownership of what a plug-in hands over always passes to the host: without an
// undo manager the event is destroyed, as a refusing undo manager does.
bool AddEvent(const dv_zorrin_plugin_undo_manager_v1*, const zorrinPluginUndoEventPair_v1* in_pEvent)
{
    if (in_pEvent == nullptr || in_pEvent->m_pObject == nullptr)
        return false;
    auto* pBridge = new PluginNewUndoEventBridge(*in_pEvent);
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    if (pUndoMgr == nullptr)
    {
        delete pBridge;
        return false;
    }
    return pUndoMgr->AddEvent(pBridge);
}

bool OpenGroup(const dv_zorrin_plugin_undo_manager_v1*, const zorrinPluginComplexUndoEventPair_v1* in_pGroup)
{
    PluginNewComplexUndoEventBridge* pBridge = nullptr;
    if (in_pGroup != nullptr && in_pGroup->m_pObject != nullptr)
        pBridge = new PluginNewComplexUndoEventBridge(*in_pGroup);
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    if (pUndoMgr == nullptr)
    {
        delete pBridge;
        return false;
    }
    return pUndoMgr->OpenGroup(pBridge);
}

bool CloseGroup(const dv_zorrin_plugin_undo_manager_v1*, const char* in_szName, bool in_bKeepAsGroup)
{
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    return pUndoMgr != nullptr && pUndoMgr->CloseGroup(PluginTextHelpers::DecodeUtf8Standard(in_szName), in_bKeepAsGroup);
}

bool CancelGroup(const dv_zorrin_plugin_undo_manager_v1*)
{
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    return pUndoMgr != nullptr && pUndoMgr->CancelGroup();
}

bool IsRecording(const dv_zorrin_plugin_undo_manager_v1*)
{
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    return pUndoMgr != nullptr && pUndoMgr->IsRecording();
}

bool IsBusy(const dv_zorrin_plugin_undo_manager_v1*)
{
    za::host::IUndoMgr* pUndoMgr = UndoMgr();
    return pUndoMgr != nullptr && pUndoMgr->IsBusy();
}

const dv_zorrin_plugin_undo_manager_v1 s_undoManagerTable = {
    {DvPluginKind_UndoManager, 1}, &AddEvent, &OpenGroup, &CloseGroup, &CancelGroup, &IsRecording, &IsBusy};
} // namespace

const dv_zorrin_plugin_undo_manager_v1* PluginNewHostUndoManagerInterface::Get()
{
    return &s_undoManagerTable;
}

const dv_zorrin_plugin_undo_manager_v1* PluginNewHostUndoManagerInterface::GetCInterface(std::uint32_t in_uVersion)
{
    return in_uVersion == 1 ? &s_undoManagerTable : nullptr;
}
