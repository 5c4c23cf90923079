#pragma once
// Reading property values of one object or of a selection for editors, the automation API and
// the sound engine bridge: typed reads on the current platform, the value common to a
// selection, property descriptions and visibility, the source of an override setting, and a
// few object facts. Nothing throws or shows a message. Main thread only.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/data/Variant.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectSmartPtr.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/services/plugins/PluginDefinitionReaders.h"

class PluginInfo;

namespace ZObjectHelpers
{
// The value of {platform, name} as text (converted when it is of another type); empty when
// nothing was read. The set must not be null.
template <class T> T GetValue(const IPropertySet* in_pSet, const ROString& in_name, const GUID& in_platform);
// The same on the descriptor's platform; the name is stored into the descriptor.
template <class T> T GetValue(const IPropertySet* in_pSet, const ROString& in_name, PropertyDescriptor& io_desc);
template <>
CStdStr<wchar_t> GetValue<CStdStr<wchar_t>>(const IPropertySet* in_pSet, const ROString& in_name,
                                            const GUID& in_platform);
template <>
CStdStr<wchar_t> GetValue<CStdStr<wchar_t>>(const IPropertySet* in_pSet, const ROString& in_name,
                                            PropertyDescriptor& io_desc);

// Reads on the current platform; false when nothing was read (the output is then untouched).
bool GetValue(const IZObject* in_pObject, const ROString& in_name, za::Variant& out_value);
// Whether the lowest byte of the value is set, without conversion.
bool GetBool(const IZObject* in_pObject, const ROString& in_name, bool& out_value);
// The low 32 bits of the value, without conversion.
bool GetINT32(const IZObject* in_pObject, const ROString& in_name, std::int32_t& out_value);

// The value that every object having the property agrees on; true with an empty output for
// mixed values; false when no object has the property or the first one's value cannot be read.
bool GetCommonValue(const ROString& in_name, const GUID& in_platform, const std::vector<ZObjectSmartPtr>& in_objects,
                    za::Variant& out_value);
// The value of the first object that has the property, and its position in the list; false
// when none has it.
bool GetFirstValue(const ROString& in_name, const std::vector<ZObjectSmartPtr>& in_objects, const GUID& in_platform,
                   za::Variant& out_value, std::size_t& out_position);
// The first object whose description of the property is visible, else the first that
// describes it at all; empty when none does.
ZObjectSmartPtr GetFirstObjectWithProperty(const ROString& in_name, const std::vector<ZObjectSmartPtr>& in_objects);
// The value type of the property on GetFirstObjectWithProperty; false when there is none.
bool GetFirstPropertyType(const std::vector<ZObjectSmartPtr>& in_objects, const ROString& in_name,
                          za::VariantType& out_type);
// The display name on the first object that has the property; else the name itself.
CStdStr<wchar_t> DisplayNameForProp(const std::vector<ZObjectSmartPtr>& in_objects, const ROString& in_name);
// False for a null set, a property whose "Show" rules fail on the object, a property without
// flags or with the hidden flag (0x10).
bool IsPropertyVisible(const IPropertySet* in_pSet, const ROString& in_name);
// Visible on at least one object (false for an empty list).
bool IsPropertyVisible(const std::vector<ZObjectSmartPtr>& in_objects, const ROString& in_name);
// Adds the declared properties and references of each object's type and plug-in class; a name
// already in the map keeps its first declaration.
void FillPropertyNamesUnion(const std::vector<ZObjectSmartPtr>& in_objects, PluginPropertyMap& io_properties);
// Adds the declared properties and references of the description whose class id matches,
// ignoring the low 4 bits; nothing when there is none.
void InsertPropertiesInto(std::uint32_t in_classId, PluginPropertyMap& io_properties);
// Appends the registry's description of each object's class; objects without one are skipped.
void GetPluginInfo(const std::vector<IZObject*>& in_objects, std::vector<PluginInfo*>& io_infos);

// The randomizer offsets of the property ("Min" and "Max" of its enabled modifier); false,
// with both 0, when the object has no modifier for it or its values cannot be read.
bool GetModifier(const IZObject* in_pObject, const PropertyDescriptor& in_desc, float& out_min, float& out_max);
// As GetModifier, with the offsets limited so that value + offset stays inside the property's
// declared range.
bool GetClampedModifier(const IZObject* in_pObject, const PropertyDescriptor& in_desc, float in_value, float& out_min,
                        float& out_max);
// Writes the offsets into the property's existing modifier (disabled ones included); false when
// there is none.
bool SetModifier(IZObject* in_pObject, const PropertyDescriptor& in_desc, float in_min, float in_max);

// The object's short id, generated first when it has none; 0 for null.
std::uint32_t GetOrGenerateShortID(IZObject* in_pObject);
// The language of an audio source; 0 for any other object (and null).
std::uint32_t GetLanguage(const IZObject* in_pObject);
// Whether the object takes part on the platform: true without per-platform inclusion, else
// whether it and its ancestors are included. False for null.
bool IsPFActive(const IZObject* in_pObject, const GUID& in_platform, std::uint32_t in_languageId);
// Adds the GUIDs of the direct children active on the current platform and language.
void GetPFActiveChildren(const IZObject* in_pObject, std::set<GUID, GuidLess>& io_children);
} // namespace ZObjectHelpers
