#pragma once
#include "core/repository/undo/TypedObjectUndo.h"

// A rename: each swap gives the object the kept name and keeps the one it replaced.
class ObjectNameUndo : public SimpleAttributeUndo<IZObject, CStdStr<wchar_t>>
{
public:
    // Named "Rename <type name>".
    ObjectNameUndo(const IZObject* in_pObject, const CStdStr<wchar_t>& in_previousName);

    // False (nothing kept) when the object is gone or does not take the name.
    bool Swap() override;
};
