#pragma once
#include "base/strings/StdStr.h"
#include "core/repository/undo/IUndoEvent.h"

class IUndoMgr;
class IZObject;

// A scoped undo group: Open it, make changes, and the scope end closes the
// group as one step. Uses the undo manager current at construction, which it
// must not outlive.
class AutoComplexUndo
{
public:
    enum State
    {
        State_NotOpened = 0,
        State_Open = 1,
        State_Closed = 2,
        State_Cancelled = 3,
    };

    // Opens nothing. A null name gives an empty name.
    explicit AutoComplexUndo(const wchar_t* in_pszName = nullptr, bool in_bKeepAsGroup = false);
    AutoComplexUndo(const AutoComplexUndo&) = delete;
    AutoComplexUndo& operator=(const AutoComplexUndo&) = delete;
    // Closes a group still open; if that fails, cancels it, so no group is
    // left open once the scope has ended.
    virtual ~AutoComplexUndo();

    // Opens a group (null: a plain ComplexUndoEvent). While already open the
    // call is refused and the given group is deleted (it is never opened).
    // False, with the group deleted by the manager, when the manager refuses.
    virtual bool Open(IComplexUndoEvent* in_pGroup);
    // Closes the group; a non-null name replaces the stored one. False when not
    // open or when the manager refuses (the group then stays open).
    virtual bool Close(const wchar_t* in_pszName);
    // Discards the group's records; the changes stay applied.
    virtual bool Cancel();

    int GetState() const { return m_iState; }

protected:
    CStdStr<wchar_t> m_name;
    int m_iState = State_NotOpened;
    IUndoMgr* m_pUndoMgr = nullptr;
    bool m_bKeepAsGroup = false;
};

// The scoped group of an object's deletion, named "Delete <type> \"<name>\"".
// Opens a plain group at once when the object records undo; a null object
// or one without undo opens nothing.
class AutoZObjectDeleteComplexUndo : public AutoComplexUndo
{
public:
    explicit AutoZObjectDeleteComplexUndo(IZObject* in_pObject);
};
