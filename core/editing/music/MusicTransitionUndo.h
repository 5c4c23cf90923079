#pragma once
// The undo events of a music transition's jump-to playlist item, transition segment and fades.
// Each keeps the transition's GUID and the other value; undo and redo both swap it with the
// current one through the transition's own setter.
#include <cstdint>

#include "core/objects/music/IZMusicTransition.h"
#include "core/repository/undo/TypedObjectUndo.h"

// "Set Jump To Playlist Item"
class MusicTransitionUndo_JumpToPlaylistItem : public SimpleAttributeUndo<IZMusicTransition, GUID>
{
public:
    MusicTransitionUndo_JumpToPlaylistItem(const IZMusicTransition* in_pTransition, const GUID& in_previous);
    bool Swap() override;
};

// "Set Transition Object": the segment's GUID is swapped; its name and work unit stay those of
// the reference the change replaced.
class MusicTransitionUndo_SetTransitionObject : public SimpleAttributeUndo<IZMusicTransition, GUID>
{
public:
    MusicTransitionUndo_SetTransitionObject(const IZMusicTransition* in_pTransition, const GUID& in_previous,
                                            const GUID& in_previousWorkUnit, const CStdStr<wchar_t>& in_previousName);
    bool Swap() override;

private:
    GUID m_workUnit;
    CStdStr<wchar_t> m_targetName;
};

// "Set Fade": the fade of one slot; an event of another slot number does nothing.
class MusicTransitionUndo_SetFade : public SimpleAttributeUndo<IZMusicTransition, GUID>
{
public:
    MusicTransitionUndo_SetFade(const IZMusicTransition* in_pTransition, const GUID& in_previous,
                                std::int32_t in_fadeType);
    bool Swap() override;

private:
    std::int32_t m_fadeType;
};
