#pragma once
// The interface of the class ZMusicTrack: its sub-tracks, the forced sub-track and the sources
// that its clips play.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objectmodel/ISwitchAware.h"
#include "core/objects/media/IZBaseMediaNode.h"

class IZMusicClipBase;
class IZMusicTrackSequence;

class IZMusicTrack : public IZMusicNode, public IMusicTransitionAware, public ISwitchAware
{
public:
    using SequenceList = std::vector<CSmartPtr<IZMusicTrackSequence>>;

    virtual const SequenceList& GetSequences() const = 0;
    // Null when the index is not below the count.
    virtual CSmartPtr<IZMusicTrackSequence> GetSequenceAt(std::uint32_t in_index) const = 0;
    // Creates a sub-track and appends it; null when the repository makes none.
    virtual CSmartPtr<IZMusicTrackSequence> CreateSequence() = 0;
    // Inserts at the index, or appends when the index is not below the count. Null is ignored.
    virtual void InsertSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence, std::uint32_t in_index) = 0;
    // False when the sub-track is not listed.
    virtual bool RemoveSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence) = 0;
    // The first sub-track holding the item gives both indices; false when none does.
    virtual bool FindSequenceItem(CSmartPtr<IZMusicClipBase> in_pItem, std::int32_t& out_sequenceIndex,
                                  std::int32_t& out_itemIndex) const = 0;
    // False when that very sub-track is not listed.
    virtual bool GetSequenceIndex(const IZMusicTrackSequence* in_pSequence, std::int32_t& out_index) const = 0;
    // Takes the item off the first sub-track holding it; false when none does.
    virtual bool RemoveSequenceItem(CSmartPtr<IZMusicClipBase> in_pItem) = 0;
    // Deletes the child sources that no clip of the track plays.
    virtual void DeleteUnusedSources() = 0;
    // The child sources that no clip or MIDI clip plays, sorted.
    virtual void GetUnusedSources(std::vector<GUID>& out_sources) const = 0;
    // Replaces the list with the sources that the clips and MIDI clips play, in sub-track and
    // clip order, each once; clips without a source are skipped.
    virtual void GetSourceIds(std::vector<GUID>& out_sources) const = 0;
    // "MusicTrackType": 0 normal, 1 random, 2 sequence, 3 switch; 0 when it has none.
    virtual std::int16_t GetTrackType() const = 0;
    // Null forces none. Posts "TrackForceUsageChanged" when the forced sub-track changes.
    virtual void SetForcedSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence) = 0;
    // Null and no forced sub-track count as equal.
    virtual bool IsForcedSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence) const = 0;
    // True when none is forced or the track is normal; else only for the forced one.
    virtual bool IsSequenceInUse(CSmartPtr<IZMusicTrackSequence> in_pSequence) const = 0;
};
