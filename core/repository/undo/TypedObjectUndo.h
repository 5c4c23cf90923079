#pragma once
// Undo events bound to one object. They keep the object's GUID, never a
// pointer, and look the object up again at every undo and redo, so they stay
// valid while other steps delete and re-create it.
#include "base/strings/GuidText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/IUndoEvent.h"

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
    CSmartPtr<T> GetObjectW() const
    {
        IDataManager* pRepository = IDataManager::Get();
        if (!pRepository)
            return {};
        CSmartPtr<IZObject> object;
        object.Attach(pRepository->GetObject(m_objectId));
        return CSmartPtr<T>(dynamic_cast<T*>(object.Get()));
    }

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
