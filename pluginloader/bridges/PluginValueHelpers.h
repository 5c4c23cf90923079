#pragma once
// The value conversions every bridge uses: the core's za::Variant against the
// old interface's VARIANT and the container interface's DvVariant.
#include "base/data/DvVariant.h"
#include "base/data/Variant.h"
#include "pluginloader/bridges/OldPluginPlatform.h"

namespace PluginValueHelpers
{
// The core's value as an old plug-in reads it: numbers keep their code and
// bits (an 8-bit signed value becomes a sign-extended 32-bit one), a boolean
// becomes -1 or 0, text a newly allocated string; other codes give an empty
// value. The output is overwritten, not released. False, with an empty value,
// only when no memory is left for the text.
bool ToVariant(const za::Variant& in_value, DV::VARIANT& out_value);
// An old plug-in's value as the core stores it; unknown codes give empty.
za::Variant FromVariant(const DV::VARIANT& in_value);

// The core's value as a container plug-in reads it; text becomes UTF-8 (an
// unpaired surrogate becomes U+FFFD); other codes give kind 0. What the
// output owned before is released first.
void ToDvVariant(const za::Variant& in_value, DV::ZorrinAuthoringAPI::DvVariant& out_value);
// A container plug-in's value as the core stores it; a GUID, an empty value
// and unknown kinds give an empty value.
za::Variant FromDvVariant(const DV::ZorrinAuthoringAPI::DvVariant& in_value);
} // namespace PluginValueHelpers
