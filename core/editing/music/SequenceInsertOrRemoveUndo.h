#pragma once
// "Add Sub-Track" / "Remove Sub-Track": a sub-track went into or out of a music track's list.
#include "core/editing/music/ListInsertOrRemoveUndo.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"

class SequenceInsertOrRemoveUndo : public ListInsertOrRemoveUndo<IZMusicTrack>
{
public:
    // The sub-track's count is released here. The index is its position after an add, its
    // former one after a removal. A null track gives an event that never finds it.
    SequenceInsertOrRemoveUndo(CSmartPtr<IZMusicTrackSequence> in_pSequence, std::uint32_t in_index,
                               const IZMusicTrack* in_pTrack, Action in_action);

private:
    bool Insert() override;
    bool Remove() override;
};
