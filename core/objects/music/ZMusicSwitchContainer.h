#pragma once
// The music switch container (object type 29): plays one of its music children chosen by the
// states and switches of its arguments, with transitions between them and stingers.
#include <cstdint>

#include "core/objects/music/IZMusicSwitchContainer.h"
#include "core/objectmodel/ZMultiSwitchAware.h"
#include "core/objectmodel/ZMusicStingerAware.h"
#include "core/objectmodel/ZMusicTransitionAware.h"
#include "core/objects/music/ZMusicNode.h"

class ZMusicSwitchContainer final : public ZMultiSwitchAware<ZMusicStingerAware<ZMusicTransitionAware<ZMusicNode<IZMusicSwitchContainer>>>>
{
    using Base = ZMultiSwitchAware<ZMusicStingerAware<ZMusicTransitionAware<ZMusicNode<IZMusicSwitchContainer>>>>;

public:
    explicit ZMusicSwitchContainer(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicSwitchContainer; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicSwitchContainer"; }
    bool UsesTransitions() const override { return true; }

    // Infinite (kind 2), both bounds the largest finite float, whatever the children; no
    // initial delay is added.
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override;
    // False, changing nothing, for a target that is not a music switch container. A deep copy
    // also takes the transition tree along and points the copied entries at the copies of the
    // children they named; targets outside the container stay as they were.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // The container itself, counted.
    void GetTargetRoot(CSmartPtr<IZObject>& out_root) const override;
    // A music switch container, playlist container or segment that hangs under this container
    // through folders and work units only; false for anything else or an unknown GUID.
    bool IsValidTarget(const GUID& in_object) const override;
};
