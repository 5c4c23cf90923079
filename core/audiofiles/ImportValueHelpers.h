#pragma once
// What the value setters of the tab-delimited import share: typed cell values as property values,
// and references resolved from a cell's text and set on the row's object. Main thread only.
#include <vector>

#include "base/data/DvVariant.h"
#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;
class PluginInfo;
class PluginProperty;

namespace ImportValueHelpers
{
using DvVariant = DV::ZorrinAuthoringAPI::DvVariant;

// The cell value as a property value of the same kind; UTF-8 and wide text become wide text.
// A GUID or an empty cell gives the empty value.
za::Variant ToVariant(const DvVariant& in_value);
// The value's text: a number or boolean as its decimal text, a GUID in its braced form, empty
// for an empty value.
CStdStr<wchar_t> ToText(const DvVariant& in_value);
CStdStr<wchar_t> ToText(const za::Variant& in_value);

// The registry's description of the object's class; null without a registry or a description.
const PluginInfo* FindClassDescription(const IZObject* in_pObject);

// The object a cell names: a text in braces is a GUID, any other text a project path. Empty when
// nothing in the project answers it.
CSmartPtr<IZObject> ResolveTarget(const CStdStr<wchar_t>& in_text);

// Points the object's reference (no platform) at the target when the reference accepts it.
// Without a target, or when the reference or the object refuses it, appends one message and
// answers false; in_valueText names the value in the message for a missing target.
bool SetResolvedReference(IZObject& io_object, const PluginProperty& in_reference, const ROString& in_name,
                          IZObject* in_pTarget, const CStdStr<wchar_t>& in_valueText,
                          std::vector<CStdStr<wchar_t>>& io_messages);

} // namespace ImportValueHelpers
