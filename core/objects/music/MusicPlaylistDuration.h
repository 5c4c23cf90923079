#pragma once
// How long a playlist plays, measured from its root item.
#include <cstdint>

#include "core/objectmodel/PropertyDescriptor.h"

class IZMusicPlaylistItem;

namespace MusicPlaylistDuration
{
// Minimum and maximum in seconds of the tree under the root for the platform: segment items
// play their included segment's content end times "LoopCount"; continuous groups add their
// children, step groups ("PlayMode" 1 and 3) take the shortest and longest child; a group that
// measured any segment is multiplied by its "LoopCount". A loop count of 0 gives the largest
// float and kind 2. Kind is written only where the measure decides it (2 infinite, a step
// group's children's kind, 3 for mixed kinds) and otherwise keeps the caller's value. Nothing
// is written for a null root.
void Measure(const IZMusicPlaylistItem* in_pRoot, const GUID& in_platform, std::int32_t& io_kind, float& out_min,
             float& out_max);
} // namespace MusicPlaylistDuration
