#pragma once
// The music playlist container (object type 30): plays its music children in the order of its
// playlist, with transitions between them and stingers.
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

    ZObjectType GetType() const override { return ZObjectType_MusicPlaylistContainer; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicPlaylistContainer"; }
    bool UsesTransitions() const override { return true; }
    CSmartPtr<IZObject> GetPlaylistRoot() const override { return m_pPlaylistRoot; }

private:
    // Set by the playlist's own operations; none until then.
    CSmartPtr<IZObject> m_pPlaylistRoot;
};
