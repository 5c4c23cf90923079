#pragma once
// The Position object (type 27) of an object: its positioning properties and its 2-D paths.
#include <cstddef>

#include "core/objectmodel/IModifierAware.h"
#include "core/objects/positioning/IPositioningBase.h"

class IZPosition : public IPositioningBase, public IModifierAware
{
public:
    // The most 2-D paths one position holds.
    static constexpr std::uint64_t MAX_PATH_COUNT = 64;

    // Creates a path child named after the owner ("<owner>_Path", made unique) as one undo
    // step. False when the position is full (out_ppPath untouched) or the path cannot be added
    // (*out_ppPath null). out_ppPath may be null; otherwise it receives a counted reference.
    virtual bool AddPath(IZObject** out_ppPath) = 0;
    // Removes and deletes one path child; false for an object that is not a child.
    virtual bool RemovePath(IZObject* in_pPath) = 0;
};
