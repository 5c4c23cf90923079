#include "core/repository/undo/UndoMgr.h"

#include <cstring>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/ObjectUndoEventFactory.h"
#include "core/repository/undo/PropertySetUndoGroup.h"

// Defined in UndoMgrHooks.cpp.
UndoMgr::Hooks UndoMgrDefaultHooks();

using DV::ZorrinAuthoringAPI::DvGuid;

IUndoMgr* IUndoMgr::m_instance = nullptr;

namespace
{
const DvGuid kNullGuid{};

// Clears a state bit on every way out of a scope.
class StateBitScope
{
public:
    StateBitScope(std::uint32_t& io_state, std::uint32_t in_uBit) : m_state(io_state), m_uBit(in_uBit)
    {
        m_state |= m_uBit;
    }
    ~StateBitScope() { m_state &= ~m_uBit; }
    StateBitScope(const StateBitScope&) = delete;
    StateBitScope& operator=(const StateBitScope&) = delete;

private:
    std::uint32_t& m_state;
    std::uint32_t m_uBit;
};

UndoMgr::Hooks WithDefaults(UndoMgr::Hooks in_hooks)
{
    UndoMgr::Hooks defaults = UndoMgrDefaultHooks();
    if (!in_hooks.tickCount)
        in_hooks.tickCount = std::move(defaults.tickCount);
    if (!in_hooks.findWorkUnit)
        in_hooks.findWorkUnit = std::move(defaults.findWorkUnit);
    if (!in_hooks.objectGuid)
        in_hooks.objectGuid = std::move(defaults.objectGuid);
    if (!in_hooks.adjustUiUpdateLock)
        in_hooks.adjustUiUpdateLock = std::move(defaults.adjustUiUpdateLock);
    if (!in_hooks.showError)
        in_hooks.showError = std::move(defaults.showError);
    if (!in_hooks.isInPlayback)
        in_hooks.isInPlayback = std::move(defaults.isInPlayback);
    if (!in_hooks.registerHandlers)
        in_hooks.registerHandlers = std::move(defaults.registerHandlers);
    if (!in_hooks.unregisterHandlers)
        in_hooks.unregisterHandlers = std::move(defaults.unregisterHandlers);
    return in_hooks;
}
} // namespace

UndoMgr::UndoMgr(Hooks in_hooks)
    : m_mainHistory(kHistoryCapacity)
    , m_playbackHistory(kHistoryCapacity)
    , m_pCurrentHistory(&m_mainHistory)
    , m_hooks(WithDefaults(std::move(in_hooks)))
{
    m_instance = this;
    // The object model builds its undo events while a manager exists.
    IObjectUndoEventFactory::m_pInstance = &ObjectUndoEventFactory::Instance();
}

UndoMgr::~UndoMgr()
{
    if (m_instance == this)
    {
        m_instance = nullptr;
        if (IObjectUndoEventFactory::m_pInstance == &ObjectUndoEventFactory::Instance())
            IObjectUndoEventFactory::m_pInstance = nullptr;
    }
    for (za::host::IComplexUndoEvent* pGroup : m_openGroups)
        delete pGroup;
    m_openGroups.clear();
}

UndoMgr* UndoMgr::Create()
{
    return new UndoMgr();
}

bool UndoMgr::Init()
{
    m_mainHistory.Clear();
    m_playbackHistory.Clear();
    m_hooks.registerHandlers(*this);
    return true;
}

bool UndoMgr::Term()
{
    m_hooks.unregisterHandlers(*this);
    m_mainHistory.Clear();
    m_playbackHistory.Clear();
    return false;
}

void UndoMgr::Destroy()
{
    delete this;
}

bool UndoMgr::AddEvent(IUndoEvent* in_pEvent)
{
    if (!in_pEvent)
        return false;
    if (m_uSuspendCount > 0)
    {
        delete in_pEvent;
        return false;
    }
    return Record(in_pEvent, false);
}

bool UndoMgr::Record(IUndoEvent* in_pEvent, bool in_bWhileSuspended)
{
    if (IsBusyState() || (m_uSuspendCount > 0 && !in_bWhileSuspended))
    {
        delete in_pEvent;
        return false;
    }
    StateBitScope adding(m_uState, State_Adding);

    if (!m_openGroups.empty())
        return m_openGroups.back()->AddEvent(in_pEvent);

    if (!in_pEvent->IsNecessary())
    {
        delete in_pEvent;
        return false;
    }

    UndoItem item;
    item.time = m_hooks.tickCount();
    CollectWorkUnits(in_pEvent, item);

    if (dynamic_cast<IPropertyValueUndo*>(in_pEvent))
    {
        UndoItem* pNewest = m_pCurrentHistory->NewestUndoable();
        // Unsigned difference: a wrap of the tick counter still gives the distance.
        if (pNewest && item.time - pNewest->time < kMergeWindowMs)
        {
            if (auto* pGroup = dynamic_cast<PropertySetUndoGroup*>(pNewest->event.get()))
            {
                pGroup->AddEvent(in_pEvent);
                pNewest->time = item.time;
                // The step now also concerns the work units of the merged
                // change, so their modified state follows its undo and redo.
                pNewest->workUnits.insert(item.workUnits.begin(), item.workUnits.end());
                return true;
            }
        }
        auto pGroup = std::make_shared<PropertySetUndoGroup>();
        pGroup->AddEvent(in_pEvent);
        item.event = std::move(pGroup);
    }
    else
    {
        item.event.reset(in_pEvent);
    }
    m_pCurrentHistory->Push(item);
    return true;
}

