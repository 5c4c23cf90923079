#pragma once
// The intrusive, atomic reference count behind IRefCount. An object is born holding its
// creator's reference (count 1) and deletes itself when the last reference goes.
#include <atomic>
#include <cstdint>
#include <utility>

#include "core/objectmodel/IRefCount.h"

template <class T = IRefCount>
class RefCountBase : public T
{
public:
    template <typename... Args>
    explicit RefCountBase(Args&&... in_args) : T(std::forward<Args>(in_args)...)
    {
    }
    // A copy is a new object: it starts with its creator's one reference and never shares the
    // count of the original.
    RefCountBase(const RefCountBase& in_other) : T(in_other) {}
    RefCountBase& operator=(const RefCountBase& in_other)
    {
        T::operator=(in_other);
        return *this;
    }
    ~RefCountBase() override = default;

    std::uint32_t AddRef() override { return static_cast<std::uint32_t>(m_refCount.fetch_add(1) + 1); }

    // At 0 runs OnFinalRelease, then deletes the whole object, on the releasing thread.
    std::uint32_t Release() override
    {
        const std::int32_t previous = m_refCount.fetch_sub(1);
        if (previous != 1)
            return static_cast<std::uint32_t>(previous - 1);
        FinalRelease();
        return 0;
    }

    // Called once when the count reaches 0, before the destructor.
    virtual void OnFinalRelease() {}

    // The count as it is now (diagnostics and tests).
    std::int32_t GetRefCount() const { return m_refCount.load(); }

protected:
    // Data-model objects override it to move their destruction to the main thread.
    virtual void FinalRelease()
    {
        OnFinalRelease();
        delete this;
    }

private:
    std::atomic<std::int32_t> m_refCount{1};
};

// A concrete counted base for helpers that need nothing but a count.
class RefCount : public RefCountBase<IRefCount>
{
};
