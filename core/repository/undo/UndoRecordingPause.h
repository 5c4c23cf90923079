#pragma once
// Keeps the undo manager from recording for the life of a scope (project loading, closing and
// creation, nodes naming what they make): recording resumes on whatever path the scope ends.
#include "core/repository/undo/IUndoMgr.h"

class UndoRecordingPause
{
public:
    // Suspends recording when asked and there is an undo manager; otherwise does nothing.
    explicit UndoRecordingPause(bool in_bPause = true) : m_pUndo(in_bPause ? IUndoMgr::m_instance : nullptr)
    {
        if (m_pUndo)
            m_pUndo->SuspendRecording(false);
    }
    ~UndoRecordingPause() { Resume(); }
    UndoRecordingPause(const UndoRecordingPause&) = delete;
    UndoRecordingPause& operator=(const UndoRecordingPause&) = delete;

    // Resumes now; the end of the scope then does nothing more.
    void Resume()
    {
        if (m_pUndo)
            m_pUndo->SuspendRecording(true);
        m_pUndo = nullptr;
    }

private:
    IUndoMgr* m_pUndo;
};
