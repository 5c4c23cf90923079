#pragma once
// Display names of object types, inner object types and event actions, as the
// user sees them in views, undo steps and messages. Every text is localised.
#include <cstdint>
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"

class IZEventAction;
class IZObject;

namespace ZObjectHelpers
{
// The singular or plural display name of a type. True with the type's text
// (empty for the obsolete types 46 to 48); for a number without an entry false
// with the generic "Object" or "Objects".
bool GetObjectTypeName(ZObjectType in_type, bool in_bPlural, CStdStr<wchar_t>& out_name);
// The same text, without the result.
CStdStr<wchar_t> GetObjectTypeName(ZObjectType in_type, bool in_bPlural);

// The name of the object's kind: "Physical Folder" for a physical-folder work unit, "Sequence
// Container" or "Random Container" by the container's mode, "Sound Voice" or "Sound SFX" for a
// sound, else the singular type name. A null object leaves the text unchanged (the second form
// starts from an empty text).
void GetObjectTypeName(const IZObject* in_pObject, CStdStr<wchar_t>& out_name);
CStdStr<wchar_t> GetObjectTypeName(const IZObject* in_pObject);

// The type text of a whole list: the common type's name (0, "Object", when
// two types differ), plural for more than one object. False for an empty list
// (text unchanged). Null entries count as type 0.
bool GetObjectsTypeName(const std::vector<IZObject*>& in_objects, CStdStr<wchar_t>& out_name);
// False for an empty list; true when every object has the type (a null entry
// never has it).
bool IsAllObjectOfType(const std::vector<IZObject*>& in_objects, ZObjectType in_type);

// The display name of an inner object type that has no object type of its
// own ("BatchRenameSettings", "Marker"); empty for any other name.
CStdStr<wchar_t> GetInnerObjectTypeName(const ROString& in_innerType, bool in_bPlural);

// The display text of an event action type (1 to 31, else empty), followed for
// scope 2 by " All" and for scope 3 by " All Except", except for Set State (15)
// and Set Switch (16), which never show a scope.
CStdStr<wchar_t> ConvertActionTypeToString(std::int32_t in_actionType, std::int32_t in_scope);
// The same text for the type and scope the action holds; empty for null.
CStdStr<wchar_t> ConvertActionTypeToString(const IZEventAction* in_pAction);

// Whether an action of that type on a target of that type applies globally by
// default: always for state actions (13 to 15) and bus targets (19, 20); never
// for Play (1) and Post Event (30); otherwise in_bDefault.
bool GetDefaultActionIsGlobalValue(std::int32_t in_actionType, ZObjectType in_targetType, bool in_bDefault);
} // namespace ZObjectHelpers
