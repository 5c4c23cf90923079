#pragma once
// A re-entrance counter: held while it is not zero. Main thread only.
#include <cstdint>

class SimpleBoolLock
{
public:
    virtual ~SimpleBoolLock() = default;
    virtual void Lock() { ++m_count; }
    // Nothing when it is not held.
    virtual void Unlock()
    {
        if (m_count > 0)
            --m_count;
    }
    bool IsLocked() const { return m_count != 0; }

private:
    std::uint32_t m_count = 0;
};
