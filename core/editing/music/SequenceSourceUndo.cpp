#include "core/editing/music/SequenceSourceUndo.h"

#include "base/strings/DisplayText.h"

SequenceSourceUndo::SequenceSourceUndo(const IZMusicClipBase* in_pClip, const GUID& in_previous)
    : SimpleAttributeUndo<IZMusicClipBase, GUID>(in_pClip, in_previous)
{
    m_name = StringHelp::Localize(L"Set Source");
}

bool SequenceSourceUndo::Swap()
{
    const CSmartPtr<IZMusicClipBase> clip = GetObjectW();
    if (!clip)
        return false;
    const GUID current = clip->GetSourceID();
    clip->SetSourceID(m_otherValue);
    m_otherValue = current;
    return true;
}
