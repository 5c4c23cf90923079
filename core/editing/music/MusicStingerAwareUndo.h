#pragma once
// "Add Stinger" / "Remove Stinger": a stinger went into or out of a stinger-aware object's list.
// Keeps GUIDs only; undo and redo find the owner and the stinger again.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/repository/undo/TypedObjectUndo.h"

class MusicStingerAwareUndo_AddRemoveStinger : public TypedObjectUndo<IZObject>
{
public:
    // The index is the stinger's position after an addition, its former one after a removal.
    // A null owner gives an event that never finds it.
    MusicStingerAwareUndo_AddRemoveStinger(const IZObject* in_pOwner, const IZObject* in_pStinger,
                                           std::int32_t in_index, bool in_bRemoved);

    // Adds the stinger back at the index (removed) or removes it again (added). False, changing
    // nothing, when the owner is gone or has no stingers; a stinger that is gone is passed on as
    // null, which the owner ignores.
    bool Undo() override { return m_bRemoved ? Add() : Remove(); }
    bool Redo() override { return m_bRemoved ? Remove() : Add(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Add();
    bool Remove();

    GUID m_stinger;
    std::int32_t m_index;
    bool m_bRemoved;
    CStdStr<wchar_t> m_name;
};
