#pragma once
// The random/sequence container (object type 5): plays one of its children at random or the
// children of its playlist in order, one per play (step) or one after the other (continuous),
// with loops and special transitions. It keeps the playlist free of objects that are not its
// children, records playlist undo, estimates its duration and tells the sound engine what it
// plays. Everything else comes from the MIDI-node chain. Main thread only.
#include <cstdint>
#include <vector>

#include "core/objects/containers/IZRndSeqContainer.h"
#include "core/objects/media/ZMidiNode.h"

class ZRndSeqContainer final : public ZMidiNode<IZRndSeqContainer>
{
    using Base = ZMidiNode<IZRndSeqContainer>;

public:
    explicit ZRndSeqContainer(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_RandomSequenceContainer; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"RandomSequenceContainer"; }
    bool GetNodeFlag() const override { return true; }

    bool IsRandom() const override;
    bool IsSequence() const override { return !IsRandom(); }
    void AddPlaylistItem(const GUID& in_child, const CStdStr<wchar_t>& in_entryName) override;
    void GetPlaylistIDs(std::vector<GUID>& io_ids) const override;
    void GetPlaylist(std::vector<CSmartPtr<IZObject>>& io_entries) const override;
    bool SetPlaylistIDs(const std::vector<GUID>& in_ids) override;
    bool SetPlaylist(const std::vector<IZObject*>& in_entries) override;
    void GetEnginePlaylist(std::vector<EnginePlaylistEntry>& out_entries, const GUID& in_platform,
                           bool in_bFlag) override;

    // A sequence plays only the children in its playlist; a random container any child.
    bool IsChildInUse(const GUID& in_child) const override;

    // Setting "RandomOrSequence" announces "ObjectSubTypeChanged".
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // One undo step named after its first event.
    bool AddChild(IZObject* in_pChild) override;
    // The child's playlist entries leave with it, in one undo step named after its last event.
    bool RemoveChild(IZObject* in_pChild) override;
    // Empties the playlist, then deletes the chain, each in a deletion group.
    bool Delete() override;
    // False for a target of another class. With children, the target's playlist names the
    // target's children at the positions of the source's.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // The chain's properties, then the container's 14 play settings; false at the first refused.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;
    // Step: the chain's estimate over the children in use. Continuous: the items one after the
    // other with loops and transitions; an infinite loop gives kind 2 and the largest float.
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override;

private:
    bool IsChild(const IZObject* in_pObject) const;
    void RecordPlaylistUndo();
    void FirePlaylistChanged();

    // Not counted: the children live through the child list, which the playlist never outgrows.
    std::vector<IZObject*> m_playlist;
};
