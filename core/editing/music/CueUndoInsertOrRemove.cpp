#include "core/editing/music/CueUndoInsertOrRemove.h"

CueUndoInsertOrRemove::CueUndoInsertOrRemove(CSmartPtr<IZMusicCue> in_pCue, std::uint32_t in_index,
                                             const IZMusicSegment* in_pSegment, Action in_action)
    : ListInsertOrRemoveUndo<IZMusicSegment>(in_pSegment, in_pCue ? in_pCue->GetGuid() : GUID{}, in_index, in_action,
                                             L"Insert Cue", L"Remove Cue")
{
}

bool CueUndoInsertOrRemove::Insert()
{
    const CSmartPtr<IZMusicSegment> segment = GetObjectW();
    CSmartPtr<IZMusicCue> cue = FindUndoObject<IZMusicCue>(ElementGuid());
    if (!segment || !cue)
        return false;
    segment->InsertCue(std::move(cue), Index());
    return true;
}

bool CueUndoInsertOrRemove::Remove()
{
    const CSmartPtr<IZMusicSegment> segment = GetObjectW();
    const CSmartPtr<IZMusicCue> cue = FindUndoObject<IZMusicCue>(ElementGuid());
    if (!segment || !cue)
        return false;
    return segment->RemoveCue(cue.Get());
}
