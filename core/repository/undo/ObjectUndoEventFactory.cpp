#include "core/repository/undo/ObjectUndoEventFactory.h"

#include "core/repository/undo/PropertySetUndo.h"
#include "core/repository/undo/UndoHelpers.h"
#include "core/repository/undo/ZObjectUndoChangeParent.h"
#include "core/repository/undo/ZObjectUndoCreateOrDelete.h"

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

IUndoEvent* ObjectUndoEventFactory::NewName(IZObject*, const CStdStr<wchar_t>&)
{
    return nullptr;
}

IUndoEvent* ObjectUndoEventFactory::NewComment(IZObject*, const CStdStr<wchar_t>&)
{
    return nullptr;
}

IUndoEvent* ObjectUndoEventFactory::NewChildrenReordering(IZObject*, const std::vector<GUID>&)
{
    return nullptr;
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

IUndoEvent* ObjectUndoEventFactory::NewSetReference(IZObject*, const PropertyDescriptor&, const IZObject::ReferenceData&)
{
    return nullptr;
}

IUndoEvent* ObjectUndoEventFactory::NewSetReferenceLinked(IZObject*, const PropertyDescriptor&, bool)
{
    return nullptr;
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
