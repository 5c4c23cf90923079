#pragma once
// The music segment (object type 31): tracks played together between its entry and exit cues.
// It owns its cues; its "EndPosition" follows added content; its start position and play
// cursor are transient and serve the editors.
#include <cstdint>

#include "core/objects/music/IZMusicSegment.h"
#include "core/objectmodel/ZMusicStingerAware.h"
#include "core/objects/music/ZMusicNode.h"

class ZMusicSegment final : public ZMusicStingerAware<ZMusicNode<IZMusicSegment>>
{
    using Base = ZMusicStingerAware<ZMusicNode<IZMusicSegment>>;

public:
    explicit ZMusicSegment(std::uint32_t in_creationFlags);
    // The cues lose their segment.
    ~ZMusicSegment() override;

    ZObjectType GetType() const override { return ZObjectType_MusicSegment; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicSegment"; }

    const CueList& GetCues() const override { return m_cues; }
    CSmartPtr<IZMusicCue> GetCueAt(std::uint32_t in_index) const override;
    std::int32_t GetCueIndex(CSmartPtr<IZMusicCue> in_pCue) const override;
    CSmartPtr<IZMusicCue> GetEntryCue() const override;
    CSmartPtr<IZMusicCue> GetExitCue() const override;
    CSmartPtr<IZMusicCue> CreateCue(const CStdStr<wchar_t>& in_name, std::int16_t in_type, double in_ms) override;
    void InsertCue(CSmartPtr<IZMusicCue> in_pCue, std::uint32_t in_index) override;
    bool RemoveCue(IZMusicCue* in_pCue) override;
    double GetContentEnd() const override;
    void SetStartPosition(double in_ms) override;
    double GetStartPosition() const override { return m_startPosition; }
    double GetCursorPosition() const override { return m_cursorPosition; }
    void SetCursorPosition(double in_ms, std::uint32_t in_ownerId) override;
    void ResetCursor() override;
    double GetLatestTime() const override;

    // Deletes every cue, last first.
    void DeleteAllCues();

    // A new segment gets its "Entry Cue" at 0 ms and its "Exit Cue" at 1000 ms.
    void InitNewObject() override;
    // An "EndPosition" change posts "EndPositionChanged".
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Cues, stingers and the segment go as one undo step.
    bool Delete() override;
    // Both bounds are the content end in seconds; the kind is left as given.
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override;
    // The generic add; then, outside loading, undo replay and temporary segments, and with both
    // default cues there, "EndPosition" is raised to the latest time. One undo step.
    bool AddChild(IZObject* in_pChild) override;
    bool RemoveChild(IZObject* in_pChild) override;
    // Only into a segment. The target's cues are replaced by copies of these, deep copy or not.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

protected:
    // A missing entry or exit cue is created (unnamed), with a warning each, entry first.
    void OnLoaded() override;

private:
    CSmartPtr<IZMusicCue> FirstCueOfType(std::int16_t in_type) const;

    CueList m_cues;
    double m_startPosition = 0.0;
    double m_cursorPosition = 0.0;
    std::uint32_t m_cursorOwner = 0;
};
