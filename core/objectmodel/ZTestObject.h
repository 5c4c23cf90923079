#pragma once
// A concrete object of the object base for any type, with every operation at its neutral
// body: tests (and tools) make one directly and override only what they exercise.
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/PropertySetImpl.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/ZObject.h"

class ZTestObject : public ZObject<RefCountBase<PropertySetImpl<IZObject, 1>>>
{
    using Base = ZObject<RefCountBase<PropertySetImpl<IZObject, 1>>>;

public:
    // No class id: no defaults and no declarations are attached.
    explicit ZTestObject(ZObjectType in_type = ZObjectType_Sound, std::uint32_t in_creationFlags = 0)
        : Base(nullptr, in_creationFlags), m_type(in_type)
    {
    }

    ZObjectType GetType() const override { return m_type; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"TestObject"; }

protected:
    ZObjectType m_type;
};
