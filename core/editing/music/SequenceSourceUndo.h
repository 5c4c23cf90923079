#pragma once
// The undo event of a clip's source: keeps the clip's GUID and the other source GUID; undo and
// redo both swap it with the current one through the clip's own setter.
#include "core/objects/music/IZMusicClipBase.h"
#include "core/repository/undo/TypedObjectUndo.h"

// "Set Source"
class SequenceSourceUndo : public SimpleAttributeUndo<IZMusicClipBase, GUID>
{
public:
    SequenceSourceUndo(const IZMusicClipBase* in_pClip, const GUID& in_previous);
    // False, nothing changed, when the clip is gone.
    bool Swap() override;
};
