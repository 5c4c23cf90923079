#include "core/objects/gamesyncs/ZStateGroup.h"

#include <algorithm>

#include "base/strings/DisplayText.h"
#include "core/editing/states/StateTransition.h"
#include "core/editing/states/StateTransitionUndo.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t& StateGroupClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_StateGroup)->ClassId();
    return s_classId;
}

const ROString& ReferenceMgrUpChannel()
{
    static const ROString s_channel("ObjectReferenceMgrUpAndRunning");
    return s_channel;
}

void LogStateGroupEntry(const char* in_szId, IZObject* in_pGroup, const CStdStr<wchar_t>* in_pStart = nullptr,
                        const CStdStr<wchar_t>* in_pEnd = nullptr)
{
    using namespace LoadLogEntries;
    if (!Logger())
        return;
    IProjectLoadLogger::SubItems items{Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(in_pGroup, true)};
    if (in_pStart)
        items.push_back(Text(*in_pStart));
    if (in_pEnd)
        items.push_back(Text(*in_pEnd));
    Add(in_szId, items);
}

void SendStateTrans(const ROString& in_event, IZObject* in_pGroup, IStateTransition* in_pTransition)
{
    if (!ZObjNotify::CanNotify(in_pGroup) || IsObjectLoading(*in_pGroup))
        return;
    StateNotify::StateTransNotifyParam param(in_event, in_pGroup);
    param.m_pTransition = in_pTransition;
    INotifyMgr::m_pInstance->Notify(StateNotify::rosStateTrans, &param);
}

bool Contains(const std::vector<GUID>& in_list, const GUID& in_guid)
{
    return std::find(in_list.begin(), in_list.end(), in_guid) != in_list.end();
}

// What the notification manager calls while state groups exist; it forwards to the class.
class StateGroupListener
{
public:
    void OnReferenceMgrUp(CNotifyItemBase* in_pItem) { ZStateGroupHandlers::OnReferenceMgrUp(in_pItem); }
    void OnObjectNotification(CNotifyItemBase* in_pItem) { ZStateGroupHandlers::OnObjectNotification(in_pItem); }
};

StateGroupListener& TheStateGroupListener()
{
    static StateGroupListener s_listener;
    return s_listener;
}

NotifyHandler ReferenceMgrUpHandler()
{
    return NotifyHandler(&TheStateGroupListener(), &StateGroupListener::OnReferenceMgrUp);
}

NotifyHandler ObjectNotificationHandler()
{
    return NotifyHandler(&TheStateGroupListener(), &StateGroupListener::OnObjectNotification);
}

const std::vector<GUID>& EntryOf(const IZStateGroup::TransitionMap& in_map, const GUID& in_state)
{
    static const std::vector<GUID> s_empty;
    const auto it = in_map.find(in_state);
    return it == in_map.end() ? s_empty : it->second;
}
} // namespace

ZStateGroup::ZStateGroup(std::uint32_t in_creationFlags) : Base(&StateGroupClassId(), in_creationFlags)
{
    if (s_liveCount++ == 0)
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        {
            pNotify->Register(ReferenceMgrUpChannel(), ReferenceMgrUpHandler());
            pNotify->Register(ZObjNotify::Channel(), ObjectNotificationHandler());
        }
}

ZStateGroup::~ZStateGroup()
{
    for (IStateTransition* pTransition : m_transitions)
        delete pTransition;
    m_transitions.clear();
    if (--s_liveCount == 0)
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        {
            pNotify->Unregister(ReferenceMgrUpChannel(), ReferenceMgrUpHandler());
            pNotify->Unregister(ZObjNotify::Channel(), ObjectNotificationHandler());
        }
}

void ZStateGroup::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    UpdateShortId(false);
}

void ZStateGroup::FireCreated()
{
    Base::FireCreated();
    CreateNoneState();
}

CSmartPtr<IZObject> ZStateGroup::CreateNoneState()
{
    IDataManager* pRepository = IDataManager::Get();
    CSmartPtr<IZObject> state;
    if (!pRepository)
        return state;
    if (IsTemporary())
        state.Attach(pRepository->CreateObjectNoUndo(ZObjectType_State, 0, GUID{}));
    else
        state.Attach(pRepository->CreateObject(ZObjectType_State, 0, GUID{}, 0));
    auto* pState = dynamic_cast<IZState*>(state.Get());
    if (!pState)
        return CSmartPtr<IZObject>();
    pState->SetAsNoneState();
    return AddChild(pState) ? state : CSmartPtr<IZObject>();
}

