#pragma once

#include "base/Object.h"

namespace vyx {

/// What all callbacks have in common, whatever their signature.
class CallbackTarget : public RefCounted {
public:
  explicit CallbackTarget(Ref<Lifeline> owner);
  ~CallbackTarget() override;

  bool isLive() const;
  Object* owner() const { return owner_ ? owner_.get()->object : nullptr; }
  virtual bool sameAs(const CallbackTarget& other) const { return this == &other; }

  static std::size_t liveCount();

private:
  Ref<Lifeline> owner_;
};

template <class Signature>
class Callback;

/// A stored function with an owner, made by `Object::bind` or `bindStatic`. The function may leave out all of its
/// arguments. Calling an empty or cut callback does nothing and gives `R()`. Copies share one identity.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>
  Callback(Bound<F> bound) : target_(make<Holder<F>>(std::move(bound))) {}

  R operator()(Args... args) const {
    if (!isLive()) return R();
    // The function may drop both this callback and the last reference to its owner.
    const Ref<Target> target = target_;
    const Ref<Object> owner = target->owner();
    return target->call(std::forward<Args>(args)...);
  }

  /// Whether one was given at all; see `isLive` for whether it would still run.
  explicit operator bool() const { return static_cast<bool>(target_); }
  bool isLive() const { return target_ && target_.get()->isLive(); }
  Object* owner() const { return target_ ? target_->owner() : nullptr; }
  /// How many callbacks share this one's identity, itself included: none when it is empty.
  std::uint32_t shareCount() const { return target_ ? target_->refCount() : 0; }

  bool operator==(const Callback& other) const {
    return target_ && other.target_ ? target_->sameAs(*other.target_) : target_ == other.target_;
  }

private:
  struct Target : CallbackTarget {
    using CallbackTarget::CallbackTarget;
    virtual R call(Args... args) = 0;
  };

  template <class F>
  struct Holder final : Target {
    explicit Holder(Bound<F>&& bound) : Target(std::move(bound.owner)), function(std::move(bound.function)) {}

    R call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<R>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(function());
      }
    }

    bool sameAs(const CallbackTarget& other) const override {
      if constexpr (requires(const F& f) { f.sameAs(f); }) {
        const auto* holder = dynamic_cast<const Holder*>(&other);
        return holder && this->owner() == other.owner() && function.sameAs(holder->function);
      } else {
        return this == &other;
      }
    }

    F function;
  };

  Ref<Target> target_;
};

using Action = Callback<void()>;

}  // namespace vyx
