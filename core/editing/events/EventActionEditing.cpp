// Adding actions to events and exceptions to actions, each as one named undo step.
#include "base/strings/DisplayText.h"
#include "core/editing/events/EventHelpers.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"
#include "core/services/globals/GlobalNames.h"

namespace
{
// Holds "LockUIUpdate" raised for the scope.
class EventEditUiLock
{
public:
    EventEditUiLock() { GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1); }
    ~EventEditUiLock() { GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1); }
    EventEditUiLock(const EventEditUiLock&) = delete;
    EventEditUiLock& operator=(const EventEditUiLock&) = delete;
};

CStdStr<wchar_t> EventEditDisplayName(const IZObject* in_pObject)
{
    CStdStr<wchar_t> name = in_pObject->GetDynamicName();
    return name.empty() ? in_pObject->GetObjectDisplayName() : name;
}

void EventEditCloseGroup(AutoComplexUndo& io_group, bool in_bOpened, const wchar_t* in_pszFormat,
                         const IZObject* in_pObject)
{
    if (!in_bOpened)
        return;
    CStdStr<wchar_t> name;
    name.Format(StringHelp::Localize(in_pszFormat).c_str(), EventEditDisplayName(in_pObject).c_str());
    io_group.Close(name.c_str());
}

template <class SetType>
ZObjectSmartPtr AddActionWith(IZObject* in_pEvent, const SetType& in_setType)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!in_pEvent || !pRepository)
        return {};
    EventEditUiLock lock;
    AutoComplexUndo group;
    const bool bOpened = group.Open(nullptr);
    ZObjectSmartPtr action;
    action.Attach(pRepository->CreateObject(ZObjectType_Action, 0, GUID{}, 0));
    if (!action)
        return {};
    action->PushStateFlags(IPropertySet::State_UndoOff);
    in_setType(action.Get());
    action->PopStateFlags(IPropertySet::State_UndoOff);
    if (!in_pEvent->AddChild(action.Get()))
    {
        action->Delete();
        return {};
    }
    EventEditCloseGroup(group, bOpened, L"Add Action %s", action.Get());
    return action;
}
} // namespace

ZObjectSmartPtr EventHelpers::AddAction(IZObject* in_pEvent, std::int16_t in_value)
{
    return AddActionWith(in_pEvent, [in_value](IZObject* in_pAction) {
        in_pAction->SetValue(PropertyDescriptor(GUID{}, PropNames::ActionType), za::Variant(in_value));
    });
}

ZObjectSmartPtr EventHelpers::AddAction(IZObject* in_pEvent, ZEventActionType in_type, ZEventActionScope in_scope)
{
    return AddActionWith(in_pEvent,
                         [in_type, in_scope](IZObject* in_pAction) { SetActionType(in_pAction, in_type, in_scope); });
}

ZObjectSmartPtr EventHelpers::AddException(IZObject* in_pAction, IZObject* in_pTarget)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!in_pAction || !in_pTarget || !pRepository)
        return {};
    EventEditUiLock lock;
    AutoComplexUndo group;
    const bool bOpened = group.Open(nullptr);
    ZObjectSmartPtr exception;
    exception.Attach(pRepository->CreateObject(ZObjectType_EventActionException, 0, GUID{}, 0));
    if (!exception)
        return {};
    if (!in_pAction->AddChild(exception.Get()))
    {
        exception->Delete();
        return {};
    }
    exception->SetReference(PropertyDescriptor(GUID{}, RefNames::Target), in_pTarget->GetGuid(), CStdStr<wchar_t>());
    EventEditCloseGroup(group, bOpened, L"Add Exception %s", exception.Get());
    return exception;
}
