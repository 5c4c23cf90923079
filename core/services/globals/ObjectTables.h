#pragma once
// Small tables about objects: the actions that can be bound to objects, the properties states
// change by default, the property groups that override switches govern, and the effect slot
// property names. Read-only after they are built.
#include <utility>
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"

namespace ObjectActionTable
{
// Every action id, in table order.
const std::vector<ROString>& GetActions();
// The display name of an action id; false (out untouched) for an id not in the table.
bool GetDisplayName(const ROString& in_id, CStdStr<wchar_t>& out_name);
} // namespace ObjectActionTable

namespace StateDefaultProperties
{
// The properties states change by default on objects of the type; empty for types without any.
const std::vector<ROString>& Get(ZObjectType in_type);
} // namespace StateDefaultProperties

namespace OverrideGroups
{
// The override switch properties with the properties each governs, in table order.
const std::vector<std::pair<ROString, std::vector<ROString>>>& Get();
// The properties the switch governs on an object of the type (music tracks have no clock
// settings group); empty for a name that is not an override switch.
std::vector<ROString> GetGoverned(const ROString& in_switch, ZObjectType in_type);
} // namespace OverrideGroups

namespace EffectSlots
{
constexpr int k_slotCount = 4;
// The slot properties by slot index 0 to 3.
extern const ROString Effect[k_slotCount];
extern const ROString BypassEffect[k_slotCount];
extern const ROString RenderEffect[k_slotCount];
} // namespace EffectSlots
