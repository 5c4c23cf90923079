#include "core/objects/music/ZMusicSegment.h"

#include <algorithm>

#include "base/data/Variant.h"
#include "base/strings/DisplayText.h"
#include "core/editing/music/CueUndoInsertOrRemove.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/containers/node/PositionAwareCore.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/constants/PropNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "MusicSegment" in the object definitions.
const std::uint32_t kMusicSegmentClassId = 0x1B0010u;
// Where a new segment's exit cue lies (ms).
constexpr double kDefaultExitCueMs = 1000.0;

PropertyDescriptor SegmentEndKey()
{
    return PropertyDescriptor(PositionAwareCore::CurrentPlatform(), PropNames::EndPosition);
}
} // namespace

ZMusicSegment::ZMusicSegment(std::uint32_t in_creationFlags) : Base(&kMusicSegmentClassId, in_creationFlags)
{
}

ZMusicSegment::~ZMusicSegment()
{
    for (const CSmartPtr<IZMusicCue>& cue : m_cues)
        cue->SetSegment(nullptr);
    m_cues.clear();
}

IZObject::ShortIdMode ZMusicSegment::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicSegment, this->GetCreationFlags()));
}

CSmartPtr<IZMusicCue> ZMusicSegment::GetCueAt(std::uint32_t in_index) const
{
    return in_index < m_cues.size() ? m_cues[in_index] : CSmartPtr<IZMusicCue>();
}

std::int32_t ZMusicSegment::GetCueIndex(CSmartPtr<IZMusicCue> in_pCue) const
{
    const auto it = std::find(m_cues.begin(), m_cues.end(), in_pCue);
    if (!in_pCue || it == m_cues.end())
        return -1;
    return static_cast<std::int32_t>(it - m_cues.begin());
}

CSmartPtr<IZMusicCue> ZMusicSegment::FirstCueOfType(std::int16_t in_type) const
{
    for (const CSmartPtr<IZMusicCue>& cue : m_cues)
        if (cue->GetCueType() == in_type)
            return cue;
    return CSmartPtr<IZMusicCue>();
}

CSmartPtr<IZMusicCue> ZMusicSegment::GetEntryCue() const
{
    return FirstCueOfType(IZMusicCue::CueType_Entry);
}

CSmartPtr<IZMusicCue> ZMusicSegment::GetExitCue() const
{
    return FirstCueOfType(IZMusicCue::CueType_Exit);
}

CSmartPtr<IZMusicCue> ZMusicSegment::CreateCue(const CStdStr<wchar_t>& in_name, std::int16_t in_type, double in_ms)
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group;
    group.Open(new ComplexUndoWithFirstEventName());
    CSmartPtr<IZObject> object;
    // A temporary segment leaves no trace in the undo history: neither do its cues.
    if (IDataManager* pRepository = IDataManager::Get())
        object.Attach(IsTemporary() ? pRepository->CreateObjectNoUndo(ZObjectType_MusicCue, GetCreationFlags(), GUID{})
                                    : pRepository->CreateObject(ZObjectType_MusicCue, GetCreationFlags(), GUID{}, 0));
    CSmartPtr<IZMusicCue> cue(dynamic_cast<IZMusicCue*>(object.Get()));
    if (!cue)
        return cue;
    cue->SetCueType(in_type);
    cue->SetTime(in_ms);
    cue->SetName(in_name);
    InsertCue(cue, static_cast<std::uint32_t>(m_cues.size()));
    return cue;
}

void ZMusicSegment::InsertCue(CSmartPtr<IZMusicCue> in_pCue, std::uint32_t in_index)
{
    if (!in_pCue)
        return;
    const CSmartPtr<IZObject> hold(this);
    if (in_index < m_cues.size())
        m_cues.insert(m_cues.begin() + in_index, in_pCue);
    else
    {
        m_cues.push_back(in_pCue);
        in_index = static_cast<std::uint32_t>(m_cues.size() - 1);
    }
    if (IsUndoEnabled())
        MixinUndo::Record(new CueUndoInsertOrRemove(in_pCue, in_index, this, CueUndoInsertOrRemove::Action_Inserted));
    in_pCue->SetSegment(this);
    MusicNotify::FireCueChanged(MusicNotify::rosCueAdded, CSmartPtr<IZObject>(in_pCue.Get()), this);
    MarkModified();
}

bool ZMusicSegment::RemoveCue(IZMusicCue* in_pCue)
{
    const auto it = std::find_if(m_cues.begin(), m_cues.end(),
                                 [in_pCue](const CSmartPtr<IZMusicCue>& in_cue) { return in_cue.Get() == in_pCue; });
    if (!in_pCue || it == m_cues.end())
        return false;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZMusicCue> cue = *it;
    const auto index = static_cast<std::uint32_t>(it - m_cues.begin());
    if (IsUndoEnabled())
        MixinUndo::Record(new CueUndoInsertOrRemove(cue, index, this, CueUndoInsertOrRemove::Action_Removed));
    cue->SetSegment(nullptr);
    m_cues.erase(m_cues.begin() + index);
    MusicNotify::FireCueChanged(MusicNotify::rosCueRemoved, CSmartPtr<IZObject>(cue.Get()), this);
    MarkModified();
    return true;
}

