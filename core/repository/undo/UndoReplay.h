#pragma once
// Whether the undo manager is putting a step back: changes seen then are the step's own, not
// edits that should cause further ones.
#include "core/repository/undo/IUndoMgr.h"

namespace UndoReplay
{
// An undo or a redo runs (an event being added does not count); false without a manager.
inline bool IsUndoingOrRedoing()
{
    return IUndoMgr::m_instance &&
           (IUndoMgr::m_instance->GetState() & (IUndoMgr::State_Undoing | IUndoMgr::State_Redoing)) != 0;
}
} // namespace UndoReplay
