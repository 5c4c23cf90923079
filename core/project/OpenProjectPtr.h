#pragma once
// The project object the project manager holds while a project is open, together with its
// project interface, found once whenever the object changes: platform lookups ask the manager
// for the project several times per loaded object, and a cast each time walks the class tree.
#include <cstddef>

#include "core/objectmodel/SmartPtr.h"

class IZObject;
class IZProject;

class OpenProjectPtr
{
public:
    OpenProjectPtr() = default;
    OpenProjectPtr(const OpenProjectPtr&) = delete;
    OpenProjectPtr& operator=(const OpenProjectPtr&) = delete;

    // Adds a reference of its own; null holds nothing.
    OpenProjectPtr& operator=(IZObject* in_pObject);
    OpenProjectPtr& operator=(const CSmartPtr<IZObject>& in_object) { return *this = in_object.Get(); }
    OpenProjectPtr& operator=(std::nullptr_t) { return *this = static_cast<IZObject*>(nullptr); }
    // Takes over a pointer that already carries a reference; the one held before is released.
    void Attach(IZObject* in_pObject);

    IZObject* Get() const { return m_object.Get(); }
    IZObject* operator->() const { return m_object.Get(); }
    explicit operator bool() const { return static_cast<bool>(m_object); }
    operator const CSmartPtr<IZObject>&() const { return m_object; }
    friend bool operator==(const OpenProjectPtr& in_ptr, std::nullptr_t) { return !in_ptr.m_object; }

    // The held object as a project; null when nothing is held or the object is no project.
    IZProject* GetProject() const { return m_pProject; }

private:
    CSmartPtr<IZObject> m_object;
    IZProject* m_pProject = nullptr;
};
