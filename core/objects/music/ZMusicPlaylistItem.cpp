#include "core/objects/music/ZMusicPlaylistItem.h"

#include <vector>

#include "base/data/Variant.h"
#include "core/editing/music/MusicPlaylistUndo.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/music/IZMusicRndSeqContainer.h"
#include "core/objects/music/MusicPlaylistHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "MusicPlaylistItem" in the object definitions.
const std::uint32_t kMusicPlaylistItemClassId = 0x240010u;
} // namespace

ZMusicPlaylistItem::ZMusicPlaylistItem(std::uint32_t in_creationFlags) : Base(&kMusicPlaylistItemClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicPlaylistItem::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicPlaylistItem, this->GetCreationFlags()));
}

void ZMusicPlaylistItem::SetSegment(const GUID& in_segment, const CStdStr<wchar_t>&)
{
    const GUID previous = m_pSegment ? m_pSegment->GetGuid() : GUID{};
    if (in_segment == previous)
        return;
    CSmartPtr<IZMusicSegment> segment;
    if (in_segment != GUID{})
    {
        IDataManager* pRepository = IDataManager::Get();
        CSmartPtr<IZObject> object;
        if (pRepository)
            object.Attach(pRepository->GetObject(in_segment));
        segment = CSmartPtr<IZMusicSegment>(dynamic_cast<IZMusicSegment*>(object.Get()));
        // An unknown GUID must not pass for a change: the item keeps what it plays.
        if (!segment)
            return;
    }
    const CSmartPtr<IZObject> hold(this);
    m_pSegment = segment;
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new MusicPlaylistItemUndo_SetSegment(this, previous));
}

std::int32_t ZMusicPlaylistItem::GetPlaylistItemType() const
{
    static const ROString s_type("PlaylistItemType");
    za::Variant value;
    if (!GetValue(PropertyDescriptor(GUID{}, s_type), value) || !za::VariantChangeType(value, za::VT_I4))
        return 0;
    return static_cast<std::int16_t>(value.m_value.i4 & 0xFFFF);
}

IZObject* ZMusicPlaylistItem::GetOwnerContainer() const
{
    // Upwards through the groups to the root, whose owner is the container.
    for (const IZObject* pItem = this; pItem; pItem = pItem->GetParent())
        if (IZObject* pOwner = pItem->GetOwner())
            return pOwner;
    return nullptr;
}

bool ZMusicPlaylistItem::HasBrokenSegmentReference() const
{
    if (GetPlaylistItemType() != 1)
        return false;
    return !m_pSegment || m_pSegment->GetParent() != GetOwnerContainer();
}

bool ZMusicPlaylistItem::ValidateOwnSegmentReference()
{
    const std::int32_t kind = GetPlaylistItemType();
    if (kind == 0)
    {
        m_pSegment.Reset();
        return true;
    }
    // The root is the container's to repair: deleting it would leave the container without one.
    if (kind != 1 || GetOwner() || !HasBrokenSegmentReference())
        return false;
    IZObject* pContainer = GetOwnerContainer();
    if (!m_pSegment)
        LoadLogEntries::Add("MusicPlaylistItemSegmentReferenceMissing",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(pContainer, true)});
    else
        LoadLogEntries::Add("MusicPlaylistItemNonChildReference",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(pContainer, true),
                             LoadLogEntries::Text(m_pSegment->GetName())});
    Delete();
    return false;
}

void ZMusicPlaylistItem::ValidateSegmentReferences()
{
    // An explicit stack: the tree comes from documents and its depth has no limit.
    std::vector<CSmartPtr<IZObject>> pending{CSmartPtr<IZObject>(this)};
    while (!pending.empty())
    {
        const CSmartPtr<IZObject> object = pending.back();
        pending.pop_back();
        auto* pItem = dynamic_cast<ZMusicPlaylistItem*>(object.Get());
        if (!pItem || !pItem->ValidateOwnSegmentReference())
            continue;
        const std::vector<IZObject*>& children = pItem->GetChildList();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(*it);
    }
}

void ZMusicPlaylistItem::FirePlaylistChanged()
{
    if (IZObject* pContainer = GetOwnerContainer())
        MusicNotify::FireInteractiveMusic(MusicNotify::rosPlaylistChanged, pContainer);
}

bool ZMusicPlaylistItem::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    if (!Base::SetValue(in_desc, in_value))
        return false;
    FirePlaylistChanged();
    return true;
}

void ZMusicPlaylistItem::FirePropertyChanged(const PropertyDescriptor& in_desc, const za::Variant& in_old,
                                             const za::Variant& in_new, std::int32_t in_reason)
{
    const CSmartPtr<IZObject> hold(this);
    if (in_desc.platform == GUID{})
        FirePlaylistChanged();
    Base::FirePropertyChanged(in_desc, in_old, in_new, in_reason);
}

bool ZMusicPlaylistItem::AddChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::AddChild(in_pChild);
    FirePlaylistChanged();
    return bResult;
}

bool ZMusicPlaylistItem::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::RemoveChild(in_pChild);
    FirePlaylistChanged();
    return bResult;
}

void ZMusicPlaylistItem::SetChildren(const std::vector<IZObject*>& in_children, bool in_bNotify)
{
    const CSmartPtr<IZObject> hold(this);
    Base::SetChildren(in_children, in_bNotify);
    FirePlaylistChanged();
}

void ZMusicPlaylistItem::MoveChild(int in_from, int in_to, bool in_bNotify)
{
    const CSmartPtr<IZObject> hold(this);
    Base::MoveChild(in_from, in_to, in_bNotify);
    FirePlaylistChanged();
}

bool ZMusicPlaylistItem::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (auto* pContainer = dynamic_cast<IZMusicRndSeqContainer*>(GetOwner()))
        pContainer->SetPlaylistRoot(nullptr);
    return Base::Delete();
}

bool ZMusicPlaylistItem::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    const CSmartPtr<IZObject> hold(this);
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    if (auto* pTarget = dynamic_cast<ZMusicPlaylistItem*>(in_pTarget); pTarget && m_pSegment)
        pTarget->SetSegment(m_pSegment->GetGuid(), m_pSegment->GetName());
    return true;
}

CStdStr<wchar_t> ZMusicPlaylistItem::GetNameQualifier() const
{
    return MusicHelpers::GetPlaylistItemName(this);
}

IZObject* ZMusicPlaylistItem::GetNamingOwner() const
{
    if (IZObject* pContainer = GetOwnerContainer())
        return pContainer;
    return Base::GetNamingOwner();
}
