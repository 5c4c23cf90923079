#pragma once
// The undo events of playlists: an item's segment and a container's root item. Each keeps the
// GUID of the other value (the null GUID for none); undo and redo both swap it with the current
// one through the object's own setter, found again by GUID.
#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objects/music/IZMusicRndSeqContainer.h"
#include "core/repository/undo/TypedObjectUndo.h"

// "Set Segment"
class MusicPlaylistItemUndo_SetSegment : public SimpleAttributeUndo<IZMusicPlaylistItem, GUID>
{
public:
    MusicPlaylistItemUndo_SetSegment(const IZMusicPlaylistItem* in_pItem, const GUID& in_previous);
    bool Swap() override;
};

// "Set Playlist Root"
class MusicRndSeqContainerUndo_PlaylistItemRoot : public SimpleAttributeUndo<IZMusicRndSeqContainer, GUID>
{
public:
    MusicRndSeqContainerUndo_PlaylistItemRoot(const IZMusicRndSeqContainer* in_pContainer, const GUID& in_previous);
    bool Swap() override;
};
