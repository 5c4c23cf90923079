#pragma once
// Holds one reference on a reference-counted object (anything with AddRef and Release).
#include <cstddef>
#include <functional>
#include <utility>

template <class T>
class CSmartPtr
{
public:
    CSmartPtr() = default;
    CSmartPtr(std::nullptr_t) {}
    // Adds a reference of its own; a null pointer holds nothing.
    CSmartPtr(T* in_p) : m_p(in_p)
    {
        if (m_p)
            m_p->AddRef();
    }
    CSmartPtr(const CSmartPtr& in_other) : CSmartPtr(in_other.m_p) {}
    CSmartPtr(CSmartPtr&& in_other) noexcept : m_p(std::exchange(in_other.m_p, nullptr)) {}
    ~CSmartPtr() { Reset(); }

    CSmartPtr& operator=(const CSmartPtr& in_other)
    {
        CSmartPtr copy(in_other);
        std::swap(m_p, copy.m_p);
        return *this;
    }
    CSmartPtr& operator=(CSmartPtr&& in_other) noexcept
    {
        CSmartPtr moved(std::move(in_other));
        std::swap(m_p, moved.m_p);
        return *this;
    }
    CSmartPtr& operator=(T* in_p)
    {
        CSmartPtr copy(in_p);
        std::swap(m_p, copy.m_p);
        return *this;
    }

    // Takes over a pointer that already carries a reference (a creation or a lookup by GUID)
    // without adding one; the reference held before is released.
    void Attach(T* in_p)
    {
        T* pOld = std::exchange(m_p, in_p);
        if (pOld)
            pOld->Release();
    }
    // Gives up the pointer together with its reference.
    T* Detach() { return std::exchange(m_p, nullptr); }
    // Releases the held object, if any, and becomes null; nothing on an empty pointer.
    void Reset()
    {
        if (T* p = std::exchange(m_p, nullptr))
            p->Release();
    }
    void Release() { Reset(); }

    // Takes over a counted object when it implements T (the previous one is released; true);
    // otherwise releases the given object, keeps the previous value and answers false.
    // Null gives false and changes nothing.
    template <class U>
    bool AssignDynamicCast(U* in_pCounted)
    {
        if (!in_pCounted)
            return false;
        T* pTyped = dynamic_cast<T*>(in_pCounted);
        if (!pTyped)
        {
            in_pCounted->Release();
            return false;
        }
        Attach(pTyped);
        return true;
    }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    friend bool operator==(const CSmartPtr& in_a, const CSmartPtr& in_b) { return in_a.m_p == in_b.m_p; }

private:
    T* m_p = nullptr;
};

// Orders smart pointers by the identity of the object they hold.
struct CSmartPtrLess
{
    template <class T>
    bool operator()(const CSmartPtr<T>& in_a, const CSmartPtr<T>& in_b) const
    {
        return std::less<T*>()(in_a.Get(), in_b.Get());
    }
};
