#pragma once
#include "core/repository/undo/TypedObjectUndo.h"

// Linking or unlinking the reference of one platform: each swap sets the kept link state and
// keeps the opposite one.
class ZObjectUndo_SetReferenceLinked : public SimpleAttributeUndo<IZObject, bool>
{
public:
    // in_bPreviousLinked: the state before the change. Named "Link/Unlink <reference display
    // name>".
    ZObjectUndo_SetReferenceLinked(const IZObject* in_pObject, const PropertyDescriptor& in_key,
                                   bool in_bPreviousLinked);

    // False, keeping its state, when the object is gone or refuses the link state.
    bool Swap() override;

private:
    PropertyDescriptor m_key;
};
