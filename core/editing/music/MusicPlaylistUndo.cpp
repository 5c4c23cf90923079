#include "core/editing/music/MusicPlaylistUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objects/music/IZMusicSegment.h"
#include "core/repository/IDataManager.h"

namespace
{
GUID PlaylistUndoGuidOf(const IZObject* in_pObject)
{
    return in_pObject ? in_pObject->GetGuid() : GUID{};
}
} // namespace

MusicPlaylistItemUndo_SetSegment::MusicPlaylistItemUndo_SetSegment(const IZMusicPlaylistItem* in_pItem,
                                                                   const GUID& in_previous)
    : SimpleAttributeUndo<IZMusicPlaylistItem, GUID>(in_pItem, in_previous)
{
    m_name = StringHelp::Localize(L"Set Segment");
}

bool MusicPlaylistItemUndo_SetSegment::Swap()
{
    const CSmartPtr<IZMusicPlaylistItem> item = GetObjectW();
    if (!item)
        return false;
    const GUID current = PlaylistUndoGuidOf(item->GetSegment().Get());
    item->SetSegment(m_otherValue, CStdStr<wchar_t>());
    m_otherValue = current;
    return true;
}

MusicRndSeqContainerUndo_PlaylistItemRoot::MusicRndSeqContainerUndo_PlaylistItemRoot(
    const IZMusicRndSeqContainer* in_pContainer, const GUID& in_previous)
    : SimpleAttributeUndo<IZMusicRndSeqContainer, GUID>(in_pContainer, in_previous)
{
    m_name = StringHelp::Localize(L"Set Playlist Root");
}

bool MusicRndSeqContainerUndo_PlaylistItemRoot::Swap()
{
    const CSmartPtr<IZMusicRndSeqContainer> container = GetObjectW();
    if (!container)
        return false;
    const GUID current = PlaylistUndoGuidOf(container->GetPlaylistRoot().Get());
    CSmartPtr<IZObject> item;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && m_otherValue != GUID{})
        item.Attach(pRepository->GetObject(m_otherValue));
    container->SetPlaylistRoot(item.Get());
    m_otherValue = current;
    return true;
}
