#pragma once

#include <map>
#include <string>

#include "platform/display/DisplayObject.h"

namespace vyx {

/// What a drag carries, by format.
class DragData {
public:
  void setDataForFormat(std::string format, const Ref<Object>& value) { values_[std::move(format)] = value; }
  bool hasDataForFormat(std::string_view format) const { return values_.contains(format); }
  /// Null when there is none of that class.
  template <class T>
  Ref<T> getDataForFormat(std::string_view format) const {
    const auto found = values_.find(format);
    return found != values_.end() ? found->second.as<T>() : nullptr;
  }

private:
  std::map<std::string, Ref<Object>, std::less<>> values_;
};

/// None of them bubbles.
class DragDropEvent : public Event {
public:
  /// To the source.
  static constexpr std::string_view DRAG_START = "dragStart";
  static constexpr std::string_view DRAG_COMPLETE = "dragComplete";
  /// To a target.
  static constexpr std::string_view DRAG_ENTER = "dragEnter";
  static constexpr std::string_view DRAG_EXIT = "dragExit";
  static constexpr std::string_view DRAG_DROP = "dragDrop";

  DragDropEvent(std::string_view type, const DragData& dragData, bool isDropped = false)
      : Event(type), dragData(dragData), isDropped(isDropped) {}

  const DragData& dragData;
  const bool isDropped;
};

}  // namespace vyx
