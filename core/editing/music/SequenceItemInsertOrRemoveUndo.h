#pragma once
// "Insert Audio Clip(s)" / "Remove Audio Clip(s)": an item (clip, MIDI clip or event cue) went
// onto or off a sub-track.
#include "core/editing/music/ListInsertOrRemoveUndo.h"
#include "core/objects/music/IZMusicClipBase.h"
#include "core/objects/music/IZMusicTrackSequence.h"

class SequenceItemInsertOrRemoveUndo : public ListInsertOrRemoveUndo<IZMusicTrackSequence>
{
public:
    // The item's count is released here. The index is the item's position after an insert, its
    // former one after a removal. A null sub-track gives an event that never finds it.
    SequenceItemInsertOrRemoveUndo(CSmartPtr<IZMusicClipBase> in_pItem, std::uint32_t in_index,
                                   const IZMusicTrackSequence* in_pSequence, Action in_action);

private:
    bool Insert() override;
    bool Remove() override;
};
