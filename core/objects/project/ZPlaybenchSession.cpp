#include "core/objects/project/ZPlaybenchSession.h"

#include <limits>
#include <memory>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objects/gamesyncs/IZGameParameter.h"
#include "core/repository/IDataManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/ITransportMgr.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t kPlaybenchSessionClassId = 0x1A0010u;
constexpr std::int32_t kModuleReferenceKind = 14;
constexpr std::int32_t kGameSyncReferenceKind = 15;

const ROString& PlaybenchChannel()
{
    static const ROString s_channel("PlaybenchSession");
    return s_channel;
}

void AddPlaybenchUndo(IUndoEvent* in_pEvent)
{
    std::unique_ptr<IUndoEvent> event(in_pEvent);
    if (event && IUndoMgr::m_instance)
        IUndoMgr::m_instance->AddEvent(event.release());
}

template <class T>
CSmartPtr<IObjectReference> MakeGameSyncReference(IObjectReferenceOwner* in_pOwner, const GUID& in_target,
                                                  const CStdStr<wchar_t>& in_name)
{
    CSmartPtr<IObjectReference> ref;
    ref.Attach(new ObjectReference<T>(in_pOwner, in_target, in_name, GUID{}, kGameSyncReferenceKind, ROString(),
                                      GUID{}, ROString(), 0));
    return ref;
}

ModulePosition Below(const ModulePosition& in_position, std::int32_t in_rows)
{
    return {in_position.X, in_position.Y + in_rows};
}
} // namespace

ZPlaybenchSession::ZPlaybenchSession(std::uint32_t in_creationFlags)
    : Base(&kPlaybenchSessionClassId, in_creationFlags)
{
}

// The module and snapshot references go silently with their maps.
ZPlaybenchSession::~ZPlaybenchSession() = default;

const PlaybenchModule* ZPlaybenchSession::GetModule(const ModulePosition& in_position) const
{
    const auto it = m_modules.find(in_position);
    return it == m_modules.end() ? nullptr : &it->second;
}

void ZPlaybenchSession::NotifyModule(const char* in_szEvent, const ModulePosition& in_position,
                                     const PlaybenchModule& in_module)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    CSmartPtr<IZObject> object;
    if (in_module.reference)
        in_module.reference->GetTarget(object);
    ZPlaybenchSessionNotify::PlaybenchSessionParam payload(ROString(in_szEvent), object.Get(), this, in_position,
                                                           &in_module);
    pNotify->Notify(PlaybenchChannel(), &payload);
}

const PlaybenchModule* ZPlaybenchSession::AddModule(const ModulePosition& in_position, const GUID& in_object,
                                                    const CStdStr<wchar_t>& in_name, const GUID& in_workUnit)
{
    if (GetModule(in_position))
        return nullptr;
    PlaybenchModule module;
    module.moduleId = ++m_moduleCounter;
    module.reference.Attach(new ObjectReference<IZObject>(this, in_object, in_name, in_workUnit, kModuleReferenceKind,
                                                          ROString(), GUID{}, ROString(), 0));
    const PlaybenchModule& added = m_modules.emplace(in_position, std::move(module)).first->second;
    MarkModified();
    if (IsUndoEnabled())
        AddPlaybenchUndo(
            new PlaybenchSessionUndo_AddRemoveModule(this, in_position, in_object, in_name, in_workUnit, false));
    if (added.reference->IsResolved())
        NotifyModule("TransportPlaybenchModuleAdded", in_position, added);
    return GetModule(in_position);
}

const PlaybenchModule* ZPlaybenchSession::AddModule(const ModulePosition& in_position, IZObject* in_pObject)
{
    if (!in_pObject)
        return nullptr;
    return AddModule(in_position, in_pObject->GetGuid(), in_pObject->GetName(), in_pObject->GetWorkUnitGuid());
}

bool ZPlaybenchSession::RemoveModule(const ModulePosition& in_position, bool in_bRecordAndNotify)
{
    // A copy: the caller may pass the key of the entry this erases.
    const ModulePosition position = in_position;
    const auto it = m_modules.find(position);
    if (it == m_modules.end())
        return false;
    const CSmartPtr<IZObject> hold(this);
    PlaybenchModule module = std::move(it->second);
    m_modules.erase(it);
    if (in_bRecordAndNotify)
    {
        IObjectReference* pRef = module.reference.Get();
        const GUID target = pRef ? pRef->GetTargetGuid() : GUID{};
        const GUID workUnit = pRef ? pRef->GetTargetWorkUnitGuid() : GUID{};
        const CStdStr<wchar_t> name = pRef ? pRef->GetTargetName() : CStdStr<wchar_t>();
        MarkModified();
        if (IsUndoEnabled())
            AddPlaybenchUndo(new PlaybenchSessionUndo_AddRemoveModule(this, position, target, name, workUnit, true));
        NotifyModule("TransportPlaybenchModuleRemoved", position, module);
    }
    return true;
}

