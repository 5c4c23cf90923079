#include "core/objects/music/ZMusicRndSeqContainer.h"

#include <vector>

#include "core/editing/music/MusicPlaylistUndo.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/MusicAwareCore.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/music/MusicPlaylistDuration.h"
#include "core/objects/music/ZMusicPlaylistItem.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/loadlog/LoadLogEntries.h"

namespace
{
// The class of "MusicPlaylistContainer" in the object definitions.
const std::uint32_t kMusicRndSeqContainerClassId = 0x220010u;

// The playlist items below the root, groups opened, segment items' children never visited; the
// root itself is not listed. Depth-first in child order, with an explicit stack since the tree
// comes from documents and may nest deeply.
std::vector<CSmartPtr<IZMusicPlaylistItem>> PlaylistItemsBelow(IZMusicPlaylistItem* in_pRoot)
{
    std::vector<CSmartPtr<IZMusicPlaylistItem>> items;
    std::vector<IZMusicPlaylistItem*> groups;
    if (in_pRoot && in_pRoot->GetPlaylistItemType() == 0)
        groups.push_back(in_pRoot);
    while (!groups.empty())
    {
        IZMusicPlaylistItem* pGroup = groups.back();
        groups.pop_back();
        const std::vector<IZObject*>& children = pGroup->GetChildList();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto* pItem = dynamic_cast<IZMusicPlaylistItem*>(*it))
            {
                items.emplace_back(pItem);
                if (pItem->GetPlaylistItemType() == 0)
                    groups.push_back(pItem);
            }
    }
    return items;
}
} // namespace

ZMusicRndSeqContainer::ZMusicRndSeqContainer(std::uint32_t in_creationFlags) : Base(&kMusicRndSeqContainerClassId, in_creationFlags)
{
}

ZMusicRndSeqContainer::~ZMusicRndSeqContainer()
{
    if (m_pPlaylistRoot)
    {
        m_pPlaylistRoot->SetOwner(nullptr);
        m_pPlaylistRoot.Reset();
    }
}

IZObject::ShortIdMode ZMusicRndSeqContainer::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicPlaylistContainer, this->GetCreationFlags()));
}

void ZMusicRndSeqContainer::SetPlaylistRoot(IZObject* in_pItem)
{
    const CSmartPtr<IZObject> hold(this);
    if (m_pPlaylistRoot)
        m_pPlaylistRoot->SetOwner(nullptr);
    if (IsUndoEnabled())
        MixinUndo::Record(new MusicRndSeqContainerUndo_PlaylistItemRoot(
            this, m_pPlaylistRoot ? m_pPlaylistRoot->GetGuid() : GUID{}));
    m_pPlaylistRoot = CSmartPtr<IZMusicPlaylistItem>(dynamic_cast<IZMusicPlaylistItem*>(in_pItem));
    if (m_pPlaylistRoot)
        m_pPlaylistRoot->SetOwner(this);
}

CSmartPtr<IZObject> ZMusicRndSeqContainer::CreateEmptyRoot() const
{
    CSmartPtr<IZObject> root;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return root;
    // A temporary container leaves no trace in the undo history: neither does its playlist.
    root.Attach(IsTemporary()
                    ? pRepository->CreateObjectNoUndo(ZObjectType_MusicPlaylistItem, GetCreationFlags(), GUID{})
                    : pRepository->CreateObject(ZObjectType_MusicPlaylistItem, GetCreationFlags(), GUID{}, 0));
    return root;
}

void ZMusicRndSeqContainer::InitNewObject()
{
    const CSmartPtr<IZObject> hold(this);
    Base::InitNewObject();
    if (const CSmartPtr<IZObject> root = CreateEmptyRoot())
        SetPlaylistRoot(root.Get());
}

