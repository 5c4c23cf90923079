#pragma once
// Conversion settings as they show in converted file names.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;
class IZConversion;

namespace ConversionHelpers
{
// The conversion hash that a converted file's name carries: the 8 hexadecimal digits just before
// its last '.'. 0 when the name is empty, has no '.', has fewer than 8 units before it, or the
// digits do not parse.
std::uint32_t GetConversionHashFromFileName(const CStdStr<wchar_t>& in_fileName);
// The conversion settings that apply to the object on the platform: those of the object that
// the "OverrideConversion" group takes them from. Null (out_object too) when that object names
// none, or none that can tell about conversions.
IZConversion* GetEffectiveConversion(const IZObject* in_pObject, const GUID& in_platform,
                                     CSmartPtr<IZObject>& out_object);
// The conversion settings that apply to the object: those its "OverrideConversion" source names.
// Null when no object (nor ancestor) overrides. When that reference names nothing and in_bFallback
// is set, the nearest ancestor source's settings, else the project's default, else the factory
// default, with a text saying which (written to io_pMessage when given; an answer without
// fallback leaves it as it is). Null without fallback, or when nothing is found. No reference is
// added to the result.
IZConversion* GetEffectiveConversion(const IZObject* in_pObject, CStdStr<wchar_t>* io_pMessage, bool in_bFallback);
// Appends the objects of the type whose conversion settings come from the settings object: below
// every object referencing shared settings, or below the owner of custom ones. An object reached
// by two walks is appended twice. Nothing for null.
void GetObjectsUsingConversion(IZConversion* in_pConversion, ZObjectType in_type, std::vector<IZObject*>& io_objects);
// Appends the object when it is of the type; else, in child order, the objects of the type below
// it that inherit their conversion settings (children that override, and what lies below them,
// are skipped). Nothing for null.
void GetNonOverrideObjectsUnder(IZObject* in_pObject, ZObjectType in_type, std::vector<IZObject*>& io_objects);
} // namespace ConversionHelpers
