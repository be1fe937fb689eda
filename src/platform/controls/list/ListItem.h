#pragma once

#include <concepts>
#include <string>

#include "base/Error.h"
#include "base/Ref.h"

namespace vyx {

/// What a row shows: a shared record, or a value of any type. Copies share it, and are equal.
class ListItem {
public:
  ListItem() = default;
  ListItem(std::nullptr_t) {}
  ListItem(const char* text) : ListItem(std::string(text)) {}
  template <class T>
  ListItem(Ref<T> record) : held_(std::move(record)) {}
  template <class T>
    requires(!std::same_as<T, ListItem> && !std::is_pointer_v<T>)
  ListItem(T value) : held_(make<Holder<T>>(std::move(value))) {}

  /// `get<BookData>()` of a `Ref<BookData>`, `get<int>()` of an `int`; null for an item of another type.
  template <class T>
  T* get() const {
    auto* holder = dynamic_cast<Holder<T>*>(held_.get());
    if constexpr (std::derived_from<T, RefCounted>) {
      return holder;
    } else {
      return holder ? &holder->value : nullptr;
    }
  }
  /// Throws for an item of another type.
  template <class T>
  T& as() const {
    T* value = get<T>();
    if (!value) throwError("the list item is of another type");
    return *value;
  }

  explicit operator bool() const { return static_cast<bool>(held_); }
  const void* identity() const { return held_.get(); }
  bool operator==(const ListItem& other) const { return identity() == other.identity(); }

private:
  template <class T>
  struct Box : RefCounted {
    explicit Box(T value) : value(std::move(value)) {}
    T value;
  };
  template <class T>
  using Holder = std::conditional_t<std::derived_from<T, RefCounted>, T, Box<T>>;

  Ref<RefCounted> held_;
};

}  // namespace vyx
