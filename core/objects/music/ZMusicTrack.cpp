#include "core/objects/music/ZMusicTrack.h"

#include <algorithm>

#include "base/data/Variant.h"
#include "base/strings/GuidLess.h"
#include "core/editing/music/SequenceInsertOrRemoveUndo.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/music/IZMusicClipBase.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/CopiedChildren.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "MusicTrack" in the object definitions.
const std::uint32_t kMusicTrackClassId = 0x1C0010u;

// Clips and MIDI clips play sources; event cues do not.
bool PlaysTrackSource(const IZMusicClipBase& in_item)
{
    const ZObjectType type = in_item.GetType();
    return type == ZObjectType_MusicClip || type == ZObjectType_MusicClipMidi;
}

CSmartPtr<IZObject> FindTrackObject(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

bool IsTrackUndoReplaying()
{
    return MixinUndo::IsBusy();
}
} // namespace

ZMusicTrack::ZMusicTrack(std::uint32_t in_creationFlags) : Base(&kMusicTrackClassId, in_creationFlags)
{
    // A new track has an empty transition root: its default transition comes when it becomes a
    // switch track.
    m_bCreateDefaultTransition = false;
}

ZMusicTrack::~ZMusicTrack()
{
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : m_sequences)
        sequence->SetOwnerTrack(nullptr);
    m_sequences.clear();
    m_pForcedSequence.Reset();
}

IZObject::ShortIdMode ZMusicTrack::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicTrack, this->GetCreationFlags()));
}

CSmartPtr<IZMusicTrackSequence> ZMusicTrack::GetSequenceAt(std::uint32_t in_index) const
{
    return in_index < m_sequences.size() ? m_sequences[in_index] : CSmartPtr<IZMusicTrackSequence>();
}

CSmartPtr<IZMusicTrackSequence> ZMusicTrack::CreateSequence()
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get())
        object.Attach(pRepository->CreateObject(ZObjectType_MusicTrackSequence, 0, GUID{}, 0));
    CSmartPtr<IZMusicTrackSequence> sequence(dynamic_cast<IZMusicTrackSequence*>(object.Get()));
    if (sequence)
        InsertSequence(sequence, static_cast<std::uint32_t>(m_sequences.size()));
    return sequence;
}

void ZMusicTrack::InsertSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence, std::uint32_t in_index)
{
    if (!in_pSequence)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (in_index < m_sequences.size())
        m_sequences.insert(m_sequences.begin() + in_index, in_pSequence);
    else
    {
        m_sequences.push_back(in_pSequence);
        in_index = static_cast<std::uint32_t>(m_sequences.size() - 1);
    }
    in_pSequence->SetOwnerTrack(this);
    if (IsUndoEnabled())
        MixinUndo::Record(
            new SequenceInsertOrRemoveUndo(in_pSequence, in_index, this, SequenceInsertOrRemoveUndo::Action_Inserted));
    MusicNotify::FireSequenceChanged(MusicNotify::rosSequenceAdded, CSmartPtr<IZObject>(in_pSequence.Get()), this);
}

bool ZMusicTrack::RemoveSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence)
{
    const auto it = std::find(m_sequences.begin(), m_sequences.end(), in_pSequence);
    if (!in_pSequence || it == m_sequences.end())
        return false;
    const CSmartPtr<IZObject> hold(this);
    const auto index = static_cast<std::uint32_t>(it - m_sequences.begin());
    if (IsUndoEnabled())
        MixinUndo::Record(
            new SequenceInsertOrRemoveUndo(in_pSequence, index, this, SequenceInsertOrRemoveUndo::Action_Removed));
    if (m_pForcedSequence == in_pSequence)
        SetForcedSequence(CSmartPtr<IZMusicTrackSequence>());
    in_pSequence->SetOwnerTrack(nullptr);
    m_sequences.erase(m_sequences.begin() + index);
    MusicNotify::FireSequenceChanged(MusicNotify::rosSequenceRemoved, CSmartPtr<IZObject>(in_pSequence.Get()), this);
    return true;
}

bool ZMusicTrack::FindSequenceItem(CSmartPtr<IZMusicClipBase> in_pItem, std::int32_t& out_sequenceIndex,
                                   std::int32_t& out_itemIndex) const
{
    if (!in_pItem)
        return false;
    for (std::size_t i = 0; i < m_sequences.size(); ++i)
        if (m_sequences[i]->FindItemIndex(in_pItem.Get(), out_itemIndex))
        {
            out_sequenceIndex = static_cast<std::int32_t>(i);
            return true;
        }
    return false;
}

