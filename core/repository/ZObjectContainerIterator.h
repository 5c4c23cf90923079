#pragma once
// The type iterator: walks a live set of the registry without copying it.
#include "core/objectmodel/RefCountBase.h"
#include "core/repository/IZObjectIterator.h"

template <class C>
class ZObjectContainerIterator final : public RefCountBase<IZObjectIterator>
{
public:
    explicit ZObjectContainerIterator(const C& in_container) : m_pContainer(&in_container) {}

    IZObject* GetCurrent() const override
    {
        return (m_bStarted && m_it != m_pContainer->end()) ? *m_it : nullptr;
    }
    bool MoveNext() override
    {
        if (m_pContainer->empty())
            return false;
        if (!m_bStarted)
        {
            m_bStarted = true;
            m_it = m_pContainer->begin();
            return true;
        }
        if (m_it == m_pContainer->end())
            return false;
        ++m_it;
        return m_it != m_pContainer->end();
    }
    void Reset() override { m_bStarted = false; }

private:
    const C* m_pContainer;
    bool m_bStarted = false;
    typename C::const_iterator m_it{};
};
