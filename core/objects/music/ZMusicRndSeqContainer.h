#pragma once
// The music playlist container (object type 30): plays its music segments in the order of its
// playlist, with transitions between them and stingers. It owns the playlist's root item (not
// one of its children) and keeps every segment item pointing at one of its own segments.
#include <cstdint>

#include "core/objects/music/IZMusicRndSeqContainer.h"
#include "core/objectmodel/ZMusicStingerAware.h"
#include "core/objectmodel/ZMusicTransitionAware.h"
#include "core/objects/music/ZMusicNode.h"

class ZMusicRndSeqContainer final : public ZMusicStingerAware<ZMusicTransitionAware<ZMusicNode<IZMusicRndSeqContainer>>>
{
    using Base = ZMusicStingerAware<ZMusicTransitionAware<ZMusicNode<IZMusicRndSeqContainer>>>;

public:
    explicit ZMusicRndSeqContainer(std::uint32_t in_creationFlags);
    // A root still held elsewhere survives with no owner.
    ~ZMusicRndSeqContainer() override;

    ZObjectType GetType() const override { return ZObjectType_MusicPlaylistContainer; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicPlaylistContainer"; }
    bool UsesTransitions() const override { return true; }
    CSmartPtr<IZMusicPlaylistItem> GetPlaylistRoot() const override { return m_pPlaylistRoot; }
    void SetPlaylistRoot(IZObject* in_pItem) override;

    // The transition root (with its default transition) and an empty root group.
    void InitNewObject() override;
    // The playlist root, the stingers and the transitions go with the container, one undo step.
    bool Delete() override;
    // Measured from the playlist (seconds; kind 2 for a playlist that never ends); nothing is
    // written without a root. Values beyond the largest float are clamped to it.
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override;
    // The new segment joins no playlist. One undo step.
    bool AddChild(IZObject* in_pChild) override;
    // The playlist items that play the child go first, in an undo step of their own; groups stay.
    bool RemoveChild(IZObject* in_pChild) override;
    // False, changing nothing, for a target that is not a playlist container. A deep copy also
    // copies the stingers, the playlist (its items pointed at the copied segments) and the
    // transitions, in that order; a shallow one gives the target an empty root group.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

protected:
    // A missing root is replaced by an empty group, as is a root that plays a segment that is
    // not a child (one "MusicPlaylistNoRoot" warning); the items below are checked.
    void OnLoaded() override;

private:
    // A new root group made through the repository with the container's creation flags; null
    // without a repository.
    CSmartPtr<IZObject> CreateEmptyRoot() const;

    CSmartPtr<IZMusicPlaylistItem> m_pPlaylistRoot;
};
