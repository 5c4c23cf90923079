#include "core/repository/undo/AutoComplexUndo.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/UndoHelpers.h"

AutoComplexUndo::AutoComplexUndo(const wchar_t* in_pszName, bool in_bKeepAsGroup)
    : m_name(in_pszName), m_pUndoMgr(IUndoMgr::m_instance), m_bKeepAsGroup(in_bKeepAsGroup)
{
}

AutoComplexUndo::~AutoComplexUndo()
{
    if (m_iState != State_Open || !m_pUndoMgr)
        return;
    if (m_pUndoMgr->CloseGroup(m_name, m_bKeepAsGroup))
        m_iState = State_Closed;
    // A group the manager would not close is dropped rather than left open
    // under whatever the caller does next.
    else if (m_pUndoMgr->CancelGroup())
        m_iState = State_Cancelled;
}

bool AutoComplexUndo::Open(IComplexUndoEvent* in_pGroup)
{
    if (m_iState == State_Open || !m_pUndoMgr)
    {
        delete in_pGroup;
        return false;
    }
    if (!m_pUndoMgr->OpenGroup(in_pGroup))
        return false;
    m_iState = State_Open;
    return true;
}

bool AutoComplexUndo::Close(const wchar_t* in_pszName)
{
    if (m_iState != State_Open)
        return false;
    if (in_pszName)
        m_name = in_pszName;
    if (!m_pUndoMgr->CloseGroup(m_name, m_bKeepAsGroup))
        return false;
    m_iState = State_Closed;
    return true;
}

bool AutoComplexUndo::Cancel()
{
    if (m_iState != State_Open)
        return false;
    if (!m_pUndoMgr->CancelGroup())
        return false;
    m_iState = State_Cancelled;
    return true;
}

AutoZObjectDeleteComplexUndo::AutoZObjectDeleteComplexUndo(IZObject* in_pObject)
{
    UndoHelpers::GetUndoName(in_pObject, UndoHelpers::Delete, m_name);
    if (in_pObject && in_pObject->IsUndoEnabled())
        Open(nullptr);
}
