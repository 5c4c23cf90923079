#include "core/objectmodel/MixinLoadLog.h"

#include "base/strings/DisplayText.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"

namespace
{
using SubItems = IProjectLoadLogger::SubItems;
using namespace ProjectLoadLogSubItems;
using namespace LoadLogEntries;

SubItem ObjectOf(IZObject* in_pObject)
{
    return Item<ZObjectLogSubItem>(in_pObject, true);
}
} // namespace

void MixinLoadLog::LogDuplicateRTPC(IZObject* in_pObject, const ROString& in_property)
{
    if (Logger())
        Add("DuplicateRTPC", {TypeOf(in_pObject), ObjectOf(in_pObject), NameText(in_property)});
}

void MixinLoadLog::LogRTPCCurveInvalidScaling(IZObject* in_pObject, const ROString& in_property)
{
    if (Logger())
        Add("RTPCCurveInvalidScaling", {TypeOf(in_pObject), ObjectOf(in_pObject), NameText(in_property)});
}

void MixinLoadLog::LogDuplicateModifier(IZObject* in_pObject, const PropertyDescriptor& in_desc)
{
    if (!Logger())
        return;
    if (in_desc.platform == GUID{})
        Add("DuplicateModifier", {TypeOf(in_pObject), ObjectOf(in_pObject), NameText(in_desc.name)});
    else
        Add("DuplicateModifierPlatformSpecific", {TypeOf(in_pObject), ObjectOf(in_pObject), NameText(in_desc.name),
                                                  Item<PlatformLogSubItem>(in_desc.platform)});
}

void MixinLoadLog::LogDuplicateCustomStateInfo(IZObject* in_pObject, const CStdStr<wchar_t>& in_stateName)
{
    if (Logger())
        Add("DuplicateCustomStateInfo", {TypeOf(in_pObject), ObjectOf(in_pObject), Text(in_stateName)});
}

void MixinLoadLog::LogInvalidStateProperty(IZObject* in_pObject, const ROString& in_property)
{
    if (Logger())
        Add("InvalidStateProperty",
            {Text(in_pObject ? in_pObject->GetName() : CStdStr<wchar_t>()), NameText(in_property)});
}

void MixinLoadLog::LogMissingStateGroup(IZObject* in_pObject, const CStdStr<wchar_t>& in_groupName)
{
    if (Logger())
        Add("MissingStateGroup", {TypeOf(in_pObject), ObjectOf(in_pObject), Text(in_groupName)});
}

void MixinLoadLog::LogStateInfoForMissingState(IZObject* in_pObject, const CStdStr<wchar_t>& in_stateName)
{
    if (Logger())
        Add("StateInfoForMissingState", {TypeOf(in_pObject), ObjectOf(in_pObject), Text(in_stateName)});
}

void MixinLoadLog::LogOutputBusNotFound(IZObject* in_pObject, const GUID& in_platform)
{
    if (Logger())
        Add("OutputBusNotFound", {TypeOf(in_pObject), ObjectOf(in_pObject),
                                  Text(StringHelp::Localize(L"(Not Specified)")),
                                  Item<PlatformLogSubItem>(in_platform)});
}

void MixinLoadLog::LogObjectRepaired(const char* in_szId, IZObject* in_pObject)
{
    if (Logger())
        Add(in_szId, {TypeOf(in_pObject), ObjectOf(in_pObject)});
}

void MixinLoadLog::LogInvalidArgumentUsed(IZObject* in_pObject, const CStdStr<wchar_t>& in_groupName)
{
    if (Logger())
        Add("InvalidArgumentUsed", {TypeOf(in_pObject), ObjectOf(in_pObject), Text(in_groupName)});
}

void MixinLoadLog::LogNonExistingDuckedBus(IZObject* in_pBus, const CStdStr<wchar_t>& in_duckedName)
{
    if (Logger())
        Add("NonExistingDuckedBus", {ObjectOf(in_pBus), Text(in_duckedName)});
}

void MixinLoadLog::LogAudioDeviceNotFound(IZObject* in_pBus, const CStdStr<wchar_t>& in_deviceName)
{
    if (Logger())
        Add("AudioDeviceNotFound", {ObjectOf(in_pBus), Text(in_deviceName)});
}
