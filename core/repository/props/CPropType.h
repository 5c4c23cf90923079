#pragma once
// A typed view of a custom editing value (a GUID on "CurrentPlatform"): construction binds the
// view and the value's block (a value without block takes the view's copy; one with a block
// gives it to the view); assigning a T stores it in both and fires the value.
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "core/repository/props/CProp.h"

class CPropTypeBase
{
public:
    virtual ~CPropTypeBase() = default;
};

template <class T>
class CPropType : public CPropTypeBase
{
    static_assert(std::is_trivially_copyable_v<T>, "custom editing values are byte blocks");

public:
    explicit CPropType(CProp& in_prop, const T& in_initial = T{}) : m_value(in_initial), m_pProp(&in_prop)
    {
        m_pProp->CustomData(typeid(T).name(), &m_value, sizeof(T));
    }

    CPropType& operator=(const T& in_value)
    {
        m_value = in_value;
        if (m_pProp->CustomData(typeid(T).name()) && m_pProp->CustomSize() == sizeof(T))
        {
            m_pProp->UpdateCustom(&m_value);
            m_pProp->MarkChanged(CProp::PropState::DirtyData);
        }
        return *this;
    }

    // The value's current block (another view may have written it); the copy when the value
    // holds no block of this type.
    T Get() const
    {
        if (const void* pBlock = m_pProp->CustomData(typeid(T).name()); pBlock && m_pProp->CustomSize() == sizeof(T))
            std::memcpy(&m_value, pBlock, sizeof(T));
        return m_value;
    }

private:
    mutable T m_value;
    CProp* m_pProp;
};
