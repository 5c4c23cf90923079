#pragma once
#include <vector>

#include "core/repository/undo/TypedObjectUndo.h"

// A change of the order of an object's children: each swap puts the children back in the kept
// order (by GUID) and keeps the order it replaced.
class ObjectChildrenReoderingUndo : public SimpleAttributeUndo<IZObject, std::vector<GUID>>
{
public:
    // Named "Reorder Children on <name>".
    ObjectChildrenReoderingUndo(const IZObject* in_pObject, const std::vector<GUID>& in_childGuids);

    // False when the object is gone. Only objects that are children now take part: a kept GUID
    // that is gone or belongs to another parent is left out, and a present child that the kept
    // order lacks stays, after the others, so the swap never adds or drops a child.
    bool Swap() override;
};
