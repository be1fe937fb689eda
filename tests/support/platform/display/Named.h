#pragma once

#include <string>

#include "base/Ref.h"

namespace vyx {

/// The display object under that name, as a layout would have named it: for widgets put together by hand.
template <class T>
Ref<T> named(Ref<T> object, std::string name) {
  object->setName(std::move(name));
  return object;
}

}  // namespace vyx
