#pragma once
// Undo events of property values: a value change, a change of a property's
// link to the value shared by all platforms, and the group a property set
// opens around one value being set. They find the property set again through
// its getter each time, so they survive the deletion and re-creation of the
// object.
#include <map>
#include <set>

#include "base/data/Variant.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/IPropertySetGetter.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/PropertySetUndoGroup.h"

// Which property of which set an event concerns.
class PropertySetUndo : public IUndoEvent
{
public:
    // Holds a reference on the getter for the event's life.
    PropertySetUndo(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc);

    bool IsNecessary() override { return true; }
    // The getter's GUID, else the GUID of the object the set finds, or of the
    // object that owns it; the null GUID for anything else.
    GUID GetObjectID() override;
    // The indent followed by the name.
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;

    IPropertySetGetter* GetGetter() const { return m_getter.Get(); }
    const PropertyDescriptor& GetDescriptor() const { return m_desc; }

protected:
    // The property's display name in the set; empty without a set.
    static CStdStr<wchar_t> DisplayNameOf(IPropertySet* in_pSet, const ROString& in_name);

    CSmartPtr<IPropertySetGetter> m_getter;
    PropertyDescriptor m_desc;
};

// One value change. The kept value is the one on the other side of the step:
// the old value while the step is done, the new one while it is undone.
class PropertySetUndo_SetValue : public PropertySetUndo, public IPropertyValueUndo
{
public:
    PropertySetUndo_SetValue(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                             const za::Variant& in_value);

    // Both swap the current value with the kept one; false (nothing changed)
    // when the set is gone or the current value cannot be read.
    bool Undo() override;
    bool Redo() override;
    // "Change <property>"; always true.
    bool GetName(CStdStr<wchar_t>& out_name) override;
    // True when the set is gone; false when the current value cannot be read
    // or equals the kept one.
    bool IsNecessary() override;

    const za::Variant& GetKeptValue() const { return m_value; }

private:
    bool Swap();

    za::Variant m_value;
};

// A property linked to or unlinked from the value shared by all platforms.
class PropertySetUndo_SetLink : public PropertySetUndo
{
public:
    PropertySetUndo_SetLink(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                            bool in_bPreviousLinked);

    // Undo restores the previous link state, Redo its opposite; false when the
    // set is gone.
    bool Undo() override;
    bool Redo() override;
    // "Unlink <property>" when it was linked, else "Link <property>".
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Apply(bool in_bLinked);

    bool m_bPreviousLinked;
};

// The group around one value being set: it keeps only the first value event
// of each property of each set, so undoing it restores the values from
// before the whole change. Named after its first event.
class PropertySetComplexUndo_SetValue : public ComplexUndoWithFirstEventName
{
public:
    bool AddEvent(IUndoEvent* in_pEvent) override;

private:
    struct GetterLess
    {
        bool operator()(const CSmartPtr<IPropertySetGetter>& in_a, const CSmartPtr<IPropertySetGetter>& in_b) const
        {
            return in_a->Compare(in_b.Get()) < 0;
        }
    };

    std::map<CSmartPtr<IPropertySetGetter>, std::set<PropertyDescriptor, PropertyDescriptorLess>, GetterLess> m_seen;
};