void ZStateGroup::OnLoaded()
{
    const CSmartPtr<IZObject> hold(this);
    std::vector<CSmartPtr<IZObject>> children;
    GetChildren(children);
    std::size_t index = children.size();
    for (std::size_t i = 0; i < children.size() && index == children.size(); ++i)
        if (auto* pState = dynamic_cast<IZState*>(children[i].Get()); pState && pState->IsNoneState())
            index = i;
    bool bCreated = false;
    if (index == children.size())
    {
        const CSmartPtr<IZObject> created = CreateNoneState();
        if (created)
        {
            bCreated = true;
            index = GetChildIndex(created.Get());
            LogStateGroupEntry("StateGroupMissingNoneState", this);
        }
    }
    if (bCreated || index < children.size())
    {
        if (index != 0 && index != 0xFFFFFFFFu)
        {
            MoveChild(static_cast<int>(index), 0, false);
            if (!bCreated)
                LogStateGroupEntry("StateGroupNoneStateNotFirst", this);
        }
        GetChildren(children);
        if (auto* pFirst = dynamic_cast<IZState*>(children.front().Get()))
            pFirst->SetAsNoneState();
        for (std::size_t i = children.size(); i-- > 1;)
        {
            auto* pState = dynamic_cast<IZState*>(children[i].Get());
            if (!pState || !pState->IsNoneState())
                continue;
            pState->Delete();
            LogStateGroupEntry("StateGroupDuplicateNoneState", this);
        }
    }
    Base::OnLoaded();
}

bool ZStateGroup::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    if (in_pChild && !MixinUndo::IsBusy())
    {
        const GUID state = in_pChild->GetGuid();
        for (std::size_t i = m_transitions.size(); i-- > 0;)
            if (m_transitions[i]->GetStart() == state || m_transitions[i]->GetEnd() == state)
                EraseTransition(i);
    }
    return Base::RemoveChild(in_pChild);
}

bool ZStateGroup::CanAddTransition(const GUID& in_from, const GUID& in_to, bool in_bShared,
                                   const IStateTransition* in_pIgnore) const
{
    if (in_from == in_to)
        return false;
    for (const IStateTransition* pOther : m_transitions)
    {
        if (pOther == in_pIgnore)
            continue;
        const GUID start = pOther->GetStart();
        const GUID end = pOther->GetEnd();
        if (start == in_from && end == in_to)
            return false;
        if (start == in_to && end == in_from && (in_bShared || pOther->IsShared()))
            return false;
    }
    return true;
}

IStateTransition* ZStateGroup::AddFirstAvailableTransition()
{
    std::vector<GUID> states;
    GetChildGuids(states);
    for (const GUID& from : states)
        for (const GUID& to : states)
            if (!(from == to))
                if (IStateTransition* pTransition = AddTransition(from, to, false, nullptr))
                    return pTransition;
    return nullptr;
}

int ZStateGroup::GetAvailableTransitionCount() const
{
    const int count = static_cast<int>(GetChildCount());
    if (count < 2)
        return 0;
    int available = count * (count - 1);
    for (const IStateTransition* pTransition : m_transitions)
        available -= pTransition->IsShared() ? 2 : 1;
    return available;
}

IStateTransition* ZStateGroup::CreateTransitionObject(const GUID* in_pId)
{
    return new StateTransition(this, in_pId ? *in_pId : za::CreateGuid());
}

