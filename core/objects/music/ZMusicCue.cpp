#include "core/objects/music/ZMusicCue.h"

#include "base/data/Variant.h"
#include "base/strings/DisplayText.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/music/IZMusicSegment.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/constants/PropNames.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "MusicCue" in the object definitions.
const std::uint32_t kMusicCueClassId = 0x3B0010u;

PropertyDescriptor CueKey(const ROString& in_name)
{
    return PropertyDescriptor(GUID{}, in_name);
}
} // namespace

ZMusicCue::ZMusicCue(std::uint32_t in_creationFlags) : Base(&kMusicCueClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicCue::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicCue, this->GetCreationFlags()));
}

void ZMusicCue::SetCueType(std::int16_t in_type)
{
    SetValue(CueKey(PropNames::CueType), za::Variant(in_type));
}

void ZMusicCue::SetTime(double in_ms)
{
    SetValue(CueKey(PropNames::TimeMs), za::Variant(in_ms));
}

std::int16_t ZMusicCue::GetCueType() const
{
    za::Variant value;
    if (!GetValue(CueKey(PropNames::CueType), value) || !za::VariantChangeType(value, za::VT_I2))
        return 0;
    return value.m_value.i2;
}

double ZMusicCue::GetTime() const
{
    za::Variant value;
    if (!GetValue(CueKey(PropNames::TimeMs), value) || !za::VariantChangeType(value, za::VT_R8))
        return 0.0;
    return value.m_value.r8;
}

bool ZMusicCue::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    if (!Base::SetValue(in_desc, in_value))
        return false;
    if (m_pSegment && in_desc.name == PropNames::TimeMs)
        MusicNotify::FireCueChanged(MusicNotify::rosCueTimeChanged, CSmartPtr<IZObject>(this), GetOwner());
    return true;
}

void ZMusicCue::SetName(const CStdStr<wchar_t>& in_name)
{
    const CSmartPtr<IZObject> hold(this);
    if (!(in_name == GetName()))
    {
        Base::SetName(in_name);
        if (GetShortIdMode() >= IZObject::ShortId_NameInType)
            UpdateShortId(false);
    }
    if (m_pSegment)
        MusicNotify::FireCueChanged(MusicNotify::rosCueNameChanged, CSmartPtr<IZObject>(this), GetOwner());
}

bool ZMusicCue::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (m_pSegment)
        m_pSegment->RemoveCue(this);
    return Base::Delete();
}

void ZMusicCue::OnLoaded()
{
    Base::OnLoaded();
    if (!GetName().empty())
        return;
    const std::int16_t type = GetCueType();
    if (type == IZMusicCue::CueType_Entry)
        SetName(StringHelp::Localize(L"Entry Cue"));
    else if (type == IZMusicCue::CueType_Exit)
        SetName(StringHelp::Localize(L"Exit Cue"));
}

IZObject* ZMusicCue::GetOwner() const
{
    return m_pSegment;
}

CStdStr<wchar_t> ZMusicCue::GetNameQualifier() const
{
    if (static_cast<std::uint16_t>(GetCueType()) >= static_cast<std::uint16_t>(IZMusicCue::CueType_Custom))
        return L"Custom Cue";
    return CStdStr<wchar_t>();
}
