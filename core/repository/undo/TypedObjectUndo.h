#pragma once
// Undo events bound to one object. They keep the object's GUID, never a
// pointer, and look the object up again at every undo and redo, so they stay
// valid while other steps delete and re-create it.
#include <type_traits>
#include <utility>

#include "base/strings/GuidText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectSmartPtr.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/IUndoEvent.h"

// The live object of a GUID as a T; empty for the null GUID, an unknown GUID, an object of
// another kind, or without a repository.
template <class T>
CSmartPtr<T> FindUndoObject(const GUID& in_guid)
{
    TypedZObjectSmartPtr<T> object;
    if (!(in_guid == GUID{}))
        object.SetFromGuid(in_guid);
    return object;
}

// Runs a setter and tells whether it took the value: a setter without a result always does.
template <class F>
bool UndoSetterSucceeded(F&& in_setter)
{
    if constexpr (std::is_void_v<std::invoke_result_t<F>>)
    {
        std::forward<F>(in_setter)();
        return true;
    }
    else
        return static_cast<bool>(std::forward<F>(in_setter)());
}

template <class T>
class TypedObjectUndo : public IUndoEvent
{
public:
    // A null object gives the null GUID.
    explicit TypedObjectUndo(const T* in_pObject) : m_objectId(in_pObject ? in_pObject->GetGuid() : GUID{}) {}

    GUID GetObjectID() override { return m_objectId; }
    bool IsNecessary() override { return true; }
    // "<indent><name> (<GUID>)"; false (out unchanged) without a name.
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override
    {
        CStdStr<wchar_t> name;
        if (!this->GetName(name))
            return false;
        out_text = in_indent + name + L" (" + StringHelp::ConvertDvGuidToString(m_objectId) + L")";
        return true;
    }

    // The live object of the GUID as a T; empty when there is none, it is of
    // another kind, or there is no repository.
    CSmartPtr<T> GetObjectW() const { return FindUndoObject<T>(m_objectId); }

protected:
    GUID m_objectId;
};

// An event that switches one attribute of an object between two values:
// Undo and Redo both swap the current value with the kept one.
template <class T, class V>
class SimpleAttributeUndo : public TypedObjectUndo<T>
{
public:
    SimpleAttributeUndo(const T* in_pObject, const V& in_otherValue)
        : TypedObjectUndo<T>(in_pObject), m_otherValue(in_otherValue)
    {
    }

    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = m_name;
        return true;
    }
    // Applies the kept value and keeps the one it replaced; false when the
    // object is gone or refuses the value.
    virtual bool Swap() = 0;

protected:
    CStdStr<wchar_t> m_name;
    V m_otherValue;
};
