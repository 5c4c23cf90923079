#include "core/objects/mixing/ZMixingSession.h"

#include <algorithm>

#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/mixing/MixingSessionUndo.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t kMixingSessionClassId = 0x350010u;
constexpr std::int32_t kMixingEntryReferenceKind = 6;
} // namespace

ZMixingSession::ZMixingSession(std::uint32_t in_creationFlags) : Base(&kMixingSessionClassId, in_creationFlags) {}

// The entries go silently with the list.
ZMixingSession::~ZMixingSession() = default;

void ZMixingSession::NotifyEntry(const ROString& in_event, IObjectReference* in_pEntry, std::uint32_t in_index)
{
    if (!ZObjNotify::CanNotify(this))
        return;
    MixingSessionNotify::MixingSessionObjectAddedRemovedParam payload(in_event, this, in_pEntry, in_index);
    INotifyMgr::m_pInstance->Notify(MixingSessionNotify::rosMixingSession, &payload);
}

void ZMixingSession::InsertObject(std::uint32_t in_index, const GUID& in_objectId,
                                  const CStdStr<wchar_t>& in_objectName, const GUID& in_workUnitId)
{
    const CSmartPtr<IZObject> hold(this);
    const std::uint32_t index = std::min<std::uint32_t>(in_index, static_cast<std::uint32_t>(m_entries.size()));
    CSmartPtr<IObjectReference> entry;
    entry.Attach(new ObjectReference<IZObject>(this, in_objectId, in_objectName, in_workUnitId,
                                               kMixingEntryReferenceKind, ROString(), GUID{}, ROString(), 0));
    m_entries.insert(m_entries.begin() + index, entry);
    if (IsUndoEnabled())
        MixinUndo::Record(
            new MixingSessionUndo_AddRemoveTransition(this, in_objectId, in_objectName, in_workUnitId, index, false));
    NotifyEntry(MixingSessionNotify::rosMixingSessionObjectInserted, entry.Get(), index);
    MarkModified();
}

bool ZMixingSession::RemoveObject(std::uint32_t in_index)
{
    if (in_index >= m_entries.size())
        return false;
    const CSmartPtr<IZObject> hold(this);
    // The announcement carries the entry after the list has let it go.
    const CSmartPtr<IObjectReference> entry = m_entries[in_index];
    m_entries.erase(m_entries.begin() + in_index);
    if (IsUndoEnabled())
        MixinUndo::Record(new MixingSessionUndo_AddRemoveTransition(this, entry->GetTargetGuid(),
                                                                    entry->GetTargetName(),
                                                                    entry->GetTargetWorkUnitGuid(), in_index, true));
    NotifyEntry(MixingSessionNotify::rosMixingSessionObjectRemoved, entry.Get(), in_index);
    MarkModified();
    return true;
}

bool ZMixingSession::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    // One step with the deletion: undoing it brings the session back with its entries.
    AutoZObjectDeleteComplexUndo group(this);
    while (!m_entries.empty())
        RemoveObject(static_cast<std::uint32_t>(m_entries.size() - 1));
    return Base::Delete();
}

bool ZMixingSession::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    auto* pTarget = dynamic_cast<IZMixingSession*>(in_pTarget);
    if (!pTarget)
        return false;
    if (!in_bWithChildren)
        return true;
    // A copy of the list: the target may be this session.
    const Entries entries = m_entries;
    for (std::uint32_t i = 0; i < entries.size(); ++i)
    {
        IObjectReference* pEntry = entries[i].Get();
        pTarget->InsertObject(i, pEntry->GetTargetGuid(), pEntry->GetTargetName(), pEntry->GetTargetWorkUnitGuid());
    }
    return true;
}

bool ZMixingSession::FindEntry(const IObjectReference* in_pRef, std::uint32_t& out_index) const
{
    for (std::uint32_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].Get() == in_pRef)
        {
            out_index = i;
            return true;
        }
    return false;
}

void ZMixingSession::OnReferenceResolved(IObjectReference* in_pRef)
{
    std::uint32_t index = 0;
    if (FindEntry(in_pRef, index))
        NotifyEntry(MixingSessionNotify::rosMixingSessionObjectConnected, in_pRef, index);
    Base::OnReferenceResolved(in_pRef);
}

void ZMixingSession::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    std::uint32_t index = 0;
    if (FindEntry(in_pRef, index))
        RemoveObject(index);
    Base::OnReferenceTargetRemoved(in_pRef);
}

void ZMixingSession::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    // A target in a work unit that is not loaded comes back when it is.
    if (!in_pRef || in_pRef->GetStatus() == ReferenceStatus_Unloaded)
        return;
    std::uint32_t index = 0;
    if (!FindEntry(in_pRef, index))
    {
        Base::OnReferenceUnresolved(in_pRef);
        return;
    }
    const CSmartPtr<IObjectReference> hold(in_pRef);
    LoadLogEntries::Add("MissingMixingSessionReference",
                        {LoadLogEntries::TypeOf(this),
                         LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, false),
                         LoadLogEntries::Text(in_pRef->GetTargetName())});
    RemoveObject(index);
}
