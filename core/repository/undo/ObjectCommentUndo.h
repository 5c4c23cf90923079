#pragma once
#include "core/repository/undo/TypedObjectUndo.h"

// A change of an object's notes: each swap restores the kept notes and keeps the ones replaced.
class ObjectCommentUndo : public SimpleAttributeUndo<IZObject, CStdStr<wchar_t>>
{
public:
    // Named "Edit Notes on <name>", with the type name for an object without a name.
    ObjectCommentUndo(const IZObject* in_pObject, const CStdStr<wchar_t>& in_previousNotes);

    // False (nothing kept) when the object is gone or does not take the notes.
    bool Swap() override;
};
