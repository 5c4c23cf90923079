#pragma once
// A non-owning reference to a callable, for passing "the rest of the work" down a call without
// a heap allocation (std::function allocates once its lambda holds more than two pointers).
// It must not outlive the callable it refers to: take it as a parameter, never store it.
#include <memory>
#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)>
{
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
    FunctionRef(F&& in_fn) noexcept // NOLINT(google-explicit-constructor): stands in for a lambda argument
        : m_pObject(const_cast<void*>(static_cast<const void*>(std::addressof(in_fn)))),
          m_pCall([](void* in_pObject, Args... in_args) -> R {
              return (*static_cast<std::add_pointer_t<std::remove_reference_t<F>>>(in_pObject))(
                  std::forward<Args>(in_args)...);
          })
    {
    }

    R operator()(Args... in_args) const { return m_pCall(m_pObject, std::forward<Args>(in_args)...); }

private:
    void* m_pObject;
    R (*m_pCall)(void*, Args...);
};
