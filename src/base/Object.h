#pragma once

#include <type_traits>

#include "base/Ref.h"

namespace vyx {

class Object;

/// What weak references share: it outlives its object and tells whether that is still there.
struct Lifeline : RefCounted {
  Object* object = nullptr;
};

/// A function with its owner, on its way to becoming a `Callback`. No lifeline: owned by the run.
template <class F>
struct Bound {
  Ref<Lifeline> owner;
  F function;
};

/// A member function of one object. Two are equal when they name the same, which gives their callbacks one identity.
template <class Class, class Method>
struct BoundMethod {
  Class* object;
  Method Class::*method;

  template <class... Args>
  auto operator()(Args&&... args) const -> decltype((object->*method)(std::forward<Args>(args)...)) {
    return (object->*method)(std::forward<Args>(args)...);
  }
  bool sameAs(const BoundMethod& other) const { return object == other.object && method == other.method; }
};

/// The base of everything that owns callbacks. When its last `Ref` goes it is only retired, and its memory stays until
/// `collect` at the end of the frame: `this` and plain pointers are safe for the rest of any call.
class Object : public RefCounted {
public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  /// Cuts the object's callbacks and lets it release what it holds. A second call does nothing.
  void dispose();
  bool isDisposed() const { return disposed_; }

  /// Ties a function to this object: it is skipped once the object is disposed or no longer referenced. Capture `this`
  /// and not a `Ref` to it, which would keep the object for ever.
  template <class F>
  Bound<F> bind(F function) {
    return {lifeline(), std::move(function)};
  }

  /// `bind(&Dialog::onTouch)` is the same callback each time, so it can be removed without having been kept.
  template <class Class, class Method>
  Bound<BoundMethod<Class, Method>> bind(Method Class::*method) {
    return {lifeline(), {static_cast<Class*>(this), method}};
  }

  const Ref<Lifeline>& lifeline() const;

  /// Frees the retired objects. Only the frame loop calls this, between frames.
  static void collect();
  /// Objects in memory, the retired ones included.
  static std::size_t liveCount();

protected:
  /// Runs once, with the callbacks already cut. An override ends by calling its base's.
  virtual void onDispose() {}

private:
  void onUnreferenced() noexcept final;

  bool disposed_ = false;
  bool retired_ = false;
  mutable Ref<Lifeline> lifeline_;
  Object* nextRetired_ = nullptr;
};

/// Ties a function to the run itself: for static services, and for what must happen whichever screen is left.
template <class F>
Bound<F> bindStatic(F function) {
  return {nullptr, std::move(function)};
}

/// A reference up or sideways, which does not keep its object.
template <class T>
class Weak {
public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : object_(object), lifeline_(object ? object->lifeline() : nullptr) {}
  template <class U>
  Weak(const Ref<U>& object) : Weak(object.get()) {}

  /// Null once nothing refers to the object. A disposed object is still there.
  T* get() const {
    const Object* object = lifeline_ ? lifeline_.get()->object : nullptr;
    return object && object->refCount() > 0 ? object_ : nullptr;
  }
  Ref<T> lock() const { return get(); }
  T* operator->() const { return lock().operator->(); }
  explicit operator bool() const { return get() != nullptr; }

private:
  T* object_ = nullptr;
  Ref<Lifeline> lifeline_;
};

}  // namespace vyx
