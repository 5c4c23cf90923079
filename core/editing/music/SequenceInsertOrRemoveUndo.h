#pragma once
// "Add Sub-Track" / "Remove Sub-Track": a sub-track went into or out of a music track's list.
// Keeps GUIDs only; undo and redo find the track and the sub-track again.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/repository/undo/TypedObjectUndo.h"

class SequenceInsertOrRemoveUndo : public TypedObjectUndo<IZMusicTrack>
{
public:
    enum Action : std::int32_t
    {
        Action_Inserted = 0,
        Action_Removed = 1,
    };

    // The sub-track's count is released here. The index is its position after an add, its
    // former one after a removal. A null track gives an event that never finds it.
    SequenceInsertOrRemoveUndo(CSmartPtr<IZMusicTrackSequence> in_pSequence, std::uint32_t in_index,
                               const IZMusicTrack* in_pTrack, Action in_action);

    // Puts the sub-track back at the index (removed) or takes it off again (added). False,
    // changing nothing, when the track or the sub-track is gone.
    bool Undo() override { return m_action == Action_Removed ? Insert() : Remove(); }
    bool Redo() override { return m_action == Action_Removed ? Remove() : Insert(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Insert();
    bool Remove();

    Action m_action;
    GUID m_sequence;
    std::uint32_t m_index;
    CStdStr<wchar_t> m_name;
};
