#pragma once
// A property set that is not an object (a class's table of default values): the generic
// layer with the answers of a plain set. It never attaches default sets of its own.
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/PropertySetImpl.h"
#include "core/objectmodel/RefCountBase.h"

template <int F>
class PlainPropertySet : public RefCountBase<PropertySetImpl<IPropertySet, F>>
{
public:
    explicit PlainPropertySet(std::uint32_t in_classId = 0xFFFFFFFFu) { this->m_ps.StoreClassId(in_classId); }

    CStdStr<wchar_t> GetTypeName() const override { return L"SharedPropertyList"; }
    // A plain set is not found again by GUID.
    void GetPropertySetGetter(CSmartPtr<IPropertySetGetter>& out_getter) override { out_getter.Reset(); }
    // Stores the id only.
    void SetClassId(const std::uint32_t& in_classId) override { this->m_ps.StoreClassId(in_classId); }
    void AttachDefaultSets(const std::uint32_t&) override {}
};
