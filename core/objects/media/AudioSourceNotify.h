#pragma once
// The notifications of an audio file source on the channel "AudioSource".
#include <cstdint>

#include "base/strings/ROString.h"

class IPluginHostPropertySet;
class IZObject;

namespace AudioSourceNotify
{
// Sends the event with the source alone ("FadeChanged", "LoopRegionChanged", ...). Nothing while
// the source's notifications are held (state bit 0x1), for a temporary source, for a null source
// or without a notification manager.
void FireAudioSourceNotification(const ROString& in_event, IZObject* in_pSource);
// Sends "AudioSourceMarkerInserted" or "AudioSourceMarkerRemoved" with the marker (the inner
// object's host property set) and its index in the store's list. The caller decides whether to
// send: neither the source's state nor its creation flags are tested. Nothing without a
// notification manager.
void FireSourceMarkerAddRemove(IZObject* in_pSource, std::uint32_t in_index, IPluginHostPropertySet* in_pMarker,
                               const ROString& in_event);
} // namespace AudioSourceNotify
