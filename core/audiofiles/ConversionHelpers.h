#pragma once
// Conversion settings as they show in converted file names.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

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
} // namespace ConversionHelpers
