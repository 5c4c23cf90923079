#include "core/repository/undo/PropertySetUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/helpers/PropHelpers.h"

PropertySetUndo::PropertySetUndo(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc)
    : m_getter(in_pGetter), m_desc(in_desc)
{
}

GUID PropertySetUndo::GetObjectID()
{
    if (!m_getter)
        return GUID{};
    const GUID id = m_getter->GetID();
    if (!(id == GUID{}))
        return id;
    CSmartPtr<IPropertySet> set;
    if (!m_getter->GetPropertySet(set) || !set)
        return GUID{};
    if (const IZObject* pObject = set->AsObject())
        return pObject->GetGuid();
    // A set that belongs to an object (a plug-in's values, say) concerns its owner.
    if (auto* pOwner = dynamic_cast<IObjectReferenceOwner*>(set.Get()))
        if (const IZObject* pObject = pOwner->GetOwnerObject())
            return pObject->GetGuid();
    return GUID{};
}

bool PropertySetUndo::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    if (!GetName(out_text))
        return false;
    out_text.insert(0, in_indent);
    return true;
}

CStdStr<wchar_t> PropertySetUndo::DisplayNameOf(IPropertySet* in_pSet, const ROString& in_name)
{
    return in_pSet ? in_pSet->GetDisplayName(in_name) : CStdStr<wchar_t>();
}

PropertySetUndo_SetValue::PropertySetUndo_SetValue(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                                                   const za::Variant& in_value)
    : PropertySetUndo(in_pGetter, in_desc), m_value(in_value)
{
}

bool PropertySetUndo_SetValue::Swap()
{
    CSmartPtr<IPropertySet> set;
    if (!m_getter || !m_getter->GetPropertySet(set) || !set)
        return false;
    za::Variant current;
    if (!set->GetValue(m_desc, current))
        return false;
    set->SetValue(m_desc, m_value);
    m_value = current;
    return true;
}

bool PropertySetUndo_SetValue::Undo()
{
    return Swap();
}

bool PropertySetUndo_SetValue::Redo()
{
    return Swap();
}

bool PropertySetUndo_SetValue::GetName(CStdStr<wchar_t>& out_name)
{
    CSmartPtr<IPropertySet> set;
    CStdStr<wchar_t> displayName;
    if (m_getter && m_getter->GetPropertySet(set) && set)
        displayName = DisplayNameOf(set.Get(), m_desc.name);
    out_name.Format(StringHelp::Localize(L"Change %s").c_str(), displayName.c_str());
    return true;
}

bool PropertySetUndo_SetValue::IsNecessary()
{
    CSmartPtr<IPropertySet> set;
    if (!m_getter || !m_getter->GetPropertySet(set) || !set)
        return true;
    za::Variant current;
    if (!set->GetValue(m_desc, current))
        return false;
    return !(current == m_value);
}

PropertySetUndo_SetLink::PropertySetUndo_SetLink(IPropertySetGetter* in_pGetter, const PropertyDescriptor& in_desc,
                                                 bool in_bPreviousLinked)
    : PropertySetUndo(in_pGetter, in_desc), m_bPreviousLinked(in_bPreviousLinked)
{
}

bool PropertySetUndo_SetLink::Apply(bool in_bLinked)
{
    CSmartPtr<IPropertySet> set;
    if (!m_getter || !m_getter->GetPropertySet(set) || !set)
        return false;
    set->SetLinked(m_desc, in_bLinked);
    return true;
}

bool PropertySetUndo_SetLink::Undo()
{
    return Apply(m_bPreviousLinked);
}

bool PropertySetUndo_SetLink::Redo()
{
    return Apply(!m_bPreviousLinked);
}

bool PropertySetUndo_SetLink::GetName(CStdStr<wchar_t>& out_name)
{
    const CStdStr<wchar_t> displayName = PropHelpers::DisplayNameForProp(m_desc.name);
    out_name.Format(StringHelp::Localize(m_bPreviousLinked ? L"Unlink %s" : L"Link %s").c_str(), displayName.c_str());
    return true;
}

bool PropertySetComplexUndo_SetValue::AddEvent(IUndoEvent* in_pEvent)
{
    auto* pValueEvent = dynamic_cast<PropertySetUndo_SetValue*>(in_pEvent);
    if (!pValueEvent || !pValueEvent->GetGetter())
        return ComplexUndoEvent::AddEvent(in_pEvent);
    auto& descriptors = m_seen[CSmartPtr<IPropertySetGetter>(pValueEvent->GetGetter())];
    if (!descriptors.insert(pValueEvent->GetDescriptor()).second)
    {
        // The first event of the property holds the value from before the group.
        delete in_pEvent;
        return true;
    }
    return ComplexUndoEvent::AddEvent(in_pEvent);
}
