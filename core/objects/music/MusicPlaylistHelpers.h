#pragma once
// The display name of a playlist item.
#include "base/strings/StdStr.h"
#include "core/objects/music/IZMusicPlaylistItem.h"

namespace MusicHelpers
{
// "<n>. <label>": n is the item's place among its parent's children from 1 (1 without parent);
// the label is the segment's name for a segment item (empty without segment) and, for a group,
// the localized text of its "PlayMode" on the current platform ("Sequence Continuous Group",
// "Sequence Step Group", "Random Continuous Group", "Random Step Group"; empty for any other
// mode). Empty for null.
CStdStr<wchar_t> GetPlaylistItemName(const IZMusicPlaylistItem* in_pItem);
} // namespace MusicHelpers