void ZPlaybenchSession::RemoveAllModules()
{
    AutoComplexUndo group;
    if (IsUndoEnabled())
        group.Open(new ComplexUndoWithFirstEventName());
    while (!m_modules.empty())
        RemoveModule(m_modules.begin()->first, true);
}

bool ZPlaybenchSession::MakeRoom(const ModulePosition& in_position, std::int32_t& out_shifted)
{
    out_shifted = 0;
    std::int32_t run = 0;
    while (m_modules.count(Below(in_position, run)) != 0)
    {
        // A run that reaches the last row has nowhere to go.
        if (in_position.Y + run == std::numeric_limits<std::int32_t>::max())
            return false;
        ++run;
    }
    for (std::int32_t row = run; row > 0; --row)
    {
        auto node = m_modules.extract(Below(in_position, row - 1));
        node.key() = Below(in_position, row);
        m_modules.insert(std::move(node));
    }
    out_shifted = run;
    if (run != 0)
        MarkModified();
    return true;
}

bool ZPlaybenchSession::MakeRoomAt(const ModulePosition& in_position)
{
    std::int32_t shifted = 0;
    return MakeRoom(in_position, shifted);
}

bool ZPlaybenchSession::MoveModule(const ModulePosition& in_from, const ModulePosition& in_to)
{
    auto node = m_modules.extract(in_from);
    if (node.empty())
        return false;
    std::int32_t shifted = 0;
    if (!MakeRoom(in_to, shifted))
    {
        m_modules.insert(std::move(node));
        return false;
    }
    node.key() = in_to;
    const PlaybenchModule& moved = m_modules.insert(std::move(node)).position->second;
    MarkModified();
    if (IsUndoEnabled())
        AddPlaybenchUndo(new PlaybenchSessionUndo_MoveModule(this, in_from, in_to, shifted));
    NotifyModule("TransportPlaybenchModuleMoved", in_to, moved);
    return true;
}

bool ZPlaybenchSession::RevertMove(const ModulePosition& in_from, const ModulePosition& in_to,
                                   std::int32_t in_shifted)
{
    auto node = m_modules.extract(in_to);
    if (node.empty())
        return false;
    for (std::int32_t row = 1; row <= in_shifted; ++row)
    {
        auto shifted = m_modules.extract(Below(in_to, row));
        if (shifted.empty())
            break;
        shifted.key() = Below(in_to, row - 1);
        m_modules.insert(std::move(shifted));
    }
    std::int32_t pushed = 0;
    if (!MakeRoom(in_from, pushed))
    {
        // No room at the source any more: the module stays where the move left it.
        node.key() = Below(in_to, 0);
        for (std::int32_t row = in_shifted; row >= 1; --row)
        {
            auto shifted = m_modules.extract(Below(in_to, row - 1));
            if (!shifted.empty())
            {
                shifted.key() = Below(in_to, row);
                m_modules.insert(std::move(shifted));
            }
        }
        m_modules.insert(std::move(node));
        return false;
    }
    node.key() = in_from;
    const PlaybenchModule& moved = m_modules.insert(std::move(node)).position->second;
    MarkModified();
    NotifyModule("TransportPlaybenchModuleMoved", in_from, moved);
    return true;
}

bool ZPlaybenchSession::FindModule(const IObjectReference* in_pRef, ModulePosition& out_position) const
{
    for (const auto& [position, module] : m_modules)
        if (module.reference.Get() == in_pRef)
        {
            out_position = position;
            return true;
        }
    return false;
}

void ZPlaybenchSession::LogMissing(const CStdStr<wchar_t>& in_name, const wchar_t* in_pszKind)
{
    LoadLogEntries::Add("MissingPlayBenchReference",
                        {LoadLogEntries::TypeOf(this),
                         LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, false),
                         LoadLogEntries::Text(in_name), LoadLogEntries::Text(StringHelp::Localize(in_pszKind))});
}

void ZPlaybenchSession::OnReferenceResolved(IObjectReference* in_pRef)
{
    ModulePosition position;
    if (FindModule(in_pRef, position))
        NotifyModule("TransportPlaybenchModuleConnected", position, m_modules.at(position));
    Base::OnReferenceResolved(in_pRef);
}

void ZPlaybenchSession::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    ModulePosition position;
    if (FindModule(in_pRef, position))
        RemoveModule(position, true);
    else
        MarkModified();
    Base::OnReferenceTargetRemoved(in_pRef);
}

