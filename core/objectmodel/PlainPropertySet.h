#pragma once
// A property set that is not an object (a class's table of default values): the generic
// layer with the answers of a plain set.
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/PropertySetImpl.h"
#include "core/objectmodel/RefCountBase.h"

template <int F>
class PlainPropertySet final : public RefCountBase<PropertySetImpl<IPropertySet, F>>
{
public:
    explicit PlainPropertySet(std::uint32_t in_classId = 0xFFFFFFFFu) { this->m_ps.SetClassId(in_classId); }

    CStdStr<wchar_t> GetTypeName() const override { return L"SharedPropertyList"; }
    // A plain set is not found again by GUID.
    void GetPropertySetGetter(CSmartPtr<IPropertySetGetter>& out_getter) override { out_getter.Reset(); }
};
