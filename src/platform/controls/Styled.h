#pragma once

#include <utility>

namespace vyx {

/// Within its scope, setters are being called by a default style and not by the control's owner.
class Styling {
public:
  Styling() : outer_(std::exchange(active_, true)) {}
  Styling(const Styling&) = delete;
  ~Styling() { active_ = outer_; }

  static bool isActive() { return active_; }

private:
  static inline bool active_ = false;
  bool outer_;
};

/// A setting that a default style fills in only where the control's owner has made no choice.
template <class T>
class Styled {
public:
  Styled(T value = {}) : value_(std::move(value)) {}

  const T& operator*() const { return value_; }

  /// False when nothing has changed.
  bool set(T value) {
    if (Styling::isActive() && chosen_) return false;
    chosen_ = !Styling::isActive();
    return std::exchange(value_, value) != value;
  }

  /// Takes the other's value unless one was chosen here.
  void inherit(const Styled& other) {
    if (!chosen_) *this = other;
  }

private:
  T value_;
  bool chosen_ = false;
};

}  // namespace vyx
