// How the undo manager reaches the rest of the program by default.
#include "base/system/Sync.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/services/EditingManager.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/IUiHost.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The object itself when it is a work unit, else the first work unit met
// following the modification owners (each object's own answer: its parent,
// else its owner, unless its class says otherwise). A deleted object has none.
bool FindWorkUnit(const GUID& in_object, GUID& out_workUnit)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return false;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(in_object));
    while (object)
    {
        if (object->GetType() == ZObjectType_WorkUnit)
        {
            out_workUnit = object->GetGuid();
            return true;
        }
        CSmartPtr<IZObject> owner;
        object->GetParentOrOwner(owner);
        object = owner;
    }
    return false;
}
} // namespace

UndoMgr::Hooks UndoMgrDefaultHooks()
{
    UndoMgr::Hooks hooks;
    hooks.tickCount = [] { return za::GetTickCount(); };
    hooks.findWorkUnit = FindWorkUnit;
    hooks.objectGuid = [](const IZObject* in_pObject) { return in_pObject->GetGuid(); };
    hooks.adjustUiUpdateLock = [](int in_iDelta) { GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, in_iDelta); };
    hooks.showError = [](const CStdStr<wchar_t>& in_message, const CStdStr<wchar_t>& in_caption) {
        UiHostCalls::ShowMessage(in_message, in_caption);
    };
    hooks.isInPlayback = [] {
        const EditingManager* pEditing = EditingManager::Get();
        return pEditing && pEditing->IsInPlayback();
    };
    hooks.registerHandlers = [](UndoMgr& io_mgr) {
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        {
            pNotify->Register(NotifyHelper::rosProject, NotifyHandler(&io_mgr, &UndoMgr::OnProjectChannel));
            pNotify->Register(rosEditingManager, NotifyHandler(&io_mgr, &UndoMgr::OnEditingChannel));
        }
    };
    hooks.unregisterHandlers = [](UndoMgr& io_mgr) {
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        {
            pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(&io_mgr, &UndoMgr::OnProjectChannel));
            pNotify->Unregister(rosEditingManager, NotifyHandler(&io_mgr, &UndoMgr::OnEditingChannel));
        }
    };
    return hooks;
}
