#pragma once
// A playlist item (object type 33): a group of items or an item that plays one of its container's
// segments, in a playlist container's playlist. The root item is owned by the container; every
// other item is a child of a group. Any change of an item posts "PlaylistChanged" for its
// container.
#include <cstdint>

#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objects/music/IZMusicSegment.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZModifierAware.h"

class ZMusicPlaylistItem final : public ZModifierAware<ZObjectBase<IZMusicPlaylistItem, 1>>
{
    using Base = ZModifierAware<ZObjectBase<IZMusicPlaylistItem, 1>>;

public:
    explicit ZMusicPlaylistItem(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicPlaylistItem; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicPlaylistItem"; }

    void SetSegment(const GUID& in_segment, const CStdStr<wchar_t>& in_name) override;
    CSmartPtr<IZMusicSegment> GetSegment() const override { return m_pSegment; }
    std::int32_t GetPlaylistItemType() const override;
    IZObject* GetOwnerContainer() const override;
    void ValidateSegmentReferences() override;

    // A segment item (kind 1) without a segment or whose segment is not a child of the item's
    // container: what the check after loading discards.
    bool HasBrokenSegmentReference() const;

    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    void FirePropertyChanged(const PropertyDescriptor& in_desc, const za::Variant& in_old, const za::Variant& in_new,
                             std::int32_t in_reason) override;
    // The generic operation, then "PlaylistChanged" whatever its result.
    bool AddChild(IZObject* in_pChild) override;
    bool RemoveChild(IZObject* in_pChild) override;
    void SetChildren(const std::vector<IZObject*>& in_children, bool in_bNotify) override;
    void MoveChild(int in_from, int in_to, bool in_bNotify) override;
    // A root first leaves its container (its own undo event); one undo step in all. The segment
    // is left alone.
    bool Delete() override;
    // The generic copy with modifiers; the copy plays the same segment.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    CStdStr<wchar_t> GetNameQualifier() const override;
    // Names list an item under its container; an item of no container under itself.
    IZObject* GetNamingOwner() const override;

private:
    // "PlaylistChanged" for the container; nothing without one.
    void FirePlaylistChanged();
    // The item's own part of the check after loading; true when its children are to be checked.
    bool ValidateOwnSegmentReference();

    CSmartPtr<IZMusicSegment> m_pSegment;
};