IStateTransition* ZStateGroup::AddTransition(const GUID& in_from, const GUID& in_to, bool in_bShared,
                                             const GUID* in_pId)
{
    static const ROString s_defaultTime("DefaultTransitionTime");
    if (!CanAddTransition(in_from, in_to, in_bShared, nullptr))
        return nullptr;
    const CSmartPtr<IZObject> hold(this);
    const CStdStr<wchar_t> name = StringHelp::Localize(L"Add State Transition");
    AutoComplexUndo group(name.c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    IStateTransition* pTransition = CreateTransitionObject(in_pId);
    PushStateFlags(State_NotificationsOff | State_UndoOff);
    pTransition->SetStart(in_from, CStdStr<wchar_t>());
    pTransition->SetEnd(in_to, CStdStr<wchar_t>());
    PopStateFlags(State_NotificationsOff | State_UndoOff);
    if (!InsertTransition(pTransition))
    {
        delete pTransition;
        return nullptr;
    }
    za::Variant time;
    if (GetValue(PropertyDescriptor(GUID{}, s_defaultTime), time) && za::VariantChangeType(time, za::VT_R8))
        pTransition->SetTime(&time.m_value.r8);
    pTransition->SetShared(in_bShared);
    return pTransition;
}

bool ZStateGroup::InsertTransition(IStateTransition* in_pTransition)
{
    if (!in_pTransition)
        return false;
    if (!CanAddTransition(in_pTransition->GetStart(), in_pTransition->GetEnd(), in_pTransition->IsShared(), nullptr))
    {
        if (IsObjectLoading(*this))
        {
            const CStdStr<wchar_t> start = in_pTransition->GetStartName();
            const CStdStr<wchar_t> end = in_pTransition->GetEndName();
            LogStateGroupEntry("StateGroupIllegalTransition", this, &start, &end);
            delete in_pTransition;
        }
        return false;
    }
    m_transitions.push_back(in_pTransition);
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new StateTransitionUndo_Create(this, in_pTransition->GetID(), in_pTransition->GetStart(),
                                                         in_pTransition->GetEnd(), in_pTransition->IsShared()));
    SendStateTrans(StateNotify::rosCreated, this, in_pTransition);
    return true;
}

void ZStateGroup::EraseTransition(std::size_t in_index)
{
    IStateTransition* pTransition = m_transitions[in_index];
    m_transitions.erase(m_transitions.begin() + static_cast<std::ptrdiff_t>(in_index));
    MarkModified();
    SendStateTrans(StateNotify::rosPreDestroy, this, pTransition);
    if (IsUndoEnabled())
        MixinUndo::Record(new StateTransitionUndo_Delete(this, pTransition->GetID(), pTransition->GetStart(),
                                                         pTransition->GetEnd(), pTransition->IsShared(),
                                                         pTransition->GetTime()));
    delete pTransition;
}

bool ZStateGroup::RemoveTransitionByID(const GUID& in_id)
{
    for (std::size_t i = 0; i < m_transitions.size(); ++i)
        if (m_transitions[i]->GetID() == in_id)
        {
            EraseTransition(i);
            return true;
        }
    return false;
}

bool ZStateGroup::RemoveTransition(IStateTransition* in_pTransition)
{
    const auto it = std::find(m_transitions.begin(), m_transitions.end(), in_pTransition);
    if (!in_pTransition || it == m_transitions.end())
        return false;
    EraseTransition(static_cast<std::size_t>(it - m_transitions.begin()));
    return true;
}

IStateTransition* ZStateGroup::FindTransition(const GUID& in_id) const
{
    for (IStateTransition* pTransition : m_transitions)
        if (pTransition->GetID() == in_id)
            return pTransition;
    return nullptr;
}

bool ZStateGroup::SetTransitionOrder(const TransitionList& in_order)
{
    // The list owns its records: anything but a permutation would leak or free one twice.
    if (in_order.size() != m_transitions.size() ||
        !std::is_permutation(in_order.begin(), in_order.end(), m_transitions.begin()))
        return false;
    m_transitions = in_order;
    MarkModified();
    return true;
}

void ZStateGroup::GetTransitionMaps(TransitionMap& io_outgoing, TransitionMap& io_incoming) const
{
    for (const IStateTransition* pTransition : m_transitions)
    {
        const GUID start = pTransition->GetStart();
        const GUID end = pTransition->GetEnd();
        io_outgoing[start].push_back(end);
        io_incoming[end].push_back(start);
        if (pTransition->IsShared())
        {
            io_outgoing[end].push_back(start);
            io_incoming[start].push_back(end);
        }
    }
}

