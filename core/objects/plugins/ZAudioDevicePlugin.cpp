#include "core/objects/plugins/ZAudioDevicePlugin.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The type's own class id: the object type's properties until the plug-in's class is set.
const std::uint32_t& AudioDeviceTypeClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_AudioDevice)->ClassId();
    return s_classId;
}
} // namespace

ZAudioDevicePlugin::ZAudioDevicePlugin(std::uint32_t in_creationFlags)
    : Base(&AudioDeviceTypeClassId(), in_creationFlags)
{
}

bool ZAudioDevicePlugin::IsDefaultAudioDevice(const IZObject* in_pObject)
{
    return in_pObject && in_pObject->GetType() == ZObjectType_AudioDevice && in_pObject->GetName() == L"System";
}

IZObject::ShortIdMode ZAudioDevicePlugin::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(GetType(), GetCreationFlags()));
}

bool ZAudioDevicePlugin::CanRename() const
{
    return (GetCreationFlags() & IZObject::Creation_Embedded) == 0 && !IsDefaultAudioDevice(this);
}

bool ZAudioDevicePlugin::CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName)
{
    if (!TakePluginOnLoad(in_classId, in_pluginName, false, "AudioDevicePluginNotInstalled"))
        return false;
    AnnounceCreated(*this);
    return true;
}

const ROString* ZAudioDevicePlugin::GetCreatedEventName() const
{
    static const ROString s_name("AudioDevicePluginCreated");
    return &s_name;
}
