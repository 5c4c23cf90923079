#pragma once
#include "core/objectmodel/ObjectUndoEvents.h"

// Builds the undo events that property sets and the object base record. The
// undo manager installs it while it exists.
class ObjectUndoEventFactory : public IObjectUndoEventFactory
{
public:
    IUndoEvent* NewSetValue(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                            const za::Variant& in_oldValue) override;
    IUndoEvent* NewSetLink(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                           bool in_bPreviousLinked) override;
    IComplexUndoEvent* NewSetValueGroup() override;
    IUndoEvent* NewName(IZObject* in_pObject, const CStdStr<wchar_t>& in_previousName) override;
    IUndoEvent* NewComment(IZObject* in_pObject, const CStdStr<wchar_t>& in_previousNotes) override;
    IUndoEvent* NewChildrenReordering(IZObject* in_pParent, const std::vector<GUID>& in_childGuids) override;
    IUndoEvent* NewChangeParent(IZObject* in_pChild, const GUID& in_formerParent,
                                const CStdStr<wchar_t>& in_name) override;
    IUndoEvent* NewCreateOrDelete(IZObject* in_pObject, bool in_bDelete) override;
    IUndoEvent* NewSetReference(IZObject* in_pObject, const PropertyDescriptor& in_key,
                                const IZObject::ReferenceData& in_old) override;
    IUndoEvent* NewSetReferenceLinked(IZObject* in_pObject, const PropertyDescriptor& in_key,
                                      bool in_bPreviousLinked) override;
    CStdStr<wchar_t> GetUndoName(const IZObject* in_pObject, std::int32_t in_action) override;

    // The one factory of the library.
    static ObjectUndoEventFactory& Instance();
};