void ZStateGroup::GetTransitionEndpointChoices(const TransitionMap& in_outgoing, const TransitionMap& in_incoming,
                                               const IStateTransition* in_pTransition, std::vector<GUID>& io_starts,
                                               std::vector<GUID>& io_ends) const
{
    if (!in_pTransition)
        return;
    const GUID start = in_pTransition->GetStart();
    const GUID end = in_pTransition->GetEnd();
    const bool bShared = in_pTransition->IsShared();
    io_starts.push_back(start);
    io_ends.push_back(end);
    std::vector<GUID> states;
    GetChildGuids(states);
    for (const GUID& state : states)
    {
        if (!(state == end) && !Contains(EntryOf(in_incoming, end), state) &&
            !(bShared && Contains(EntryOf(in_outgoing, end), state)))
            io_starts.push_back(state);
        if (!(state == start) && !Contains(EntryOf(in_outgoing, start), state) &&
            !(bShared && Contains(EntryOf(in_incoming, start), state)))
            io_ends.push_back(state);
    }
}

GUID ZStateGroup::GetNoneStateID() const
{
    const std::vector<IZObject*>& children = GetChildList();
    return children.empty() ? GUID{} : children.front()->GetGuid();
}

bool ZStateGroup::EraseInvalidTransitions()
{
    IDataManager* pRepository = IDataManager::Get();
    bool bErased = false;
    for (std::size_t i = m_transitions.size(); i-- > 0;)
    {
        const GUID start = m_transitions[i]->GetStart();
        const GUID end = m_transitions[i]->GetEnd();
        const bool bValid = !(start == GUID{}) && !(end == GUID{}) &&
                            (!pRepository || (pRepository->ObjectExists(start) && pRepository->ObjectExists(end)));
        if (bValid)
            continue;
        EraseTransition(i);
        bErased = true;
    }
    return bErased;
}

void ZStateGroupHandlers::OnReferenceMgrUp(CNotifyItemBase*)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    std::vector<CSmartPtr<IZObject>> groups;
    pRepository->ForEachObjectOfType(ZObjectType_StateGroup, [&](IZObject* in_pObject) { groups.emplace_back(in_pObject); });
    for (const CSmartPtr<IZObject>& object : groups)
        if (auto* pGroup = dynamic_cast<ZStateGroup*>(object.Get()); pGroup && pGroup->EraseInvalidTransitions())
            LogStateGroupEntry("StateGroupTransitionForInvalidStates", pGroup);
}

void ZStateGroupHandlers::OnObjectNotification(CNotifyItemBase* in_pItem)
{
    static const ROString s_added("ChildAdded");
    static const ROString s_removed("ChildRemoved");
    const ROString name = in_pItem ? in_pItem->GetName() : ROString();
    if (!(name == s_added || name == s_removed) || MixinUndo::IsBusy())
        return;
    const auto* pParam = dynamic_cast<const ZObjNotify::ChildChangedParam*>(in_pItem->GetPayload());
    auto* pGroup = pParam ? dynamic_cast<ZStateGroup*>(pParam->m_pObject) : nullptr;
    if (!pGroup || IsObjectLoading(*pGroup) || !dynamic_cast<IZState*>(pParam->m_pChild))
        return;
    IDataManager* pRepository = IDataManager::Get();
    IObjectReferenceMgr* pReferences = pRepository ? pRepository->GetObjectReferenceMgr() : nullptr;
    if (!pReferences)
        return;
    std::vector<CSmartPtr<IObjectReference>> refs;
    pReferences->GetReferencesTo(pGroup, refs, ReferenceKind::Any, ROString());
    const CSmartPtr<IZObject> hold(pGroup);
    const CSmartPtr<IZObject> child(pParam->m_pChild);
    for (const CSmartPtr<IObjectReference>& ref : refs)
    {
        IObjectReferenceOwner* pOwner = ref ? ref->GetReferenceOwner() : nullptr;
        IZObject* pObject = pOwner ? pOwner->GetOwnerObject() : nullptr;
        if (IStateAware* pAware = pObject ? pObject->GetStateAware() : nullptr)
            pAware->OnStateAddedOrRemoved(pGroup, child.Get(), name == s_removed ? 1 : 0);
    }
}
