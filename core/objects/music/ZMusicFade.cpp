#include "core/objects/music/ZMusicFade.h"

#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/music/IZMusicTransition.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "MusicFade" in the object definitions.
const std::uint32_t kMusicFadeClassId = 0x270010u;
} // namespace

ZMusicFade::ZMusicFade(std::uint32_t in_creationFlags) : Base(&kMusicFadeClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicFade::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicFade, this->GetCreationFlags()));
}

bool ZMusicFade::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::SetValue(in_desc, in_value);
    if (bResult && GetOwner())
        MusicNotify::FireInteractiveMusic(MusicNotify::rosTransitionPropertyChanged, GetOwner());
    return bResult;
}

bool ZMusicFade::Delete()
{
    const CSmartPtr<IZObject> hold(this);
    if (auto* pTransition = dynamic_cast<IZMusicTransition*>(GetOwner());
        pTransition && m_transitionFadeType != IZMusicTransition::FadeType_None)
        pTransition->SetFade(m_transitionFadeType, nullptr);
    return Base::Delete();
}

CStdStr<wchar_t> ZMusicFade::GetNameQualifier() const
{
    const auto* pTransition = dynamic_cast<const IZMusicTransition*>(GetOwner());
    if (!pTransition)
        return {};
    // Ordinary transitions have no owner of their own: the node is the owner of the tree.
    const CSmartPtr<IZObject> node = pTransition->GetTransitionRootOwner();
    CStdStr<wchar_t> text = node ? node->GetName() : CStdStr<wchar_t>();
    text += L"[" + pTransition->GetNameQualifier() + L"]";
    return text;
}
