#include "core/objects/media/AudioSourcePoster.h"

#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
void PostAudioSourceRecord(IZObject* in_pSource, ZObjNotify::ZObjectNotifyParam&& io_param)
{
    if (ZObjNotify::CanNotify(in_pSource))
        INotifyMgr::m_pInstance->Notify(AudioSourceNotify::rosAudioSource, &io_param);
}
} // namespace

void IAudioSourcePoster::PostPlayPosition(IZObject* in_pSource, std::uint32_t, std::int32_t) const
{
    PostAudioSourceRecord(in_pSource, AudioSourceNotify::SourcePositionNotifyParam(
                                          AudioSourceNotify::rosAudioSourceCursorPlayPosChanged, in_pSource));
}

void IAudioSourcePoster::PostMarkerChanged(IZObject* in_pSource, IZObject*, const ROString&) const
{
    PostAudioSourceRecord(in_pSource, AudioSourceNotify::SourceMarkerNotifyParam(
                                          AudioSourceNotify::rosAudioSourceMarkerChanged, in_pSource));
}

void IAudioSourcePoster::PostMarkerAddedRemoved(IZObject* in_pSource, IZObject*, std::uint32_t, bool in_bRemoved) const
{
    PostAudioSourceRecord(in_pSource, AudioSourceNotify::SourceMarkerAddRemoveNotifyParam(
                                          in_bRemoved ? AudioSourceNotify::rosAudioSourceMarkerRemoved
                                                      : AudioSourceNotify::rosAudioSourceMarkerInserted,
                                          in_pSource));
}
