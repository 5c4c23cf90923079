#pragma once
// The algorithms of the conversion layer, compiled once. ZConversionAware forwards to them with
// the object itself; the settings live in the object's "Conversion" reference and its
// "OverrideConversion" flag.
#include "base/data/FunctionRef.h"
#include "core/objectmodel/IZObject.h"

namespace ConversionAwareCore
{
// SetValue of the conversion layer, as one value change; in_setBelow stores the value. A
// changed "OverrideConversion" is announced and invalidates the object's media ids. The caller
// holds io_self for the call.
bool SetValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
              FunctionRef<bool()> in_setBelow);
// The target of the shared "Conversion" reference; null when there is none.
void GetConversion(const IZObject& in_self, CSmartPtr<IZObject>& out_conversion);
void SetConversion(IZObject& io_self, const GUID& in_conversion, const CStdStr<wchar_t>& in_name);
// "ConversionUsageChanged" with the new settings and invalidated media ids; nothing while
// loading or with notifications off.
void OnReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_new);
// The conversion of the user project settings when they override it on the current platform,
// else the project's default conversion; false (nothing changed) when neither resolves.
bool ApplyDefaultConversion(IZObject& io_self);
// Whether the record is a conversion reference.
bool IsConversionReference(const IObjectReference* in_pRef);
// A conversion reference whose settings went away: its key (shared or platform) takes the
// default conversion, or is cleared when there is none. False for other references.
bool ResetDeletedConversion(IZObject& io_self, IObjectReference* in_pRef);
void CopyOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther);
// The target's "Conversion" references become copies of this object's.
void CopyProperties(IZObject& io_self, IZObject* in_pTarget);
bool IsReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled);
} // namespace ConversionAwareCore