void ZPlaybenchSession::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    if (!in_pRef || in_pRef->GetStatus() == ReferenceStatus_Unloaded)
        return;
    const CSmartPtr<IObjectReference> hold(in_pRef);
    const CStdStr<wchar_t> name = in_pRef->GetTargetName();
    ModulePosition position;
    if (FindModule(in_pRef, position))
    {
        RemoveModule(position, true);
        LogMissing(name, L"Playbench Module");
        return;
    }
    if (const auto it = m_gameParameters.find(in_pRef->GetTargetGuid());
        it != m_gameParameters.end() && it->second.reference.Get() == in_pRef)
    {
        m_gameParameters.erase(it);
        LogMissing(name, L"Game Parameter");
        return;
    }
    Base::OnReferenceUnresolved(in_pRef);
}

bool ZPlaybenchSession::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZPlaybenchSession*>(in_pTarget);
    if (!pTarget || pTarget == this)
        return false;
    pTarget->RemoveAllModules();
    for (const auto& [position, module] : m_modules)
    {
        IObjectReference* pRef = module.reference.Get();
        pTarget->AddModule(position, pRef->GetTargetGuid(), pRef->GetTargetName(), pRef->GetTargetWorkUnitGuid());
    }
    for (const auto& [guid, entry] : m_gameParameters)
        pTarget->SetGameParameterValue(guid, CStdStr<wchar_t>(), entry.value);
    for (const auto& [group, ref] : m_selectedStates)
        pTarget->SelectState(group, ref->GetTargetGuid());
    for (const auto& [group, ref] : m_selectedSwitches)
        pTarget->SelectSwitch(group, ref->GetTargetGuid());
    return Base::CopyTo(in_pTarget, in_bWithChildren);
}

void ZPlaybenchSession::SetGameParameterValue(const GUID& in_gameParameter, const CStdStr<wchar_t>& in_name,
                                              double in_value)
{
    if (in_gameParameter == GUID{})
        return;
    const auto it = m_gameParameters.find(in_gameParameter);
    if (it != m_gameParameters.end())
    {
        if (it->second.value == in_value)
            return;
        it->second.value = in_value;
    }
    else
        m_gameParameters.emplace(in_gameParameter,
                                 GameParameterEntry{MakeGameSyncReference<IZGameParameter>(this, in_gameParameter, in_name),
                                                    in_value});
    MarkModified();
}

void ZPlaybenchSession::Select(SelectionMap& io_map, const GUID& in_group, const GUID& in_selected)
{
    if (in_group == GUID{} || in_selected == GUID{})
        return;
    CSmartPtr<IObjectReference>& entry = io_map[in_group];
    if (entry && entry->GetTargetGuid() == in_selected)
        return;
    entry = MakeGameSyncReference<IZObject>(this, in_selected, CStdStr<wchar_t>());
    MarkModified();
}

void ZPlaybenchSession::SelectState(const GUID& in_group, const GUID& in_state)
{
    Select(m_selectedStates, in_group, in_state);
}

void ZPlaybenchSession::SelectSwitch(const GUID& in_group, const GUID& in_switch)
{
    Select(m_selectedSwitches, in_group, in_switch);
}

void ZPlaybenchSession::SelectByID(bool in_bState, const GUID& in_selected, const CStdStr<wchar_t>& in_name)
{
    if (in_selected == GUID{})
        return;
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get())
        object.Attach(pRepository->GetObject(in_selected));
    if (object)
        Select(in_bState ? m_selectedStates : m_selectedSwitches, object->GetParentGuid(), in_selected);
    else if (GetStateFlags() & IPropertySet::State_Loading)
        LogMissing(in_name, in_bState ? L"State" : L"Switch");
}

void ZPlaybenchSession::SelectStateByID(const GUID& in_state, const CStdStr<wchar_t>& in_name)
{
    SelectByID(true, in_state, in_name);
}

void ZPlaybenchSession::SelectSwitchByID(const GUID& in_switch, const CStdStr<wchar_t>& in_name)
{
    SelectByID(false, in_switch, in_name);
}

void ZPlaybenchSession::GetGameParameterValues(std::vector<GameParameterValueEntry>& io_list) const
{
    for (const auto& [guid, entry] : m_gameParameters)
        if (entry.reference->IsResolved())
            io_list.push_back({guid, entry.reference->GetTargetName(), entry.value});
}

void ZPlaybenchSession::GetSelectedStates(std::vector<GameSyncSelectionEntry>& io_list) const
{
    for (const auto& [group, ref] : m_selectedStates)
        if (ref->IsResolved())
            io_list.push_back({ref->GetTargetGuid(), ref->GetTargetName()});
}

void ZPlaybenchSession::GetSelectedSwitches(std::vector<GameSyncSelectionEntry>& io_list) const
{
    for (const auto& [group, ref] : m_selectedSwitches)
        if (ref->IsResolved())
            io_list.push_back({ref->GetTargetGuid(), ref->GetTargetName()});
}

