#pragma once
// The interface of the class ZMusicTransition: a rule of a music node's transition tree (or a
// folder of rules), with its jump-to playlist item, its transition segment and its four fades.
#include <cstdint>

#include "core/objectmodel/IZObject.h"
#include "core/objects/music/IZMusicPlaylistItem.h"

class IZMusicTransition : public IZObject
{
public:
    // The four fade slots; a fade never put in a slot holds FadeType_None.
    enum FadeType : std::int32_t
    {
        FadeType_SourceFadeOut = 0,
        FadeType_DestinationFadeIn = 1,
        FadeType_TransitionFadeIn = 2,
        FadeType_TransitionFadeOut = 3,
        FadeType_None = 5,
    };
    static constexpr std::int32_t kFadeSlotCount = 4;
    static bool IsFadeSlot(std::int32_t in_type) { return in_type >= 0 && in_type < kFadeSlotCount; }

    // The current GUID again changes nothing (even with another name); the null GUID clears it.
    virtual void SetJumpToPlaylistItem(const GUID& in_item, const CStdStr<wchar_t>& in_name) = 0;
    // The same rule for the transition segment.
    virtual void SetTransitionObject(const GUID& in_segment, const CStdStr<wchar_t>& in_name,
                                     const GUID& in_workUnit) = 0;
    // The bound playlist item; null when unset or unresolved.
    virtual CSmartPtr<IZMusicPlaylistItem> GetJumpToPlaylistItem() const = 0;
    // The transition-segment reference, bound or not; null when unset.
    virtual CSmartPtr<IObjectReference> GetTransitionObjectReference() const = 0;
    // The node whose tree holds this transition (the owner of the tree's top); null when none.
    virtual CSmartPtr<IZObject> GetTransitionRootOwner() const = 0;
    // Puts the fade (null or a non-fade empties the slot) in the slot; a type outside the four
    // slots is refused.
    virtual void SetFade(std::int32_t in_type, IZObject* in_pFade) = 0;
    // A new fade named after the slot in an empty slot; nothing for a filled slot or a type
    // outside the four slots.
    virtual void CreateFade(std::int32_t in_type) = 0;
    // The slot's fade; for an empty slot with the fallback, the open project's default fade;
    // null otherwise and for a type outside the four slots.
    virtual CSmartPtr<IZObject> GetFade(std::int32_t in_type, bool in_bFallback) const = 0;
};
