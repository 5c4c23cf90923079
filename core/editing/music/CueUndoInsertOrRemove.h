#pragma once
// "Insert Cue" / "Remove Cue": a cue went into or out of a segment's cue list.
#include "core/editing/music/ListInsertOrRemoveUndo.h"
#include "core/objects/music/IZMusicCue.h"
#include "core/objects/music/IZMusicSegment.h"

class CueUndoInsertOrRemove : public ListInsertOrRemoveUndo<IZMusicSegment>
{
public:
    // The cue's count is released here. The index is the cue's position after an insert, its
    // former one after a removal. A null segment gives an event that never finds it.
    CueUndoInsertOrRemove(CSmartPtr<IZMusicCue> in_pCue, std::uint32_t in_index, const IZMusicSegment* in_pSegment,
                          Action in_action);

private:
    bool Insert() override;
    bool Remove() override;
};