void ZMusicRndSeqContainer::OnLoaded()
{
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZMusicPlaylistItem> root = m_pPlaylistRoot;
    const auto* pRoot = dynamic_cast<const ZMusicPlaylistItem*>(root.Get());
    if (root && !(pRoot && pRoot->HasBrokenSegmentReference()))
        root->ValidateSegmentReferences();
    else
    {
        // No playlist, or a root that plays nothing of this container's: an empty group instead.
        if (const CSmartPtr<IZObject> fresh = CreateEmptyRoot())
            SetPlaylistRoot(fresh.Get());
        if (root)
            root->Delete();
        LoadLogEntries::Add("MusicPlaylistNoRoot",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)});
    }
    Base::OnLoaded();
}

bool ZMusicRndSeqContainer::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (const CSmartPtr<IZMusicPlaylistItem> root = m_pPlaylistRoot)
        root->Delete();
    return Base::Delete();
}

void ZMusicRndSeqContainer::GetDuration(const GUID& in_platform, std::int32_t, std::int32_t& out_kind, float& out_min,
                                        float& out_max)
{
    MusicPlaylistDuration::Measure(m_pPlaylistRoot.Get(), in_platform, out_kind, out_min, out_max);
}

bool ZMusicRndSeqContainer::AddChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    return Base::AddChild(in_pChild);
}

bool ZMusicRndSeqContainer::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    if (const CSmartPtr<IZMusicPlaylistItem> root = m_pPlaylistRoot)
    {
        // The purge is its own undo step, closed before the child's removal opens its own.
        MixinUndo::ScopedGroup purge(IsUndoEnabled(), new ComplexUndoWithLastEventName());
        const auto* pSegment = dynamic_cast<const IZMusicSegment*>(in_pChild);
        for (const CSmartPtr<IZMusicPlaylistItem>& item : PlaylistItemsBelow(root.Get()))
            if (pSegment && !item->IsDeleted() && item->GetPlaylistItemType() != 0 &&
                item->GetSegment().Get() == pSegment)
                item->Delete();
    }
    return Base::RemoveChild(in_pChild);
}

bool ZMusicRndSeqContainer::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZMusicRndSeqContainer*>(in_pTarget);
    if (!pTarget)
        return false;
    const CSmartPtr<IZObject> hold(this);
    // The stinger and transition layers are skipped: the playlist must be copied between the
    // stingers and the transitions, so that copied jumps reach the copied items.
    if (!ZMusicNode<IZMusicRndSeqContainer>::CopyTo(pTarget, in_bWithChildren))
        return false;
    if (!in_bWithChildren)
    {
        if (const CSmartPtr<IZObject> root = pTarget->CreateEmptyRoot())
            pTarget->SetPlaylistRoot(root.Get());
        return true;
    }
    pTarget->DeleteAllStingers();
    MusicAwareCore::AppendStingerCopies(m_stingers, *pTarget);
    IDataManager* pRepository = IDataManager::Get();
    if (m_pPlaylistRoot && pRepository)
    {
        std::vector<GUID> targetChildren;
        pTarget->GetChildGuids(targetChildren);
        CSmartPtr<IZObject> copy;
        copy.Attach(pRepository->CopyObject(m_pPlaylistRoot.Get(), pTarget->GetCreationFlags(), true, GUID{}, 0, 0,
                                            false));
        auto* pCopy = dynamic_cast<IZMusicPlaylistItem*>(copy.Get());
        std::vector<CSmartPtr<IZMusicPlaylistItem>> copied = PlaylistItemsBelow(pCopy);
        if (pCopy)
            copied.emplace_back(pCopy);
        for (const CSmartPtr<IZMusicPlaylistItem>& item : copied)
        {
            const CSmartPtr<IZMusicSegment> segment = item->GetSegment();
            if (item->GetPlaylistItemType() == 0 || !segment)
                continue;
            // A segment that is not one of this container's children stays the copy's target.
            const std::uint32_t index = GetChildIndex(segment.Get());
            if (index < targetChildren.size())
                item->SetSegment(targetChildren[index], CStdStr<wchar_t>());
        }
        if (pCopy)
            pTarget->SetPlaylistRoot(pCopy);
    }
    if (m_pTransitionRoot)
        MusicAwareCore::CopyTransitionTree(*this, m_pTransitionRoot.Get(), *pTarget);
    return true;
}
