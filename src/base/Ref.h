#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace vyx {

/// The base of whatever a `Ref` can hold. The count starts at one, which `make` takes over: so a constructor may hand
/// out references to its own object, and an object on the stack or inside another is never deleted by one.
class RefCounted {
public:
  RefCounted() = default;
  RefCounted(const RefCounted&) noexcept {}
  RefCounted& operator=(const RefCounted&) noexcept { return *this; }
  virtual ~RefCounted() = default;

  void retain() const noexcept { ++refCount_; }
  void release() const noexcept {
    if (--refCount_ == 0) const_cast<RefCounted*>(this)->onUnreferenced();
  }
  std::uint32_t refCount() const noexcept { return refCount_; }

private:
  virtual void onUnreferenced() noexcept;

  mutable std::uint32_t refCount_ = 1;
};

[[noreturn]] void throwNullReference(const char* where);

/// The shared handle. Dereferencing a null one throws. `T` may be incomplete wherever the handle is only stored.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* object) noexcept : object_(object), counted_(object) { retain(); }
  Ref(const Ref& other) noexcept : object_(other.object_), counted_(other.counted_) { retain(); }
  Ref(Ref&& other) noexcept { swap(other); }

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(Ref<U> other) noexcept
      : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}

  ~Ref() {
    if (counted_) counted_->release();
  }

  Ref& operator=(Ref other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const noexcept { return object_; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!object_) [[unlikely]]
      throwNullReference(__PRETTY_FUNCTION__);
    return object_;
  }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  /// Null when the object is of another class.
  template <class U>
  Ref<U> as() const {
    return dynamic_cast<U*>(object_);
  }

  template <class U>
  bool operator==(const Ref<U>& other) const noexcept {
    return object_ == other.get();
  }
  bool operator==(const T* other) const noexcept { return object_ == other; }

private:
  template <class U>
  friend class Ref;
  template <class U, class... Args>
  friend Ref<U> make(Args&&... args);

  void retain() const noexcept {
    if (counted_) counted_->retain();
  }
  void swap(Ref& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  const RefCounted* counted_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  Ref<T> made;
  made.counted_ = made.object_ = new T(std::forward<Args>(args)...);
  return made;
}

/// The one `T` of the run: made at first use and never destroyed, so that nothing depends on the order of exit.
template <class T>
T& runLong() {
  static T& instance = *new T();
  return instance;
}

}  // namespace vyx

template <class T>
struct std::hash<vyx::Ref<T>> {
  std::size_t operator()(const vyx::Ref<T>& ref) const noexcept { return std::hash<T*>{}(ref.get()); }
};
