#pragma once

#include <memory>
#include <type_traits>

namespace vyx::content {

template <class T, auto release>
struct Releaser {
  void operator()(T* object) const {
    if constexpr (std::is_invocable_v<decltype(release), T*>)
      release(object);
    else
      release(&object);
  }
};

/// An object of a C library, with the function that frees it, given either the pointer or its address.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

}  // namespace vyx::content
