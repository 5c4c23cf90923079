#pragma once
// The callback value of the system: an object together with one of its member
// functions, copied by value and called like a function. One type per call
// signature: fastdelegate::FastDelegate<void(int)>.
#include <cstring>
#include <type_traits>

// Calling through a member-function pointer makes g++ warn about reading a
// virtual table pointer from objects smaller than one, even when the bound
// function is not virtual (and about the object being uninitialised, which
// it is not); the call is well defined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace fastdelegate
{
template <typename Signature>
class FastDelegate;

template <typename R, typename... Args>
class FastDelegate<R(Args...)>
{
public:
    // An empty delegate: calling it is a caller error; test it first.
    FastDelegate() = default;

    template <typename C>
    FastDelegate(C* in_pObject, R (C::*in_pMethod)(Args...))
    {
        Bind(in_pObject, in_pMethod);
    }
    template <typename C>
    FastDelegate(const C* in_pObject, R (C::*in_pMethod)(Args...) const)
    {
        Bind(in_pObject, in_pMethod);
    }

    template <typename C>
    void Bind(C* in_pObject, R (C::*in_pMethod)(Args...))
    {
        using Method = R (C::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(m_method), "member function pointer too large");
        m_pObject = const_cast<void*>(static_cast<const void*>(in_pObject));
        std::memset(m_method, 0, sizeof(m_method));
        std::memcpy(m_method, &in_pMethod, sizeof(Method));
        m_pInvoke = [](void* in_p, const unsigned char* in_pStored, Args... in_args) -> R {
            Method method;
            std::memcpy(&method, in_pStored, sizeof(Method));
            return (static_cast<C*>(in_p)->*method)(static_cast<Args&&>(in_args)...);
        };
    }
    template <typename C>
    void Bind(const C* in_pObject, R (C::*in_pMethod)(Args...) const)
    {
        using Method = R (C::*)(Args...) const;
        static_assert(sizeof(Method) <= sizeof(m_method), "member function pointer too large");
        m_pObject = const_cast<void*>(static_cast<const void*>(in_pObject));
        std::memset(m_method, 0, sizeof(m_method));
        std::memcpy(m_method, &in_pMethod, sizeof(Method));
        m_pInvoke = [](void* in_p, const unsigned char* in_pStored, Args... in_args) -> R {
            Method method;
            std::memcpy(&method, in_pStored, sizeof(Method));
            return (static_cast<const C*>(in_p)->*method)(static_cast<Args&&>(in_args)...);
        };
    }

    void clear()
    {
        m_pObject = nullptr;
        m_pInvoke = nullptr;
        std::memset(m_method, 0, sizeof(m_method));
    }
    bool empty() const { return m_pInvoke == nullptr; }
    explicit operator bool() const { return !empty(); }

    R operator()(Args... in_args) const { return m_pInvoke(m_pObject, m_method, static_cast<Args&&>(in_args)...); }

    // Equal when bound to the same object and the same member function.
    bool operator==(const FastDelegate& in_other) const
    {
        return m_pObject == in_other.m_pObject && m_pInvoke == in_other.m_pInvoke &&
               std::memcmp(m_method, in_other.m_method, sizeof(m_method)) == 0;
    }

private:
    void* m_pObject = nullptr;
    R (*m_pInvoke)(void*, const unsigned char*, Args...) = nullptr;
    alignas(void*) unsigned char m_method[2 * sizeof(void*)] = {};
};

template <typename C, typename R, typename... Args>
FastDelegate<R(Args...)> MakeDelegate(C* in_pObject, R (C::*in_pMethod)(Args...))
{
    return FastDelegate<R(Args...)>(in_pObject, in_pMethod);
}

template <typename C, typename R, typename... Args>
FastDelegate<R(Args...)> MakeDelegate(const C* in_pObject, R (C::*in_pMethod)(Args...) const)
{
    return FastDelegate<R(Args...)>(in_pObject, in_pMethod);
}
} // namespace fastdelegate

#pragma GCC diagnostic pop