bool ZMusicTrack::GetSequenceIndex(const IZMusicTrackSequence* in_pSequence, std::int32_t& out_index) const
{
    for (std::size_t i = 0; i < m_sequences.size(); ++i)
        if (m_sequences[i].Get() == in_pSequence)
        {
            out_index = static_cast<std::int32_t>(i);
            return true;
        }
    return false;
}

bool ZMusicTrack::RemoveSequenceItem(CSmartPtr<IZMusicClipBase> in_pItem)
{
    if (!in_pItem)
        return false;
    const SequenceList sequences = m_sequences;
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : sequences)
        if (sequence->RemoveItem(in_pItem.Get()))
            return true;
    return false;
}

std::vector<GUID> ZMusicTrack::SortedChildGuids() const
{
    std::vector<GUID> guids;
    for (const auto& child : this->GetChildList())
        guids.push_back(child->GetGuid());
    std::sort(guids.begin(), guids.end(), GuidLess());
    return guids;
}

void ZMusicTrack::GetUnusedSources(std::vector<GUID>& out_sources) const
{
    out_sources = SortedChildGuids();
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : m_sequences)
        for (const CSmartPtr<IZMusicClipBase>& item : sequence->GetItems())
        {
            if (!PlaysTrackSource(*item))
                continue;
            const GUID source = item->GetSourceID();
            const auto it = std::lower_bound(out_sources.begin(), out_sources.end(), source, GuidLess());
            if (it != out_sources.end() && *it == source)
                out_sources.erase(it);
        }
}

void ZMusicTrack::GetSourceIds(std::vector<GUID>& out_sources) const
{
    out_sources.clear();
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : m_sequences)
        for (const CSmartPtr<IZMusicClipBase>& item : sequence->GetItems())
        {
            const GUID source = PlaysTrackSource(*item) ? item->GetSourceID() : GUID{};
            if (!(source == GUID{}) && std::find(out_sources.begin(), out_sources.end(), source) == out_sources.end())
                out_sources.push_back(source);
        }
}

void ZMusicTrack::DeleteUnusedSources()
{
    std::vector<GUID> unused;
    GetUnusedSources(unused);
    for (const GUID& guid : unused)
        if (const CSmartPtr<IZObject> source = FindTrackObject(guid))
            source->Delete();
}

std::int16_t ZMusicTrack::GetTrackType() const
{
    za::Variant value;
    if (!this->GetValue(PropertyDescriptor(GUID{}, PropNames::MusicTrackType), value) ||
        !za::VariantChangeType(value, za::VT_I2))
        return 0;
    return value.m_value.i2;
}

void ZMusicTrack::SetForcedSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence)
{
    if (m_pForcedSequence == in_pSequence)
        return;
    m_pForcedSequence = std::move(in_pSequence);
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTrackForceUsageChanged, this);
}

bool ZMusicTrack::IsForcedSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence) const
{
    return m_pForcedSequence == in_pSequence;
}

bool ZMusicTrack::IsSequenceInUse(CSmartPtr<IZMusicTrackSequence> in_pSequence) const
{
    if (!m_pForcedSequence || GetTrackType() == 0)
        return true;
    return m_pForcedSequence == in_pSequence;
}

void ZMusicTrack::DeleteAllSequences()
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    const SequenceList sequences = m_sequences;
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : sequences)
        sequence->Delete();
}

bool ZMusicTrack::IsSwitchOrStateAssigned(const GUID& in_switchOrState) const
{
    if (GetTrackType() != 3)
        return false;
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : m_sequences)
    {
        CSmartPtr<IObjectReference> ref;
        sequence->GetReference(ref, PropertyDescriptor(GUID{}, RefNames::TrackSequenceSwitch));
        if (ref && ref->GetTargetGuid() == in_switchOrState)
            return true;
    }
    return false;
}

void ZMusicTrack::InitNewObject()
{
    Base::InitNewObject();
    CreateSequence();
}

