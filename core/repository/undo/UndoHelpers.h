#pragma once
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"

class IZObject;

// Standard display names of undo steps.
namespace UndoHelpers
{
enum Action : std::int32_t
{
    Move = 0,
    Cut = 1,
    Copy = 2,
    Paste = 3,
    Create = 4,
    Delete = 5,
};

// "Delete Sound \"Door\"" and the like: the singular type name and, except
// for Create, the object's name in quotes when it has one. A null object gives
// the type-only form with the generic type name; an unknown action gives "".
void GetUndoName(const IZObject* in_pObject, Action in_eAction, CStdStr<wchar_t>& out_name);
// "Delete Sounds" and the like, with the type text of the whole list.
void GetUndoName(const std::vector<IZObject*>& in_objects, Action in_eAction, CStdStr<wchar_t>& out_name);
} // namespace UndoHelpers
