#pragma once
// The "AudioSource" records that carry more than the source: the play position, and a marker's
// change, insertion or removal. Their owner installs the posting of their fields; until then the
// bodies post the records with the source alone. Nothing is posted for a source that may not
// notify (temporary, or notifications off).
#include <cstdint>

#include "base/strings/ROString.h"

class IZObject;

class IAudioSourcePoster
{
public:
    virtual ~IAudioSourcePoster() = default;
    // "AudioSourceCursorPlayPosChanged": one position, for the sound of that short id.
    virtual void PostPlayPosition(IZObject* in_pSource, std::uint32_t in_uSoundId, std::int32_t in_positionMs) const;
    // "AudioSourceMarkerChanged": the marker's named value changed.
    virtual void PostMarkerChanged(IZObject* in_pSource, IZObject* in_pMarker, const ROString& in_property) const;
    // "AudioSourceMarkerInserted" or "AudioSourceMarkerRemoved", at the index.
    virtual void PostMarkerAddedRemoved(IZObject* in_pSource, IZObject* in_pMarker, std::uint32_t in_uIndex,
                                        bool in_bRemoved) const;
};
