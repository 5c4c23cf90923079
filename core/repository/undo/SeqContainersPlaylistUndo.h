#pragma once
// The playlist of a random/sequence container, over the container interface T that
// instantiates it: T has GetPlaylistIDs(std::vector<GUID>&) (appends) and
// SetPlaylistIDs(const std::vector<GUID>&) (bool: false when refused).
#include <vector>

#include "core/repository/undo/TypedObjectUndo.h"

template <class T>
class SeqContainersPlaylistUndo : public SimpleAttributeUndo<T, std::vector<GUID>>
{
public:
    // Named "Change Playlist of <container name>".
    SeqContainersPlaylistUndo(const T* in_pContainer, const std::vector<GUID>& in_previousPlaylist)
        : SimpleAttributeUndo<T, std::vector<GUID>>(in_pContainer, in_previousPlaylist)
    {
        this->m_name.Format(L"Change Playlist of %s", in_pContainer ? in_pContainer->GetName().c_str() : L"");
    }

    // False, keeping its list, when the container is gone or refuses the list.
    bool Swap() override
    {
        CSmartPtr<T> container = this->GetObjectW();
        if (!container)
            return false;
        std::vector<GUID> current;
        container->GetPlaylistIDs(current);
        if (!UndoSetterSucceeded([&] { return container->SetPlaylistIDs(this->m_otherValue); }))
            return false;
        this->m_otherValue = std::move(current);
        return true;
    }
};