void UndoMgr::CollectWorkUnits(IUndoEvent* in_pEvent, UndoItem& io_item)
{
    const DvGuid objectId = in_pEvent->GetObjectID();
    DvGuid workUnit;
    if (!(objectId == kNullGuid) && m_hooks.findWorkUnit(objectId, workUnit))
        io_item.workUnits.insert(workUnit);
    if (auto* pComplex = dynamic_cast<ComplexUndoEvent*>(in_pEvent))
    {
        for (IUndoEvent* pSub : pComplex->Events())
            CollectWorkUnits(pSub, io_item);
    }
}

bool UndoMgr::OpenGroup(za::host::IComplexUndoEvent* in_pGroup)
{
    if (IsBusyState() || m_uSuspendCount > 0)
    {
        delete in_pGroup;
        return false;
    }
    if (!in_pGroup)
        in_pGroup = new ComplexUndoEvent();
    m_openGroups.push_back(in_pGroup);
    m_uState |= State_GroupOpen;
    return true;
}

bool UndoMgr::CloseGroup(const CStdStr<wchar_t>& in_name, bool in_bKeepAsGroup)
{
    // Suspension does not keep a group open: what it gathered before the
    // suspension is still recorded, so the step is neither lost nor left open.
    if (IsBusyState() || m_openGroups.empty())
        return false;
    za::host::IComplexUndoEvent* pGroup = m_openGroups.back();
    m_openGroups.pop_back();

    IUndoEvent* pToRecord = nullptr;
    if (!in_bKeepAsGroup)
        pToRecord = pGroup->ExtractSingleSubEvent();
    bool bRecordsGroup = false;
    if (!pToRecord && !pGroup->IsEmpty())
    {
        // A plug-in's own group names itself.
        if (auto* pNamed = dynamic_cast<IComplexUndoEvent*>(pGroup); pNamed && !in_name.empty())
            pNamed->SetName(in_name);
        pToRecord = pGroup;
        bRecordsGroup = true;
    }

    const bool bResult = pToRecord ? Record(pToRecord, true) : true;
    if (!bRecordsGroup)
        delete pGroup;
    if (m_openGroups.empty())
        m_uState &= ~State_GroupOpen;
    return bResult;
}

bool UndoMgr::CancelGroup()
{
    // Like closing, discarding works while recording is suspended, so that a
    // group is never left open for good.
    if (m_openGroups.empty() || IsBusyState())
        return false;
    delete m_openGroups.back();
    m_openGroups.pop_back();
    if (m_openGroups.empty())
        m_uState &= ~State_GroupOpen;
    return true;
}

bool UndoMgr::IsRecording()
{
    return !IsBusyState() && m_uSuspendCount == 0;
}

bool UndoMgr::IsBusy()
{
    return IsBusyState();
}

bool UndoMgr::CanReplay(bool in_bUndo)
{
    if (m_uLockCount > 0 || (m_uState & (State_Undoing | State_Redoing | State_GroupOpen)) != 0)
        return false;
    return in_bUndo ? m_pCurrentHistory->CanUndo() : m_pCurrentHistory->CanRedo();
}

bool UndoMgr::Replay(bool in_bUndo, std::uint32_t in_uCount)
{
    if (!CanReplay(in_bUndo))
        return false;
    m_hooks.adjustUiUpdateLock(1);
    bool bResult = false;
    {
        StateBitScope running(m_uState, in_bUndo ? State_Undoing : State_Redoing);
        for (std::uint32_t i = 0; i < in_uCount; ++i)
        {
            // The copy keeps the event alive even if the history is cleared.
            UndoItem item;
            if (in_bUndo ? !m_pCurrentHistory->PeekUndo(item) : !m_pCurrentHistory->PeekRedo(item))
                break;
            if (in_bUndo)
                m_pCurrentHistory->StepBack();
            else
                m_pCurrentHistory->StepForward();
            bResult = in_bUndo ? item.event->Undo() : item.event->Redo();
            if (!bResult)
            {
                if (in_bUndo)
                    m_hooks.showError(StringHelp::Localize(L"An error occurred while undoing the last operation. The "
                                                           L"undo/redo stack will be flushed to prevent further "
                                                           L"problems.\r\n\r\nPlease note that your project might now "
                                                           L"be in a invalid state."),
                                      StringHelp::Localize(L"Undo error"));
                else
                    m_hooks.showError(StringHelp::Localize(L"An error occurred while redoing the last operation. The "
                                                           L"undo/redo stack will be flushed to prevent further "
                                                           L"problems.\r\n\r\nPlease note that your project might now "
                                                           L"be in a invalid state."),
                                      StringHelp::Localize(L"Redo error"));
                Clear();
                break;
            }
        }
    }
    m_hooks.adjustUiUpdateLock(-1);
    return bResult;
}

