#pragma once
// The questions that definitions, restrictions and dependencies ask of the object model and the
// project structure (type names, categories, top work units, undo and display groups). The
// object model, the repository and the project install their answers when the library starts;
// until an answer is installed the neutral result stated beside it applies.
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
    // The object type of an element or API type name; 0 when the name is no type (or no answer).
    ZObjectType (*StringToObjectType)(const CStdStr<wchar_t>& in_name) = nullptr;
    // The display name of an object type; empty without an answer.
    CStdStr<wchar_t> (*GetObjectTypeName)(ZObjectType in_type) = nullptr;
    // The category of an object type; 0 (none) without an answer.
    std::int32_t (*GetZObjectCategory)(ZObjectType in_type) = nullptr;
    // Adds the object types of a category to the set; adds nothing without an answer.
    void (*GetSupportedObjectTypes)(std::int32_t in_category, std::set<ZObjectType>& io_types) = nullptr;
    // The category whose document section name is exactly the text; 0 when none.
    std::int32_t (*DocSectionToCategory)(const CStdStr<wchar_t>& in_section) = nullptr;
    // The top work-unit name of a category; empty when none.
    CStdStr<wchar_t> (*GetTopWorkUnitName)(std::int32_t in_category) = nullptr;
    // The reference of the key held by the object: false when it holds none; otherwise the GUID
    // it points to and its target (borrowed, null when the target does not exist).
    bool (*GetReference)(const IZObject* in_pObject, const PropertyDescriptor& in_key, GUID& out_target,
                         IZObject*& out_pTarget) = nullptr;
    // The object itself or the ancestor whose value of the override property applies for the
    // key; borrowed, null when none (or no answer).
    IZObject* (*GetSourceOfOverride)(const IZObject* in_pObject, const PropertyDescriptor& in_key) = nullptr;
    // The registered object of a GUID, borrowed (it stays alive while registered); null when none.
    IZObject* (*FindObject)(const GUID& in_guid) = nullptr;
    // The class id of an object type's class information; 0 without an answer.
    std::uint32_t (*GetTypeClassId)(ZObjectType in_type) = nullptr;
    // The name of the plug-in behind a plug-in object (source, effect, device, inner object or
    // conversion plug-in); empty without an answer.
    CStdStr<wchar_t> (*GetPluginName)(const IZObject* in_pObject) = nullptr;
    // Whether the undo manager is undoing, redoing or adding an event; false without an answer.
    bool (*IsUndoBusy)() = nullptr;
    // Records the display group (UTF-8) of a property name with the property group service; a
    // name that has a group keeps it. Nothing happens without an answer.
    void (*SetGroupForProp)(const std::string& in_group, const ROString& in_name) = nullptr;

    // The installed answers, read and replaced as a whole on the main thread.
    static PluginObjectModelQueries& Get();

    // Wrappers giving the neutral results when no answer is installed.
    static ZObjectType ObjectTypeOfName(const CStdStr<wchar_t>& in_name);
    static CStdStr<wchar_t> ObjectTypeName(ZObjectType in_type);
    static std::int32_t CategoryOfType(ZObjectType in_type);
    static void TypesOfCategory(std::int32_t in_category, std::set<ZObjectType>& io_types);
    static std::int32_t CategoryOfDocSection(const CStdStr<wchar_t>& in_section);
    static CStdStr<wchar_t> TopWorkUnitName(std::int32_t in_category);
    static bool Reference(const IZObject* in_pObject, const PropertyDescriptor& in_key, GUID& out_target,
                          IZObject*& out_pTarget);
    static IZObject* SourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_key);
    static IZObject* ObjectOfGuid(const GUID& in_guid);
    static std::uint32_t TypeClassId(ZObjectType in_type);
    static CStdStr<wchar_t> PluginName(const IZObject* in_pObject);
    static bool UndoBusy();
    static void RegisterPropertyGroup(const std::string& in_group, const ROString& in_name);
};
