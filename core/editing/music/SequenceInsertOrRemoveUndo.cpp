#include "core/editing/music/SequenceInsertOrRemoveUndo.h"

SequenceInsertOrRemoveUndo::SequenceInsertOrRemoveUndo(CSmartPtr<IZMusicTrackSequence> in_pSequence,
                                                       std::uint32_t in_index, const IZMusicTrack* in_pTrack,
                                                       Action in_action)
    : ListInsertOrRemoveUndo<IZMusicTrack>(in_pTrack, in_pSequence ? in_pSequence->GetGuid() : GUID{}, in_index,
                                           in_action, L"Add Sub-Track", L"Remove Sub-Track")
{
}

bool SequenceInsertOrRemoveUndo::Insert()
{
    const CSmartPtr<IZMusicTrack> track = GetObjectW();
    CSmartPtr<IZMusicTrackSequence> sequence = FindUndoObject<IZMusicTrackSequence>(ElementGuid());
    if (!track || !sequence)
        return false;
    track->InsertSequence(std::move(sequence), Index());
    return true;
}

bool SequenceInsertOrRemoveUndo::Remove()
{
    const CSmartPtr<IZMusicTrack> track = GetObjectW();
    const CSmartPtr<IZMusicTrackSequence> sequence = FindUndoObject<IZMusicTrackSequence>(ElementGuid());
    if (!track || !sequence)
        return false;
    return track->RemoveSequence(std::move(sequence));
}
