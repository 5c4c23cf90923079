#pragma once
#include <cstdint>

#include "core/repository/undo/TypedObjectUndo.h"

// The creation or deletion of one object. A deletion keeps a detached copy of
// the object (with its children) from which undo re-creates it under the same
// GUID and short id; the same event can delete and re-create any number of
// times.
class ZObjectUndoCreateOrDelete : public TypedObjectUndo<IZObject>
{
public:
    enum Action : std::int32_t
    {
        Create = 0,
        Delete = 1,
    };

    // For a deletion the copy is made at once, from the object as it is now.
    ZObjectUndoCreateOrDelete(IZObject* in_pObject, Action in_eAction);
    // Tears the detached copy down like a deleted object.
    ~ZObjectUndoCreateOrDelete() override;
    ZObjectUndoCreateOrDelete(const ZObjectUndoCreateOrDelete&) = delete;
    ZObjectUndoCreateOrDelete& operator=(const ZObjectUndoCreateOrDelete&) = delete;

    bool Undo() override;
    bool Redo() override;
    bool GetName(CStdStr<wchar_t>& out_name) override;

    Action GetAction() const { return m_eAction; }

private:
    void CreateObjectCopy(IZObject* in_pSource);
    // False when the object is gone or no copy could be made.
    bool DeleteObject();
    // False without a copy or when the repository made nothing.
    bool CreateObject();

    Action m_eAction;
    CSmartPtr<IZObject> m_copy;
    CStdStr<wchar_t> m_name;
    std::uint32_t m_uShortId = 0;
};
