#pragma once
// The object built for a type whose own class is not built yet: the generic object base with
// the type's class id, storage flavour, base type and short-id mode from the type table. It
// has no behaviour of its own class; the issue that builds the class replaces it in the
// factory.
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/PropertySetImpl.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/ZObject.h"

template <int F>
class ZStandInObject final : public ZObject<RefCountBase<PropertySetImpl<IZObject, F>>>
{
    using Base = ZObject<RefCountBase<PropertySetImpl<IZObject, F>>>;

public:
    ZStandInObject(const ZObjectTypeInfo& in_info, std::uint32_t in_creationFlags)
        : Base(&ClassIdOf(in_info), in_creationFlags), m_info(in_info)
    {
    }

    ZObjectType GetType() const override { return m_info.type; }
    ZObjectType GetBaseType() const override { return m_info.baseType; }
    IZObject::ShortIdMode GetShortIdMode() const override
    {
        return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(m_info.type, this->GetCreationFlags()));
    }
    CStdStr<wchar_t> GetTypeName() const override
    {
        return m_info.typeName ? CStdStr<wchar_t>(m_info.typeName) : CStdStr<wchar_t>(L"NotYetImplemented");
    }
    // Name-hash short ids follow the name, as the classes that own them do.
    void SetName(const CStdStr<wchar_t>& in_name) override
    {
        Base::SetName(in_name);
        if (this->GetShortIdMode() >= IZObject::ShortId_NameInType)
            this->UpdateShortId(false);
    }

private:
    static const std::uint32_t& ClassIdOf(const ZObjectTypeInfo& in_info)
    {
        thread_local std::uint32_t s_classId;
        s_classId = in_info.ClassId();
        return s_classId;
    }

    const ZObjectTypeInfo& m_info;
};
