#include "core/editing/music/MusicTransitionUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objects/music/IZMusicFade.h"
#include "core/objects/music/IZMusicPlaylistItem.h"

namespace
{
GUID TransitionUndoGuidOf(const IZObject* in_pObject)
{
    return in_pObject ? in_pObject->GetGuid() : GUID{};
}
} // namespace

MusicTransitionUndo_JumpToPlaylistItem::MusicTransitionUndo_JumpToPlaylistItem(const IZMusicTransition* in_pTransition,
                                                                               const GUID& in_previous)
    : SimpleAttributeUndo<IZMusicTransition, GUID>(in_pTransition, in_previous)
{
    m_name = StringHelp::Localize(L"Set Jump To Playlist Item");
}

bool MusicTransitionUndo_JumpToPlaylistItem::Swap()
{
    const CSmartPtr<IZMusicTransition> transition = GetObjectW();
    if (!transition)
        return false;
    const GUID current = TransitionUndoGuidOf(transition->GetJumpToPlaylistItem().Get());
    transition->SetJumpToPlaylistItem(m_otherValue, CStdStr<wchar_t>());
    m_otherValue = current;
    return true;
}

MusicTransitionUndo_SetTransitionObject::MusicTransitionUndo_SetTransitionObject(
    const IZMusicTransition* in_pTransition, const GUID& in_previous, const GUID& in_previousWorkUnit,
    const CStdStr<wchar_t>& in_previousName)
    : SimpleAttributeUndo<IZMusicTransition, GUID>(in_pTransition, in_previous), m_workUnit(in_previousWorkUnit),
      m_targetName(in_previousName)
{
    m_name = StringHelp::Localize(L"Set Transition Object");
}

bool MusicTransitionUndo_SetTransitionObject::Swap()
{
    const CSmartPtr<IZMusicTransition> transition = GetObjectW();
    if (!transition)
        return false;
    const CSmartPtr<IObjectReference> ref = transition->GetTransitionObjectReference();
    const GUID current = ref ? ref->GetTargetGuid() : GUID{};
    transition->SetTransitionObject(m_otherValue, m_targetName, m_workUnit);
    m_otherValue = current;
    return true;
}

MusicTransitionUndo_SetFade::MusicTransitionUndo_SetFade(const IZMusicTransition* in_pTransition,
                                                         const GUID& in_previous, std::int32_t in_fadeType)
    : SimpleAttributeUndo<IZMusicTransition, GUID>(in_pTransition, in_previous), m_fadeType(in_fadeType)
{
    m_name = StringHelp::Localize(L"Set Fade");
}

bool MusicTransitionUndo_SetFade::Swap()
{
    const CSmartPtr<IZMusicTransition> transition = GetObjectW();
    if (!transition || !IZMusicTransition::IsFadeSlot(m_fadeType))
        return false;
    const GUID current = TransitionUndoGuidOf(transition->GetFade(m_fadeType, false).Get());
    const CSmartPtr<IZMusicFade> kept = FindUndoObject<IZMusicFade>(m_otherValue);
    transition->SetFade(m_fadeType, kept.Get());
    m_otherValue = current;
    return true;
}
