#pragma once
// Builds the undo events that property sets and the object base record. The undo events live
// with the undo manager; it installs its factory here. Without one no event is built and
// nothing is recorded (groups still open and close through the undo manager).
#include <cstdint>
#include <vector>

#include "base/data/Variant.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/repository/undo/IUndoEvent.h"

class IPropertySetGetter;

class IObjectUndoEventFactory
{
public:
    virtual ~IObjectUndoEventFactory() = default;

    // The change of one value (the event restores in_oldValue).
    virtual IUndoEvent* NewSetValue(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                                    const za::Variant& in_oldValue) = 0;
    // A link-state change; the caller closes its group under the event's name.
    virtual IUndoEvent* NewSetLink(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                                   bool in_bPreviousLinked) = 0;
    // The group of one value being set (keeps the first value event per object and descriptor).
    virtual IComplexUndoEvent* NewSetValueGroup() = 0;
    virtual IUndoEvent* NewName(IZObject* in_pObject, const CStdStr<wchar_t>& in_previousName) = 0;
    virtual IUndoEvent* NewComment(IZObject* in_pObject, const CStdStr<wchar_t>& in_previousNotes) = 0;
    virtual IUndoEvent* NewChildrenReordering(IZObject* in_pParent, const std::vector<GUID>& in_childGuids) = 0;
    virtual IUndoEvent* NewChangeParent(IZObject* in_pChild, const GUID& in_formerParent,
                                        const CStdStr<wchar_t>& in_name) = 0;
    // in_bDelete false: the creation of the object.
    virtual IUndoEvent* NewCreateOrDelete(IZObject* in_pObject, bool in_bDelete) = 0;
    // A reference change of the key (the event restores the old reference).
    virtual IUndoEvent* NewSetReference(IZObject* in_pObject, const PropertyDescriptor& in_key,
                                        const IZObject::ReferenceData& in_old) = 0;
    // Linking or unlinking the key's reference (the event restores the previous state).
    virtual IUndoEvent* NewSetReferenceLinked(IZObject* in_pObject, const PropertyDescriptor& in_key,
                                              bool in_bPreviousLinked) = 0;
    // The display name of a step about one object (actions: 0 move, 2 copy, 5 delete, ...).
    virtual CStdStr<wchar_t> GetUndoName(const IZObject* in_pObject, std::int32_t in_action) = 0;

    // The factory installed by the undo events; null when none.
    static inline IObjectUndoEventFactory* m_pInstance = nullptr;
};