bool UndoMgr::Undo(std::uint32_t in_uCount)
{
    return Replay(true, in_uCount);
}

bool UndoMgr::Redo(std::uint32_t in_uCount)
{
    return Replay(false, in_uCount);
}

bool UndoMgr::GetUndoNames(std::vector<CStdStr<wchar_t>>& out_names)
{
    out_names.clear();
    if (!CanReplay(true))
        return false;
    auto& items = m_pCurrentHistory->Items();
    for (auto it = items.begin(); it != m_pCurrentHistory->Cursor(); ++it)
    {
        CStdStr<wchar_t> name;
        if (!it->event->GetName(name))
            name.clear();
        out_names.insert(out_names.begin(), name);
    }
    return true;
}

bool UndoMgr::GetRedoNames(std::vector<CStdStr<wchar_t>>& out_names)
{
    out_names.clear();
    if (!CanReplay(false))
        return false;
    auto& items = m_pCurrentHistory->Items();
    for (auto it = m_pCurrentHistory->Cursor(); it != items.end(); ++it)
    {
        CStdStr<wchar_t> name;
        if (!it->event->GetName(name))
            name.clear();
        out_names.push_back(name);
    }
    return true;
}

bool UndoMgr::GetUndoName(CStdStr<wchar_t>& out_name)
{
    out_name.clear();
    UndoItem item;
    if (!CanReplay(true) || !m_pCurrentHistory->PeekUndo(item))
        return false;
    if (!item.event->GetName(out_name))
        out_name.clear();
    return true;
}

bool UndoMgr::GetRedoName(CStdStr<wchar_t>& out_name)
{
    out_name.clear();
    UndoItem item;
    if (!CanReplay(false) || !m_pCurrentHistory->PeekRedo(item))
        return false;
    if (!item.event->GetName(out_name))
        out_name.clear();
    return true;
}

IUndoEvent* UndoMgr::GetLastUndoEventFor(const IZObject* in_pObject)
{
    return GetLastUndoEventFor(in_pObject ? m_hooks.objectGuid(in_pObject) : kNullGuid);
}

IUndoEvent* UndoMgr::GetLastUndoEventFor(const DvGuid& in_key)
{
    auto& items = m_pCurrentHistory->Items();
    auto it = m_pCurrentHistory->Cursor();
    while (it != items.begin())
    {
        --it;
        if (it->workUnits.empty() || it->workUnits.count(in_key) != 0)
            return it->event.get();
    }
    return nullptr;
}

bool UndoMgr::CanUndo()
{
    return CanReplay(true);
}

bool UndoMgr::CanRedo()
{
    return CanReplay(false);
}

bool UndoMgr::Clear()
{
    m_mainHistory.Clear();
    m_playbackHistory.Clear();
    for (za::host::IComplexUndoEvent* pGroup : m_openGroups)
        delete pGroup;
    m_openGroups.clear();
    m_uState &= ~State_GroupOpen;
    return true;
}

std::uint32_t UndoMgr::GetState()
{
    return m_uState;
}

std::uint32_t UndoMgr::SuspendRecording(bool in_bResume)
{
    if (!in_bResume)
        ++m_uSuspendCount;
    else if (m_uSuspendCount > 0)
        --m_uSuspendCount;
    return m_uSuspendCount;
}

std::uint32_t UndoMgr::LockUndoRedo(bool in_bUnlock)
{
    if (!in_bUnlock)
        ++m_uLockCount;
    else if (m_uLockCount > 0)
        --m_uLockCount;
    return m_uLockCount;
}

void UndoMgr::OnProjectNotification(const char* in_pszEvent)
{
    if (!in_pszEvent)
        return;
    if (std::strcmp(in_pszEvent, "Pre_Close") == 0 || std::strcmp(in_pszEvent, "Created") == 0 ||
        std::strcmp(in_pszEvent, "Loaded") == 0)
        Clear();
}

void UndoMgr::OnEditingNotification()
{
    if (m_hooks.isInPlayback())
    {
        m_pCurrentHistory = &m_playbackHistory;
        return;
    }
    m_pCurrentHistory = &m_mainHistory;
    if (!m_playbackHistory.IsEmpty())
    {
        m_mainHistory.AppendHistory(m_playbackHistory);
        m_playbackHistory.Clear();
    }
}

void UndoMgr::OnProjectChannel(CNotifyItemBase* in_pItem)
{
    if (in_pItem)
        OnProjectNotification(in_pItem->GetName().c_str());
}

void UndoMgr::OnEditingChannel(CNotifyItemBase*)
{
    OnEditingNotification();
}
