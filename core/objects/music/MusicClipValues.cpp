#include "core/objects/music/MusicClipValues.h"

#include <cmath>

#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/UndoReplay.h"
#include "core/services/notifications/NotifyChannels.h"

namespace MusicClipValues
{
#define MUSIC_CLIP_NAME(fn, text)                                                                                      \
    const ROString& fn()                                                                                               \
    {                                                                                                                  \
        static const ROString s_name(text);                                                                            \
        return s_name;                                                                                                 \
    }
MUSIC_CLIP_NAME(PlayAtName, "PlayAt")
MUSIC_CLIP_NAME(BeginTrimName, "BeginTrimOffset")
MUSIC_CLIP_NAME(EndTrimName, "EndTrimOffset")
MUSIC_CLIP_NAME(FadeInDurationName, "FadeInDuration")
MUSIC_CLIP_NAME(FadeOutDurationName, "FadeOutDuration")
MUSIC_CLIP_NAME(FadeInShapeName, "FadeInShape")
MUSIC_CLIP_NAME(FadeOutShapeName, "FadeOutShape")
MUSIC_CLIP_NAME(FadeInModeName, "FadeInMode")
MUSIC_CLIP_NAME(FadeOutModeName, "FadeOutMode")
MUSIC_CLIP_NAME(VolumeName, "Volume")
MUSIC_CLIP_NAME(LowpassName, "Lowpass")
MUSIC_CLIP_NAME(HighpassName, "Highpass")
#undef MUSIC_CLIP_NAME

const ROString* TimeNotificationOf(const ROString& in_name)
{
    if (in_name == PlayAtName())
        return &MusicNotify::rosSequenceItemPlayAtChanged;
    if (in_name == BeginTrimName())
        return &MusicNotify::rosSequenceItemBeginTrimOffsetChanged;
    if (in_name == EndTrimName())
        return &MusicNotify::rosSequenceItemEndTrimOffsetChanged;
    return nullptr;
}

bool IsFadeProperty(const ROString& in_name)
{
    return in_name == FadeInDurationName() || in_name == FadeOutDurationName() || in_name == FadeInShapeName() ||
           in_name == FadeOutShapeName() || in_name == FadeInModeName() || in_name == FadeOutModeName();
}

bool IsSpanLooped(double in_begin, double in_end, double in_duration)
{
    if (!(in_duration > 0.0))
        return false;
    const double n = std::ceil(in_begin / in_duration + kTimeEpsilon);
    return in_end - kTimeEpsilon > n * in_duration;
}
} // namespace MusicClipValues
