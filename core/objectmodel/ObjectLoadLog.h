#pragma once
// The project-load log entries that the object base writes about what it repaired while a
// project loaded. Each goes to the project-load logger of the service registry and is kept
// only while the logger logs; without a logger nothing is written. The repair is made anyway.
#include "base/data/Variant.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;
class IObjectReference;

namespace ObjectLoadLog
{
// Whether a logger exists and logs now.
bool IsLogging();
// "ObjectIDConflict": the object got a new GUID because the other one had it.
void LogObjectIDConflict(IZObject* in_pObject, IZObject* in_pOther);
// "ShortIDConflict": the object got the next free short id.
void LogShortIDConflict(IZObject* in_pObject);
// "InvalidChildType": the parent refused the child.
void LogInvalidChildType(IZObject* in_pParent, IZObject* in_pChild);
// "DuplicatePropertyValue", or its platform form for a descriptor with a platform: the value
// was discarded.
void LogDuplicatePropertyValue(IZObject* in_pObject, const PropertyDescriptor& in_desc, const za::Variant& in_value);
// "PlatformSpecifiedForNonPlatformSpecific": a platform value of an object without them.
void LogPlatformSpecifiedForNonPlatformSpecific(IZObject* in_pObject, const PropertyDescriptor& in_desc,
                                                const za::Variant& in_value);
// "ReferenceNotFound": the reference's target does not exist.
void LogReferenceNotFound(IZObject* in_pObject, IObjectReference* in_pRef);
// "InvalidReference": the object does not accept the target of the reference held under the key.
void LogInvalidReference(IZObject* in_pObject, const PropertyDescriptor& in_key, IObjectReference* in_pRef);
// "NameConflict": the object was renamed from the former name to a valid, unique one.
void LogNameConflict(IZObject* in_pObject, const CStdStr<wchar_t>& in_formerName);
// "PluginNotFound": no plug-in of the object's class is installed; the object stays without one.
void LogPluginNotFound(IZObject* in_pObject, const CStdStr<wchar_t>& in_pluginName);
} // namespace ObjectLoadLog
