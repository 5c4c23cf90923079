#pragma once
// "Insert Audio Clip(s)" / "Remove Audio Clip(s)": an item (clip, MIDI clip or event cue) went
// onto or off a sub-track. Keeps GUIDs only; undo and redo find the sub-track and the item again.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/repository/undo/TypedObjectUndo.h"

class SequenceItemInsertOrRemoveUndo : public TypedObjectUndo<IZMusicTrackSequence>
{
public:
    enum Action : std::int32_t
    {
        Action_Inserted = 0,
        Action_Removed = 1,
    };

    // The item's count is released here. The index is the item's position after an insert, its
    // former one after a removal. A null sub-track gives an event that never finds it.
    SequenceItemInsertOrRemoveUndo(CSmartPtr<IZMusicClipBase> in_pItem, std::uint32_t in_index,
                                   const IZMusicTrackSequence* in_pSequence, Action in_action);

    // Puts the item back at the index (removed) or takes it off again (inserted). False,
    // changing nothing, when the sub-track or the item is gone.
    bool Undo() override { return m_action == Action_Removed ? Insert() : Remove(); }
    bool Redo() override { return m_action == Action_Removed ? Remove() : Insert(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Insert();
    bool Remove();

    Action m_action;
    GUID m_item;
    std::uint32_t m_index;
    CStdStr<wchar_t> m_name;
};
