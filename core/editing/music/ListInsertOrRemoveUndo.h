#pragma once
// An element went into or out of an owner's ordered list. Keeps GUIDs only: undo and redo find
// the owner and the element again, and the subclass says how the owner takes the element back
// in or out.
#include <cstdint>

#include "base/strings/DisplayText.h"
#include "base/strings/StdStr.h"
#include "core/repository/undo/TypedObjectUndo.h"

template <class TOwner>
class ListInsertOrRemoveUndo : public TypedObjectUndo<TOwner>
{
public:
    enum Action : std::int32_t
    {
        Action_Inserted = 0,
        Action_Removed = 1,
    };

    // Puts the element back at the index (removed) or takes it off again (inserted). False,
    // changing nothing, when the owner or the element is gone.
    bool Undo() override { return m_action == Action_Removed ? Insert() : Remove(); }
    bool Redo() override { return m_action == Action_Removed ? Remove() : Insert(); }
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = m_name;
        return true;
    }

protected:
    // The index is the element's position after an insertion, its former one after a removal.
    // A null owner gives an event that never finds it.
    ListInsertOrRemoveUndo(const TOwner* in_pOwner, const GUID& in_element, std::uint32_t in_index, Action in_action,
                           const wchar_t* in_pszInsertName, const wchar_t* in_pszRemoveName)
        : TypedObjectUndo<TOwner>(in_pOwner), m_action(in_action), m_element(in_element), m_index(in_index),
          m_name(StringHelp::Localize(in_action == Action_Removed ? in_pszRemoveName : in_pszInsertName))
    {
    }

    virtual bool Insert() = 0;
    virtual bool Remove() = 0;

    const GUID& ElementGuid() const { return m_element; }
    std::uint32_t Index() const { return m_index; }

private:
    Action m_action;
    GUID m_element;
    std::uint32_t m_index;
    CStdStr<wchar_t> m_name;
};
