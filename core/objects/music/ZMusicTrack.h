#pragma once
// The music track (object type 32): its sub-tracks hold the clips that play its child sources,
// one line of a segment. The track type says how the sub-tracks are used; a switch track picks
// one by the switch or state of its group.
#include <cstdint>
#include <vector>

#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/objectmodel/ZMusicTransitionAware.h"
#include "core/objectmodel/ZSwitchAware.h"
#include "core/objects/music/ZMusicNode.h"

class ZMusicTrack final : public ZSwitchAware<ZMusicTransitionAware<ZMusicNode<IZMusicTrack>>>
{
    using Base = ZSwitchAware<ZMusicTransitionAware<ZMusicNode<IZMusicTrack>>>;

public:
    explicit ZMusicTrack(std::uint32_t in_creationFlags);
    // The sub-tracks lose their owner track.
    ~ZMusicTrack() override;

    ZObjectType GetType() const override { return ZObjectType_MusicTrack; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicTrack"; }
    // Only a switch track uses transitions.
    bool UsesTransitions() const override { return GetTrackType() == 3; }

    const SequenceList& GetSequences() const override { return m_sequences; }
    CSmartPtr<IZMusicTrackSequence> GetSequenceAt(std::uint32_t in_index) const override;
    CSmartPtr<IZMusicTrackSequence> CreateSequence() override;
    void InsertSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence, std::uint32_t in_index) override;
    bool RemoveSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence) override;
    bool FindSequenceItem(CSmartPtr<IZMusicClipBase> in_pItem, std::int32_t& out_sequenceIndex,
                          std::int32_t& out_itemIndex) const override;
    bool GetSequenceIndex(const IZMusicTrackSequence* in_pSequence, std::int32_t& out_index) const override;
    bool RemoveSequenceItem(CSmartPtr<IZMusicClipBase> in_pItem) override;
    void DeleteUnusedSources() override;
    void GetUnusedSources(std::vector<GUID>& out_sources) const override;
    void GetSourceIds(std::vector<GUID>& out_sources) const override;
    std::int16_t GetTrackType() const override;
    void SetForcedSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence) override;
    bool IsForcedSequence(CSmartPtr<IZMusicTrackSequence> in_pSequence) const override;
    bool IsSequenceInUse(CSmartPtr<IZMusicTrackSequence> in_pSequence) const override;

    // Deletes every sub-track (each with its items), as one undo step.
    void DeleteAllSequences();
    // Only a switch track switches on a group.
    bool UsesSwitchGroup() const { return GetTrackType() == 3; }
    // On a switch track, whether some sub-track is selected by the switch or state; false on
    // the other types.
    bool IsSwitchOrStateAssigned(const GUID& in_switchOrState) const;

    // A new track has an empty transition root and one sub-track.
    void InitNewObject() override;
    // "MusicTrackType" 0 keeps only the first sub-track, 3 makes sure of a default transition;
    // both in the same undo step as the value, and neither while undoing or redoing.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Deletes the sub-tracks (unless temporary), the transitions and the track, as one step.
    bool Delete() override;
    // First takes the clips that play the child off the sub-tracks.
    bool RemoveChild(IZObject* in_pChild) override;
    // Only into a track. A deep copy also copies the sub-tracks, the copied clips playing the
    // copied children, and the transitions.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // Also the track type and the streaming settings; false at the first that fails.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;

protected:
    // Deletes the clips whose source is missing, one warning per sub-track.
    void OnLoaded() override;
    // The sub-tracks' switches belong to the old group.
    void ClearSwitchAssignments() override;

private:
    // The child GUIDs in GUID order.
    std::vector<GUID> SortedChildGuids() const;

    SequenceList m_sequences;
    CSmartPtr<IZMusicTrackSequence> m_pForcedSequence;
};
