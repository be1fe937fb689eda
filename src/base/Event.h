#pragma once

#include <any>
#include <string_view>

#include "base/Error.h"

namespace vyx {

class EventDispatcher;

/// A named notice. It lives on its sender's stack: a listener copies what it wants to keep.
class Event {
public:
  static constexpr std::string_view ADDED = "added";
  static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
  static constexpr std::string_view CANCEL = "cancel";
  static constexpr std::string_view CHANGE = "change";
  static constexpr std::string_view CLOSE = "close";
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view ENTER_FRAME = "enterFrame";
  static constexpr std::string_view OPEN = "open";
  static constexpr std::string_view REMOVED = "removed";
  static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr std::string_view RESIZE = "resize";
  static constexpr std::string_view SCROLL = "scroll";
  static constexpr std::string_view TRIGGERED = "triggered";

  explicit Event(std::string_view type, bool bubbles = false, std::any data = {})
      : type_(type), data_(std::move(data)), bubbles_(bubbles) {}
  virtual ~Event() = default;

  std::string_view type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  /// The payload; null when there is none of that type.
  template <class T>
  const T* data() const {
    return std::any_cast<T>(&data_);
  }

  /// This event as its subclass; throws when it is of another.
  template <class T>
  T& as() {
    auto* event = dynamic_cast<T*>(this);
    if (!event) throwError("the event is of another class");
    return *event;
  }

  void stopPropagation() { stopped_ = true; }
  void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
  bool isStopped() const { return stopped_; }

  /// For senders that walk their own chain with `EventDispatcher::invokeEvent`.
  void setTarget(EventDispatcher* target) {
    target_ = target;
    stopped_ = stoppedAtOnce_ = false;
  }

private:
  friend class EventDispatcher;

  std::string_view type_;
  std::any data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool bubbles_;
  bool stopped_ = false;
  bool stoppedAtOnce_ = false;
};

}  // namespace vyx
