// NotCloned<T>: a component field that a copy (Instantiate's clone) does not take over.
#pragma once

#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// A value (not another wrapper) that the wrapped field can be assigned from.
template <class U, class Wrapper, class T>
concept AssignableValue = !std::is_same_v<std::remove_cvref_t<U>, Wrapper> && std::is_assignable_v<T&, U&&>;
// A handle, pointer or optional: tested as bool only explicitly.
template <class T>
concept ExplicitlyTestable =
    !std::is_convertible_v<const T&, bool> && std::is_constructible_v<bool, const T&>;
}  // namespace detail

// Run-time state of a component (registrations, caches, running routines, pools, play state) is
// wrapped at its field so the component's copy constructor can stay defaulted: a copy of the
// wrapper is a fresh value, T{Start...}, the same value a new component starts with. Assigning one
// wrapper to another resets the target the same way. A move carries the value over.
//
//   NotCloned<std::vector<Ref<Toggle>>> toggles_;
//   NotCloned<int, -1> first_;        // starts at -1, and so does a copy
//   NotCloned<bool, true> canShow_;
template <class T, auto... Start>
class NotCloned {
  public:
    NotCloned() : value_{Start...} {}
    NotCloned(const T& v) : value_(v) {}
    NotCloned(T&& v) : value_(std::move(v)) {}
    NotCloned(const NotCloned&) : NotCloned() {}
    NotCloned(NotCloned&&) = default;
    NotCloned& operator=(const NotCloned&) {
        value_ = T{Start...};
        return *this;
    }
    NotCloned& operator=(NotCloned&&) = default;
    template <detail::AssignableValue<NotCloned, T> U>
    NotCloned& operator=(U&& v) {
        value_ = std::forward<U>(v);
        return *this;
    }

    T& get() { return value_; }
    const T& get() const { return value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    // Tests a handle, pointer or optional as it would be tested unwrapped.
    explicit operator bool() const requires detail::ExplicitlyTestable<T> {
        return static_cast<bool>(value_);
    }

  private:
    T value_;
};

}  // namespace engine
