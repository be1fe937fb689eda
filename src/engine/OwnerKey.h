#pragma once

#include <string>
#include <typeindex>
#include <variant>

#include "base/Object.h"

namespace vyx {

/// Who holds a lock: numbers and texts compare by value, objects and classes by identity.
class OwnerKey {
public:
  OwnerKey(int number) : value_(number) {}
  OwnerKey(std::string text) : value_(std::move(text)) {}
  OwnerKey(const char* text) : value_(std::string(text)) {}
  OwnerKey(const Object* object) : value_(object) {}

  /// The key of a class itself, for its static functions.
  template <class T>
  static OwnerKey of() {
    OwnerKey key(0);
    key.value_ = std::type_index(typeid(T));
    return key;
  }

  std::string toString() const;
  bool operator==(const OwnerKey&) const = default;

private:
  std::variant<int, std::string, const Object*, std::type_index> value_;
};

}  // namespace vyx