void ZPlaybenchSession::ApplyToTransport()
{
    static const ROString s_simulationValue("SimulationValue");
    for (const auto& [guid, entry] : m_gameParameters)
    {
        CSmartPtr<IZObject> gameParameter;
        entry.reference->GetTarget(gameParameter);
        if (gameParameter)
            gameParameter->SetValue(PropertyDescriptor(GUID{}, s_simulationValue), za::Variant(entry.value));
    }
    ITransportMgr* pTransport = ITransportMgr::m_pInstance;
    if (!pTransport)
        return;
    for (const auto& [group, ref] : m_selectedStates)
        if (ref->IsResolved())
            pTransport->SetState(group, ref->GetTargetGuid());
    for (const auto& [group, ref] : m_selectedSwitches)
        if (ref->IsResolved())
            pTransport->SetCurrentSwitch(group, ref->GetTargetGuid(), ITransportMgr::kAuditioningGameObject);
}

void ZPlaybenchSession::CaptureFromTransport()
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    const auto forEach = [pRepository](ZObjectType in_type, const std::function<void(IZObject*)>& in_fn) {
        std::vector<IZObject*> objects;
        pRepository->GetObjects(objects, false, in_type, false, true, nullptr);
        for (IZObject* pObject : objects)
        {
            in_fn(pObject);
            pObject->Release();
        }
    };
    if (ITransportMgr* pTransport = ITransportMgr::m_pInstance)
    {
        forEach(ZObjectType_StateGroup, [&](IZObject* in_pGroup) {
            GUID state{};
            if (pTransport->GetState(in_pGroup->GetGuid(), state))
                SelectState(in_pGroup->GetGuid(), state);
        });
        forEach(ZObjectType_SwitchGroup, [&](IZObject* in_pGroup) {
            GUID selected{};
            if (pTransport->GetCurrentSwitch(in_pGroup->GetGuid(), selected, ITransportMgr::kAuditioningGameObject))
                SelectSwitch(in_pGroup->GetGuid(), selected);
        });
    }
    static const ROString s_simulationValue("SimulationValue");
    forEach(ZObjectType_GameParameter, [&](IZObject* in_pGameParameter) {
        // A value that cannot be read keeps what the session holds (or gets the declared default)
        // rather than turning into 0.
        za::Variant value;
        const PropertyDescriptor key(GUID{}, s_simulationValue);
        if (!in_pGameParameter->GetValue(key, value) || !za::VariantChangeType(value, za::VT_R8))
        {
            if (m_gameParameters.count(in_pGameParameter->GetGuid()) != 0 ||
                !in_pGameParameter->GetDeclaredDefaultValue(key, value) || !za::VariantChangeType(value, za::VT_R8))
                return;
        }
        SetGameParameterValue(in_pGameParameter->GetGuid(), CStdStr<wchar_t>(), value.m_value.r8);
    });
}

PlaybenchSessionUndo_AddRemoveModule::PlaybenchSessionUndo_AddRemoveModule(
    const IZPlaybenchSession* in_pSession, const ModulePosition& in_position, const GUID& in_object,
    const CStdStr<wchar_t>& in_name, const GUID& in_workUnit, bool in_bRemoval)
    : TypedObjectUndo(in_pSession), m_position(in_position), m_objectId(in_object), m_objectName(in_name),
      m_workUnitId(in_workUnit), m_bRemoval(in_bRemoval)
{
}

bool PlaybenchSessionUndo_AddRemoveModule::Apply(bool in_bRemove)
{
    CSmartPtr<IZPlaybenchSession> session = GetObjectW();
    if (!session)
        return false;
    if (in_bRemove)
        session->RemoveModule(m_position);
    else
        session->AddModule(m_position, m_objectId, m_objectName, m_workUnitId);
    return true;
}

bool PlaybenchSessionUndo_AddRemoveModule::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(m_bRemoval ? L"Remove Playbench Module" : L"Add Playbench Module");
    return true;
}

PlaybenchSessionUndo_MoveModule::PlaybenchSessionUndo_MoveModule(const ZPlaybenchSession* in_pSession,
                                                                 const ModulePosition& in_from,
                                                                 const ModulePosition& in_to, std::int32_t in_shifted)
    : TypedObjectUndo(in_pSession), m_from(in_from), m_to(in_to), m_shifted(in_shifted)
{
}

bool PlaybenchSessionUndo_MoveModule::Undo()
{
    CSmartPtr<ZPlaybenchSession> session = GetObjectW();
    return session && session->RevertMove(m_from, m_to, m_shifted);
}

bool PlaybenchSessionUndo_MoveModule::Redo()
{
    CSmartPtr<ZPlaybenchSession> session = GetObjectW();
    return session && session->MoveModule(m_from, m_to);
}

bool PlaybenchSessionUndo_MoveModule::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(L"Move Playbench Module");
    return true;
}
