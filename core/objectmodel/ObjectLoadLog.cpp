#include "core/objectmodel/ObjectLoadLog.h"

#include "base/strings/Utf8.h"
#include "core/objectmodel/IObjectReference.h"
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

CSmartPtr<IProjectLoadLogger::ILogSubItem> ValueText(const za::Variant& in_value)
{
    za::Variant text(in_value);
    if (!za::VariantChangeType(text, za::VT_BSTR))
        return Text(CStdStr<wchar_t>());
    return Text(CStdStr<wchar_t>(text.Text()));
}

} // namespace

bool ObjectLoadLog::IsLogging()
{
    IProjectLoadLogger* pLogger = Logger();
    return pLogger && pLogger->IsLogging();
}

void ObjectLoadLog::LogObjectIDConflict(IZObject* in_pObject, IZObject* in_pOther)
{
    if (!Logger())
        return;
    Add("ObjectIDConflict", {TypeOf(in_pObject), Item<ZObjectLogSubItem>(in_pObject, true), TypeOf(in_pOther),
                             Item<ZObjectLogSubItem>(in_pOther, false)});
}

void ObjectLoadLog::LogShortIDConflict(IZObject* in_pObject)
{
    if (!Logger())
        return;
    Add("ShortIDConflict", {TypeOf(in_pObject), Item<ZObjectLogSubItem>(in_pObject, true)});
}

void ObjectLoadLog::LogInvalidChildType(IZObject* in_pParent, IZObject* in_pChild)
{
    if (!Logger())
        return;
    Add("InvalidChildType", {TypeOf(in_pParent), Item<ZObjectLogSubItem>(in_pParent, true), TypeOf(in_pChild),
                             Text(in_pChild ? in_pChild->GetName() : CStdStr<wchar_t>())});
}

void ObjectLoadLog::LogDuplicatePropertyValue(IZObject* in_pObject, const PropertyDescriptor& in_desc,
                                              const za::Variant& in_value)
{
    if (!Logger())
        return;
    SubItems items{TypeOf(in_pObject), Item<ZObjectLogSubItem>(in_pObject, true), NameText(in_desc.name),
                   ValueText(in_value)};
    if (in_desc.platform == GUID{})
    {
        Add("DuplicatePropertyValue", items);
        return;
    }
    items.push_back(Item<PlatformLogSubItem>(in_desc.platform));
    Add("DuplicatePropertyValuePlatformSpecific", items);
}

void ObjectLoadLog::LogPlatformSpecifiedForNonPlatformSpecific(IZObject* in_pObject, const PropertyDescriptor& in_desc,
                                                               const za::Variant& in_value)
{
    if (!Logger())
        return;
    Add("PlatformSpecifiedForNonPlatformSpecific", {TypeOf(in_pObject), Item<ZObjectLogSubItem>(in_pObject, true),
                                                    NameText(in_desc.name), ValueText(in_value)});
}

void ObjectLoadLog::LogReferenceNotFound(IZObject* in_pObject, IObjectReference* in_pRef)
{
    if (!Logger() || !in_pRef)
        return;
    Add("ReferenceNotFound", {Item<ZObjectLogSubItem>(in_pObject, true), TypeOf(in_pObject),
                              NameText(in_pRef->GetPropertyName()),
                              Item<PlatformLogSubItem>(in_pRef->GetPlatformGuid()),
                              Text(in_pRef->GetTargetName())});
}

void ObjectLoadLog::LogInvalidReference(IZObject* in_pObject, const PropertyDescriptor& in_key,
                                        IObjectReference* in_pRef)
{
    if (!IsLogging() || !in_pRef)
        return;
    Add("InvalidReference", {Item<ZObjectLogSubItem>(in_pObject, true), TypeOf(in_pObject), NameText(in_key.name),
                             Item<PlatformLogSubItem>(in_key.platform), Text(in_pRef->GetTargetName())});
}

void ObjectLoadLog::LogNameConflict(IZObject* in_pObject, const CStdStr<wchar_t>& in_formerName)
{
    if (!Logger())
        return;
    Add("NameConflict", {TypeOf(in_pObject), Item<ZObjectLogSubItem>(in_pObject, true), Text(in_formerName)});
}

void ObjectLoadLog::LogPluginNotFound(IZObject* in_pObject, const CStdStr<wchar_t>& in_pluginName)
{
    if (!Logger())
        return;
    Add("PluginNotFound", {Text(in_pluginName), Item<ZObjectLogSubItem>(in_pObject, false)});
}
