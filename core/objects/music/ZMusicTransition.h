#pragma once
// A music transition (object type 38): how the music of a transition-aware node moves from a
// source to a destination (contexts, fades, a transition segment, the playlist item to jump to);
// a folder of transitions when "IsFolder" is set. Only the root of a node's tree has an owner,
// the node. The transition keeps its references sound: a context whose object is deleted or
// leaves the node goes back to "Any", and the check after loading discards a transition whose
// context is not a descendant of the node.
#include <cstdint>
#include <set>

#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objects/music/IZMusicSegment.h"
#include "core/objects/music/IZMusicTransition.h"

class ZMusicTransition final : public ZObjectBase<IZMusicTransition, 1>
{
    using Base = ZObjectBase<IZMusicTransition, 1>;

public:
    explicit ZMusicTransition(std::uint32_t in_creationFlags);
    // Held fades lose their owner.
    ~ZMusicTransition() override;

    ZObjectType GetType() const override { return ZObjectType_MusicTransition; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicTransition"; }

    void SetJumpToPlaylistItem(const GUID& in_item, const CStdStr<wchar_t>& in_name) override;
    void SetTransitionObject(const GUID& in_segment, const CStdStr<wchar_t>& in_name,
                             const GUID& in_workUnit) override;
    CSmartPtr<IZMusicPlaylistItem> GetJumpToPlaylistItem() const override;
    CSmartPtr<IObjectReference> GetTransitionObjectReference() const override;
    CSmartPtr<IZObject> GetTransitionRootOwner() const override;
    void SetFade(std::int32_t in_type, IZObject* in_pFade) override;
    void CreateFade(std::int32_t in_type) override;
    CSmartPtr<IZObject> GetFade(std::int32_t in_type, bool in_bFallback) const override;

    // Outside loading, a change is announced ("TransitionPropertyChanged", and
    // "TransitionContextChanged" for a context type).
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // In one step: the transition segment, the fades, the node's hold on a root, the
    // descendants, then the transition itself.
    bool Delete() override;
    // Only a tree's root is given an owner. Getting one aligns the jump-to item with the
    // destination; losing one sets the tree's contexts back to "Any" (both recorded, and
    // neither while undo or redo replays).
    void SetOwner(IZObject* in_pOwner) override;
    // Fades, jump-to item and transition segment are copied even by a shallow copy.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // "Transition : <source kind>,<destination kind>" for the current platform.
    CStdStr<wchar_t> GetNameQualifier() const override;
    // The parent, else the owner (the root is listed under its node).
    IZObject* GetNamingOwner() const override;

    void ValidateReference(IObjectReference* in_pRef, std::set<IZObject*>& io_toDelete) override;
    void OnReferenceResolved(IObjectReference* in_pRef) override;
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;
    // A context object that left the node goes back to "Any".
    void OnReferenceTargetAttached(IObjectReference* in_pRef) override;
    bool IsReferenceInEffect(IObjectReference* in_pRef) override;
    // A new destination starts without a jump-to item.
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_newTarget) override;

private:
    // 0 for the source context, 1 for the destination, -1 for any other record.
    int ContextOf(const IObjectReference* in_pRef) const;
    void ResetContext(int in_context);
    // Every context of this transition and its descendants back to "Any".
    void ResetContexts();
    void ResetOwnContexts();

    CSmartPtr<ObjectReference<IZMusicPlaylistItem>> m_pJumpToPlaylistItem;
    CSmartPtr<ObjectReference<IZMusicSegment>> m_pTransitionObject;
    CSmartPtr<IZObject> m_fades[kFadeSlotCount];
    bool m_bDeleting = false;
};
