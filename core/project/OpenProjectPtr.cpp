#include "core/project/OpenProjectPtr.h"

#include <utility>

#include "core/project/IZProject.h"

// The previous object is released last, when both fields already answer the new one: its
// destruction may ask the manager for the project.
OpenProjectPtr& OpenProjectPtr::operator=(IZObject* in_pObject)
{
    const CSmartPtr<IZObject> previous = std::move(m_object);
    m_object = in_pObject;
    m_pProject = dynamic_cast<IZProject*>(in_pObject);
    return *this;
}

void OpenProjectPtr::Attach(IZObject* in_pObject)
{
    const CSmartPtr<IZObject> previous = std::move(m_object);
    m_object.Attach(in_pObject);
    m_pProject = dynamic_cast<IZProject*>(in_pObject);
}