void ZMusicSegment::DeleteAllCues()
{
    const CSmartPtr<IZObject> hold(this);
    while (!m_cues.empty())
    {
        const std::size_t before = m_cues.size();
        const CSmartPtr<IZMusicCue> last = m_cues.back();
        last->Delete();
        // A cue that would not leave must not hold the loop.
        if (m_cues.size() == before)
            RemoveCue(last.Get());
    }
}

double ZMusicSegment::GetContentEnd() const
{
    double end = 0.0;
    for (IZObject* pChild : this->GetChildList())
        if (const auto* pTrack = dynamic_cast<const IZMusicTrack*>(pChild))
            for (const CSmartPtr<IZMusicTrackSequence>& sequence : pTrack->GetSequences())
                end = std::max(end, sequence->GetEndPosition());
    if (const CSmartPtr<IZMusicCue> exit = GetExitCue())
        end = std::max(end, exit->GetTime());
    return end;
}

double ZMusicSegment::GetLatestTime() const
{
    double latest = GetContentEnd();
    for (const CSmartPtr<IZMusicCue>& cue : m_cues)
        latest = std::max(latest, cue->GetTime());
    return latest;
}

void ZMusicSegment::SetStartPosition(double in_ms)
{
    const CSmartPtr<IZObject> hold(this);
    m_startPosition = in_ms;
    MusicNotify::FireInteractiveMusic(MusicNotify::rosStartPositionChanged, this);
    SetCursorPosition(in_ms, 0);
}

void ZMusicSegment::SetCursorPosition(double in_ms, std::uint32_t in_ownerId)
{
    if (m_cursorOwner == 0)
        m_cursorOwner = in_ownerId;
    else if (in_ownerId != m_cursorOwner)
        return;
    m_cursorPosition = in_ms;
    MusicNotify::FireCursorPlayPosChanged(this, in_ms);
}

void ZMusicSegment::ResetCursor()
{
    m_cursorOwner = 0;
    SetCursorPosition(m_startPosition, 0);
}

void ZMusicSegment::InitNewObject()
{
    Base::InitNewObject();
    CreateCue(StringHelp::Localize(L"Entry Cue"), IZMusicCue::CueType_Entry, 0.0);
    CreateCue(StringHelp::Localize(L"Exit Cue"), IZMusicCue::CueType_Exit, kDefaultExitCueMs);
}

bool ZMusicSegment::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    if (!Base::SetValue(in_desc, in_value))
        return false;
    if (in_desc.name == PropNames::EndPosition)
        MusicNotify::FireInteractiveMusic(MusicNotify::rosEndPositionChanged, this);
    return true;
}

bool ZMusicSegment::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    // The stinger layer deletes the stingers and the segment inside the deletion group; the
    // cues join the same step.
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    DeleteAllCues();
    return Base::Delete();
}

void ZMusicSegment::GetDuration(const GUID&, std::int32_t, std::int32_t&, float& out_min, float& out_max)
{
    const auto seconds = static_cast<float>(GetContentEnd() / 1000.0);
    out_min = seconds;
    out_max = seconds;
}

bool ZMusicSegment::AddChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    const bool bResult = Base::AddChild(in_pChild);
    if ((GetStateFlags() & IPropertySet::State_Loading) != 0 || MixinUndo::IsBusy() || IsTemporary() ||
        m_cues.size() < 2)
        return bResult;
    const double latest = GetLatestTime();
    za::Variant end;
    if (GetValue(SegmentEndKey(), end) && za::VariantChangeType(end, za::VT_R8) && latest > end.m_value.r8)
        SetValue(SegmentEndKey(), za::Variant(latest));
    return bResult;
}

bool ZMusicSegment::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    return Base::RemoveChild(in_pChild);
}

bool ZMusicSegment::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZMusicSegment*>(in_pTarget);
    if (!pTarget)
        return false;
    const CSmartPtr<IZObject> hold(this);
    if (!Base::CopyTo(pTarget, in_bWithChildren))
        return false;
    const CueList cues = m_cues;
    pTarget->DeleteAllCues();
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return true;
    for (std::size_t i = 0; i < cues.size(); ++i)
    {
        CSmartPtr<IZObject> copy;
        copy.Attach(pRepository->CopyObject(cues[i].Get(), pTarget->GetCreationFlags(), true, GUID{}, 0, 0, false));
        if (auto* pCue = dynamic_cast<IZMusicCue*>(copy.Get()))
            pTarget->InsertCue(CSmartPtr<IZMusicCue>(pCue), static_cast<std::uint32_t>(i));
    }
    return true;
}

void ZMusicSegment::OnLoaded()
{
    const CSmartPtr<IZObject> hold(this);
    if (!GetEntryCue())
    {
        CreateCue(CStdStr<wchar_t>(), IZMusicCue::CueType_Entry, 0.0);
        LoadLogEntries::Add("MusicSegmentNoEntryMarker",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)});
    }
    if (!GetExitCue())
    {
        CreateCue(CStdStr<wchar_t>(), IZMusicCue::CueType_Exit, kDefaultExitCueMs);
        LoadLogEntries::Add("MusicSegmentNoExitMarker",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)});
    }
    Base::OnLoaded();
}
