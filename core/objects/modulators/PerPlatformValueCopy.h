#pragma once
// Copying property values platform by platform through the target's own SetValue (its checks,
// undo and notifications), without link states: how modulators and acoustic textures copy.
#include "base/strings/ROString.h"

class IPropertySet;

namespace PerPlatformValueCopy
{
// Reads the source's value for every platform of the project, in list order, and stores it on
// the target under the same key. Stops at the first value the target refuses and does not hold
// (a value it already holds counts as stored) and answers false; true when every store
// succeeded, also without platforms (then nothing is copied). False for a null target.
bool CopyValue(const IPropertySet& in_source, const ROString& in_name, IPropertySet* in_pTarget);
// CopyValue for every property the source lists, in list order; refused values are skipped.
void CopyValues(const IPropertySet& in_source, IPropertySet* in_pTarget);
} // namespace PerPlatformValueCopy