bool ZMusicTrack::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    const bool bResult = Base::SetValue(in_desc, in_value);
    if (!bResult || !(in_desc.name == PropNames::MusicTrackType))
        return bResult;
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTrackTypeChanged, this);
    if (IsTrackUndoReplaying())
        return bResult;
    za::Variant type = in_value;
    if (!za::VariantChangeType(type, za::VT_I2))
        return bResult;
    if (type.m_value.i2 == 0)
    {
        while (m_sequences.size() > 1)
        {
            const std::size_t before = m_sequences.size();
            const CSmartPtr<IZMusicTrackSequence> last = m_sequences.back();
            last->Delete();
            // A sub-track that would not leave must not hold the loop.
            if (m_sequences.size() == before)
                break;
        }
    }
    else if (type.m_value.i2 == 3 && (this->GetStateFlags() & IPropertySet::State_Loading) == 0)
        CreateDefaultTransition();
    return bResult;
}

bool ZMusicTrack::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (!IsTemporary())
        DeleteAllSequences();
    return Base::Delete();
}

bool ZMusicTrack::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (in_pChild)
    {
        const GUID child = in_pChild->GetGuid();
        const SequenceList sequences = m_sequences;
        for (const CSmartPtr<IZMusicTrackSequence>& sequence : sequences)
        {
            const IZMusicTrackSequence::ItemList items = sequence->GetItems();
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (PlaysTrackSource(**it) && (*it)->GetSourceID() == child)
                    RemoveSequenceItem(*it);
        }
    }
    return Base::RemoveChild(in_pChild);
}

bool ZMusicTrack::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZMusicTrack*>(in_pTarget);
    if (!pTarget)
        return false;
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    if (!in_bWithChildren)
        return true;
    const CopiedChildren children(*this, *pTarget);
    pTarget->DeleteAllSequences();
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return true;
    for (std::size_t i = 0; i < m_sequences.size(); ++i)
    {
        CSmartPtr<IZObject> object;
        object.Attach(
            pRepository->CopyObject(m_sequences[i].Get(), pTarget->GetCreationFlags(), true, GUID{}, 0, 0, false));
        const CSmartPtr<IZMusicTrackSequence> copy(dynamic_cast<IZMusicTrackSequence*>(object.Get()));
        if (!copy)
            continue;
        pTarget->InsertSequence(copy, static_cast<std::uint32_t>(i));
        const IZMusicTrackSequence::ItemList& items = m_sequences[i]->GetItems();
        const IZMusicTrackSequence::ItemList& copies = copy->GetItems();
        for (std::size_t j = 0; j < items.size() && j < copies.size(); ++j)
        {
            if (!PlaysTrackSource(*items[j]) || items[j]->GetSourceID() == GUID{})
                continue;
            const GUID source = children.CopyOf(items[j]->GetSourceID());
            if (!(source == GUID{}))
                copies[j]->SetSourceID(source);
        }
    }
    return true;
}

bool ZMusicTrack::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!Base::CopyPropertiesTo(in_pTarget))
        return false;
    for (const ROString* pName :
         {&PropNames::MusicTrackType, &PropNames::IsStreamingEnabled, &PropNames::IsZeroLantency,
          &PropNames::IsNonCachable, &PropNames::PreFetchLength, &PropNames::LookAheadTime})
        if (!this->CopyValueTo(*pName, in_pTarget))
            return false;
    return true;
}

void ZMusicTrack::OnLoaded()
{
    const CSmartPtr<IZObject> hold(this);
    const std::vector<GUID> children = SortedChildGuids();
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : SequenceList(m_sequences))
    {
        IZMusicTrackSequence::ItemList missing;
        for (const CSmartPtr<IZMusicClipBase>& item : sequence->GetItems())
            if (PlaysTrackSource(*item) &&
                (item->GetSourceID() == GUID{} ||
                 !std::binary_search(children.begin(), children.end(), item->GetSourceID(), GuidLess())))
                missing.push_back(item);
        if (missing.empty())
            continue;
        LoadLogEntries::Add("MusicTrackMissingSource",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)});
        // Taken off first, so that deleting them sweeps no sources; then deleted, so that no
        // clip is left without owner.
        for (const CSmartPtr<IZMusicClipBase>& item : missing)
        {
            sequence->RemoveItem(item.Get());
            item->Delete();
        }
    }
    Base::OnLoaded();
}

void ZMusicTrack::ClearSwitchAssignments()
{
    for (const CSmartPtr<IZMusicTrackSequence>& sequence : SequenceList(m_sequences))
        sequence->SetReference(PropertyDescriptor(GUID{}, RefNames::TrackSequenceSwitch), GUID{}, CStdStr<wchar_t>());
}
