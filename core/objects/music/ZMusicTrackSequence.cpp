#include "core/objects/music/ZMusicTrackSequence.h"

#include <algorithm>

#include "base/strings/WideFormat.h"
#include "core/editing/music/SequenceItemInsertOrRemoveUndo.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/constants/RefNames.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "MusicTrackSequence" in the object definitions.
const std::uint32_t kMusicTrackSequenceClassId = 0x3A0010u;
} // namespace

ZMusicTrackSequence::ZMusicTrackSequence(std::uint32_t in_creationFlags)
    : Base(&kMusicTrackSequenceClassId, in_creationFlags)
{
}

ZMusicTrackSequence::~ZMusicTrackSequence()
{
    for (const CSmartPtr<IZMusicClipBase>& item : m_items)
        item->SetOwnerSequence(nullptr);
    m_items.clear();
}

IZObject::ShortIdMode ZMusicTrackSequence::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(
        GetShortIdModeOfType(ZObjectType_MusicTrackSequence, this->GetCreationFlags()));
}

CSmartPtr<IZObject> ZMusicTrackSequence::PostedEventOf(IZMusicClipBase* in_pItem)
{
    CSmartPtr<IZObject> event;
    if (!in_pItem || in_pItem->GetType() != ZObjectType_MusicEventCue)
        return event;
    CSmartPtr<IObjectReference> ref;
    in_pItem->GetReference(ref, PropertyDescriptor(GUID{}, RefNames::PostEventTarget));
    if (ref)
        ref->GetTarget(event);
    return event;
}

void ZMusicTrackSequence::InsertItem(CSmartPtr<IZMusicClipBase> in_pItem, std::uint32_t in_index)
{
    if (!in_pItem)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (in_index < m_items.size())
        m_items.insert(m_items.begin() + in_index, in_pItem);
    else
    {
        m_items.push_back(in_pItem);
        in_index = static_cast<std::uint32_t>(m_items.size() - 1);
    }
    in_pItem->SetOwnerSequence(this);
    if (IsUndoEnabled())
        MixinUndo::Record(new SequenceItemInsertOrRemoveUndo(in_pItem, in_index, this,
                                                             SequenceItemInsertOrRemoveUndo::Action_Inserted));
    MusicNotify::FireSequenceItemChanged(MusicNotify::rosSequenceItemAdded, CSmartPtr<IZObject>(in_pItem.Get()),
                                         CSmartPtr<IZObject>(this), m_pOwnerTrack);
    if (m_pOwnerTrack)
        if (const CSmartPtr<IZObject> event = PostedEventOf(in_pItem.Get()))
            ZObjNotify::FireRelationChanged(ZObjNotify::rosRelationAdded, m_pOwnerTrack, event.Get());
}

bool ZMusicTrackSequence::RemoveItem(IZMusicClipBase* in_pItem)
{
    const auto it =
        std::find_if(m_items.begin(), m_items.end(),
                     [in_pItem](const CSmartPtr<IZMusicClipBase>& in_item) { return in_item.Get() == in_pItem; });
    if (!in_pItem || it == m_items.end())
        return false;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZMusicClipBase> item = *it;
    const auto index = static_cast<std::uint32_t>(it - m_items.begin());
    if (IsUndoEnabled())
        MixinUndo::Record(
            new SequenceItemInsertOrRemoveUndo(item, index, this, SequenceItemInsertOrRemoveUndo::Action_Removed));
    item->SetOwnerSequence(nullptr);
    m_items.erase(m_items.begin() + index);
    MusicNotify::FireSequenceItemChanged(MusicNotify::rosSequenceItemRemoved, CSmartPtr<IZObject>(item.Get()),
                                         CSmartPtr<IZObject>(this), m_pOwnerTrack);
    if (m_pOwnerTrack)
        if (const CSmartPtr<IZObject> event = PostedEventOf(item.Get()))
            ZObjNotify::FireRelationChanged(ZObjNotify::rosRelationRemoved, m_pOwnerTrack, event.Get());
    return true;
}

void ZMusicTrackSequence::DeleteAllItems()
{
    const ItemList items = m_items;
    for (const CSmartPtr<IZMusicClipBase>& item : items)
        item->Delete();
}

CSmartPtr<IZMusicClipBase> ZMusicTrackSequence::GetItemAt(std::uint32_t in_index) const
{
    return in_index < m_items.size() ? m_items[in_index] : CSmartPtr<IZMusicClipBase>();
}

bool ZMusicTrackSequence::FindItemIndex(const IZMusicClipBase* in_pItem, std::int32_t& out_index) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Get() == in_pItem)
        {
            out_index = static_cast<std::int32_t>(i);
            return true;
        }
    return false;
}

double ZMusicTrackSequence::GetEndPosition() const
{
    double end = 0.0;
    for (const CSmartPtr<IZMusicClipBase>& item : m_items)
        end = std::max(end, item->GetPlayAt() + item->GetEndTrimOffset());
    return end;
}

bool ZMusicTrackSequence::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (!IsTemporary())
        DeleteAllItems();
    if (m_pOwnerTrack)
        m_pOwnerTrack->RemoveSequence(CSmartPtr<IZMusicTrackSequence>(this));
    return Base::Delete();
}

bool ZMusicTrackSequence::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    auto* pTarget = dynamic_cast<ZMusicTrackSequence*>(in_pTarget);
    if (!pTarget)
        return true;
    pTarget->DeleteAllItems();
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return true;
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        CSmartPtr<IZObject> copy;
        copy.Attach(pRepository->CopyObject(m_items[i].Get(), pTarget->GetCreationFlags(), true, GUID{}, 0, 0, false));
        if (auto* pItem = dynamic_cast<IZMusicClipBase*>(copy.Get()))
            pTarget->InsertItem(CSmartPtr<IZMusicClipBase>(pItem), static_cast<std::uint32_t>(i));
    }
    return true;
}

CStdStr<wchar_t> ZMusicTrackSequence::GetNameQualifier() const
{
    if (!m_pOwnerTrack)
        return CStdStr<wchar_t>();
    std::int32_t index = 0;
    if (!m_pOwnerTrack->GetSequenceIndex(this, index))
        index = 0;
    return za::FormatWide(L"Music Track Sequence #{0:d}", index + 1).c_str();
}

IZObject* ZMusicTrackSequence::GetNamingOwner() const
{
    return m_pOwnerTrack;
}
