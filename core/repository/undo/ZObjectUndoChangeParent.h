#pragma once
#include "core/repository/undo/TypedObjectUndo.h"

// An object moved to another parent (or taken from its parent): each swap puts
// it back under the parent it had before, by GUID.
class ZObjectUndoChangeParent : public SimpleAttributeUndo<IZObject, GUID>
{
public:
    // The other parent is the one the object had before the change (null GUID:
    // none). An empty name gives the standard "Move ..." name of the object.
    ZObjectUndoChangeParent(const IZObject* in_pObject, const GUID& in_otherParent,
                            const CStdStr<wchar_t>& in_name = CStdStr<wchar_t>());

    // False (nothing changed) when the object is gone or the parent refuses it.
    bool Swap() override;
};
