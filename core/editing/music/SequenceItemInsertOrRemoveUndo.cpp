#include "core/editing/music/SequenceItemInsertOrRemoveUndo.h"

#include "base/strings/DisplayText.h"

SequenceItemInsertOrRemoveUndo::SequenceItemInsertOrRemoveUndo(CSmartPtr<IZMusicClipBase> in_pItem,
                                                               std::uint32_t in_index,
                                                               const IZMusicTrackSequence* in_pSequence,
                                                               Action in_action)
    : TypedObjectUndo<IZMusicTrackSequence>(in_pSequence), m_action(in_action),
      m_item(in_pItem ? in_pItem->GetGuid() : GUID{}), m_index(in_index),
      m_name(StringHelp::Localize(in_action == Action_Removed ? L"Remove Audio Clip(s)" : L"Insert Audio Clip(s)"))
{
}

bool SequenceItemInsertOrRemoveUndo::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = m_name;
    return true;
}

bool SequenceItemInsertOrRemoveUndo::Insert()
{
    const CSmartPtr<IZMusicTrackSequence> sequence = GetObjectW();
    CSmartPtr<IZMusicClipBase> item = FindUndoObject<IZMusicClipBase>(m_item);
    if (!sequence || !item)
        return false;
    sequence->InsertItem(std::move(item), m_index);
    return true;
}

bool SequenceItemInsertOrRemoveUndo::Remove()
{
    const CSmartPtr<IZMusicTrackSequence> sequence = GetObjectW();
    const CSmartPtr<IZMusicClipBase> item = FindUndoObject<IZMusicClipBase>(m_item);
    if (!sequence || !item)
        return false;
    return sequence->RemoveItem(item.Get());
}
