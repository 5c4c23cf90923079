#include "core/editing/music/SequenceItemInsertOrRemoveUndo.h"

SequenceItemInsertOrRemoveUndo::SequenceItemInsertOrRemoveUndo(CSmartPtr<IZMusicClipBase> in_pItem,
                                                               std::uint32_t in_index,
                                                               const IZMusicTrackSequence* in_pSequence,
                                                               Action in_action)
    : ListInsertOrRemoveUndo<IZMusicTrackSequence>(in_pSequence, in_pItem ? in_pItem->GetGuid() : GUID{}, in_index,
                                                   in_action, L"Insert Audio Clip(s)", L"Remove Audio Clip(s)")
{
}

bool SequenceItemInsertOrRemoveUndo::Insert()
{
    const CSmartPtr<IZMusicTrackSequence> sequence = GetObjectW();
    CSmartPtr<IZMusicClipBase> item = FindUndoObject<IZMusicClipBase>(ElementGuid());
    if (!sequence || !item)
        return false;
    sequence->InsertItem(std::move(item), Index());
    return true;
}

bool SequenceItemInsertOrRemoveUndo::Remove()
{
    const CSmartPtr<IZMusicTrackSequence> sequence = GetObjectW();
    const CSmartPtr<IZMusicClipBase> item = FindUndoObject<IZMusicClipBase>(ElementGuid());
    if (!sequence || !item)
        return false;
    return sequence->RemoveItem(item.Get());
}
