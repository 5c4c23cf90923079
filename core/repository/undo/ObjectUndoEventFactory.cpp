#include "core/repository/undo/ObjectUndoEventFactory.h"

#include "core/repository/undo/ObjectChildrenReoderingUndo.h"
#include "core/repository/undo/ObjectCommentUndo.h"
#include "core/repository/undo/ObjectNameUndo.h"
#include "core/repository/undo/PropertySetUndo.h"
#include "core/repository/undo/UndoHelpers.h"
#include "core/repository/undo/ZObjectUndoChangeParent.h"
#include "core/repository/undo/ZObjectUndoCreateOrDelete.h"
#include "core/repository/undo/ZObjectUndo_SetReference.h"
#include "core/repository/undo/ZObjectUndo_SetReferenceLinked.h"

IUndoEvent* ObjectUndoEventFactory::NewSetValue(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                                                const za::Variant& in_oldValue)
{
    return new PropertySetUndo_SetValue(in_pGetter, in_desc, in_oldValue);
}

IUndoEvent* ObjectUndoEventFactory::NewSetLink(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                                               bool in_bPreviousLinked)
{
    return new PropertySetUndo_SetLink(in_pGetter, in_desc, in_bPreviousLinked);
}

IComplexUndoEvent* ObjectUndoEventFactory::NewSetValueGroup()
{
    return new PropertySetComplexUndo_SetValue();
}

IUndoEvent* ObjectUndoEventFactory::NewName(IZObject* in_pObject, const CStdStr<wchar_t>& in_previousName)
{
    return new ObjectNameUndo(in_pObject, in_previousName);
}

IUndoEvent* ObjectUndoEventFactory::NewComment(IZObject* in_pObject, const CStdStr<wchar_t>& in_previousNotes)
{
    return new ObjectCommentUndo(in_pObject, in_previousNotes);
}

IUndoEvent* ObjectUndoEventFactory::NewChildrenReordering(IZObject* in_pParent, const std::vector<GUID>& in_childGuids)
{
    return new ObjectChildrenReoderingUndo(in_pParent, in_childGuids);
}

IUndoEvent* ObjectUndoEventFactory::NewChangeParent(IZObject* in_pChild, const GUID& in_formerParent,
                                                    const CStdStr<wchar_t>& in_name)
{
    return new ZObjectUndoChangeParent(in_pChild, in_formerParent, in_name);
}

IUndoEvent* ObjectUndoEventFactory::NewCreateOrDelete(IZObject* in_pObject, bool in_bDelete)
{
    return new ZObjectUndoCreateOrDelete(in_pObject, in_bDelete ? ZObjectUndoCreateOrDelete::Delete
                                                                : ZObjectUndoCreateOrDelete::Create);
}

IUndoEvent* ObjectUndoEventFactory::NewSetReference(IZObject* in_pObject, const PropertyDescriptor& in_key,
                                                    const IZObject::ReferenceData& in_old)
{
    return new ZObjectUndo_SetReference(in_pObject, in_key, in_old);
}

IUndoEvent* ObjectUndoEventFactory::NewSetReferenceLinked(IZObject* in_pObject, const PropertyDescriptor& in_key,
                                                          bool in_bPreviousLinked)
{
    return new ZObjectUndo_SetReferenceLinked(in_pObject, in_key, in_bPreviousLinked);
}

CStdStr<wchar_t> ObjectUndoEventFactory::GetUndoName(const IZObject* in_pObject, std::int32_t in_action)
{
    CStdStr<wchar_t> name;
    UndoHelpers::GetUndoName(in_pObject, static_cast<UndoHelpers::Action>(in_action), name);
    return name;
}

ObjectUndoEventFactory& ObjectUndoEventFactory::Instance()
{
    static ObjectUndoEventFactory s_factory;
    return s_factory;
}
