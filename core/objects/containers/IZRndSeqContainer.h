#pragma once
// The random/sequence container's interface: which way it plays, its playlist and what the sound
// engine plays from.
#include <cstdint>
#include <vector>

#include "core/objects/media/IZBaseMediaNode.h"

class IZRndSeqContainer : public IZAudioNode
{
public:
    // One child the sound engine may play, with its chance (random) or a fixed weight (sequence).
    struct EnginePlaylistEntry
    {
        std::uint32_t shortId = 0;
        std::uint32_t weight = 0;
    };

    // "RandomOrSequence" on the current platform is 1.
    virtual bool IsRandom() const = 0;
    virtual bool IsSequence() const = 0;
    // Appends the child to the playlist (again when it is already there). A GUID that is not a
    // child is discarded; while loading, the load log names the entry.
    virtual void AddPlaylistItem(const GUID& in_child, const CStdStr<wchar_t>& in_entryName) = 0;
    // Appends the GUID of each entry, in play order.
    virtual void GetPlaylistIDs(std::vector<GUID>& io_ids) const = 0;
    // Appends each entry, in play order.
    virtual void GetPlaylist(std::vector<CSmartPtr<IZObject>>& io_entries) const = 0;
    // The playlist becomes the objects of the GUIDs; GUIDs that name no object are skipped.
    virtual bool SetPlaylistIDs(const std::vector<GUID>& in_ids) = 0;
    // The playlist becomes the given objects that are children of the container (one undo step,
    // announced even when nothing changed); always true.
    virtual bool SetPlaylist(const std::vector<IZObject*>& in_entries) = 0;
    // Replaces the content: every included child with its weight x 1000 (random), or every
    // included playlist entry with 50000 (sequence). The flag has no effect.
    virtual void GetEnginePlaylist(std::vector<EnginePlaylistEntry>& out_entries, const GUID& in_platform,
                                   bool in_bFlag) = 0;

    // The sound engine's transition mode of a "PlayMechanismSpecialTransitionsType" value; 0 for
    // an unknown value.
    static std::uint32_t TransitionTypeToDvTransitionMode(std::int16_t in_type);
};
