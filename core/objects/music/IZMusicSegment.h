#pragma once
// The interface of the class ZMusicSegment: its cues, its content end, and the start position
// and play cursor shown by editors. Times are milliseconds.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objects/media/IZBaseMediaNode.h"
#include "core/objects/music/IZMusicCue.h"

class IZMusicSegment : public IZMusicNode, public IMusicStingerAware
{
public:
    using CueList = std::vector<CSmartPtr<IZMusicCue>>;

    // The cues in insertion order (not sorted by time).
    virtual const CueList& GetCues() const = 0;
    // Null when the index is not below the count.
    virtual CSmartPtr<IZMusicCue> GetCueAt(std::uint32_t in_index) const = 0;
    // The cue's position; -1 when it is not listed (or null).
    virtual std::int32_t GetCueIndex(CSmartPtr<IZMusicCue> in_pCue) const = 0;
    // The first cue of type entry (exit); null when none.
    virtual CSmartPtr<IZMusicCue> GetEntryCue() const = 0;
    virtual CSmartPtr<IZMusicCue> GetExitCue() const = 0;
    // Creates a cue with the name, type and time and appends it, as one undo step; null when the
    // repository makes none.
    virtual CSmartPtr<IZMusicCue> CreateCue(const CStdStr<wchar_t>& in_name, std::int16_t in_type, double in_ms) = 0;
    // Inserts at the index, or appends when the index is not below the count. Null is ignored.
    virtual void InsertCue(CSmartPtr<IZMusicCue> in_pCue, std::uint32_t in_index) = 0;
    // False, changing nothing, when the cue is not listed.
    virtual bool RemoveCue(IZMusicCue* in_pCue) = 0;
    // The latest end of the tracks' sub-tracks or the exit cue's time, whichever is larger;
    // 0 with neither.
    virtual double GetContentEnd() const = 0;
    // Stores the start position, announces it and moves the cursor there unless a client holds it.
    virtual void SetStartPosition(double in_ms) = 0;
    virtual double GetStartPosition() const = 0;
    virtual double GetCursorPosition() const = 0;
    // The first non-zero owner id to move the cursor holds it until ResetCursor; moves by other
    // ids are ignored. Announced even while the segment's notifications are off.
    virtual void SetCursorPosition(double in_ms, std::uint32_t in_ownerId) = 0;
    // Frees the cursor and moves it to the start position.
    virtual void ResetCursor() = 0;
    // The larger of the content end and every cue's time.
    virtual double GetLatestTime() const = 0;
};
