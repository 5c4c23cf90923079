#include "core/editing/music/SequenceInsertOrRemoveUndo.h"

#include "base/strings/DisplayText.h"

SequenceInsertOrRemoveUndo::SequenceInsertOrRemoveUndo(CSmartPtr<IZMusicTrackSequence> in_pSequence,
                                                       std::uint32_t in_index, const IZMusicTrack* in_pTrack,
                                                       Action in_action)
    : TypedObjectUndo<IZMusicTrack>(in_pTrack), m_action(in_action),
      m_sequence(in_pSequence ? in_pSequence->GetGuid() : GUID{}), m_index(in_index),
      m_name(StringHelp::Localize(in_action == Action_Removed ? L"Remove Sub-Track" : L"Add Sub-Track"))
{
}

bool SequenceInsertOrRemoveUndo::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = m_name;
    return true;
}

bool SequenceInsertOrRemoveUndo::Insert()
{
    const CSmartPtr<IZMusicTrack> track = GetObjectW();
    CSmartPtr<IZMusicTrackSequence> sequence = FindUndoObject<IZMusicTrackSequence>(m_sequence);
    if (!track || !sequence)
        return false;
    track->InsertSequence(std::move(sequence), m_index);
    return true;
}

bool SequenceInsertOrRemoveUndo::Remove()
{
    const CSmartPtr<IZMusicTrack> track = GetObjectW();
    const CSmartPtr<IZMusicTrackSequence> sequence = FindUndoObject<IZMusicTrackSequence>(m_sequence);
    if (!track || !sequence)
        return false;
    return track->RemoveSequence(std::move(sequence));
}
