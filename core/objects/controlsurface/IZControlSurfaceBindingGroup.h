#pragma once
// A binding group of a control-surface session (object type 64): holds bindings (and groups).
// Its "GroupType" says what its bindings target.
#include <cstdint>

#include "core/objectmodel/IZObject.h"

class IZControlSurfaceBindingGroup : public IZObject
{
public:
    // The values with a fixed role; the control-surface services and views give the others theirs.
    enum GroupType : std::int32_t
    {
        GroupType_Global = 0,           // bindings target fixed objects
        GroupType_ViewGroups = 3,
        GroupType_CurrentSelection = 4, // bindings target the current selection
    };
    // A group of this type may not be a direct child of a session.
    static constexpr std::int32_t kGroupTypeRefusedBySession = 1;
};
