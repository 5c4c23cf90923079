#pragma once
// The questions that definitions, restrictions and dependencies ask of the object model and the
// project structure (type names, categories, top work units, references, undo and display
// groups). Each is answered by its owner: the type and top-work-unit tables, the object itself,
// the repository, the undo manager, the property-group service of the registry.
#include <cstdint>
#include <set>
#include <string>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

struct PluginObjectModelQueries
{
    // The object type of an element or API type name; 0 when the name is no type.
    static ZObjectType ObjectTypeOfName(const CStdStr<wchar_t>& in_name);
    // The display name of an object type; empty for a type without one.
    static CStdStr<wchar_t> ObjectTypeName(ZObjectType in_type);
    // The category of an object type; 0 (none) for a type asked of the object itself.
    static std::int32_t CategoryOfType(ZObjectType in_type);
    // Adds the object types of a category (and those that can hold them) to the set.
    static void TypesOfCategory(std::int32_t in_category, std::set<ZObjectType>& io_types);
    // The category whose document section name is exactly the text; 0 when none.
    static std::int32_t CategoryOfDocSection(const CStdStr<wchar_t>& in_section);
    // The top work-unit name of a category; empty when none.
    static CStdStr<wchar_t> TopWorkUnitName(std::int32_t in_category);
    // The reference of the key held by the object (the linked one for a platform without its
    // own): false when it holds none; otherwise the GUID it points to and its target (borrowed,
    // null when the target does not exist).
    static bool Reference(const IZObject* in_pObject, const PropertyDescriptor& in_key, GUID& out_target,
                          IZObject*& out_pTarget);
    // The object itself or the ancestor whose value of the override property applies for the
    // key; borrowed, null when none.
    static IZObject* SourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_key);
    // The registered object of a GUID, borrowed (it stays alive while registered); null when none.
    static IZObject* ObjectOfGuid(const GUID& in_guid);
    // The class id of an object type's class; 0 for a number that is no type.
    static std::uint32_t TypeClassId(ZObjectType in_type);
    // The name a plug-in object (source, effect, device, inner object or conversion plug-in)
    // holds; empty for any other object or none.
    static CStdStr<wchar_t> GetPluginName(const IZObject* in_pObject);
    // Whether the undo manager is undoing, redoing or adding an event; false without one.
    static bool UndoBusy();
    // Records the display group (UTF-8) of a property name with the property group service; a
    // name that has a group keeps it. Nothing happens without the service.
    static void RegisterPropertyGroup(const std::string& in_group, const ROString& in_name);
};
