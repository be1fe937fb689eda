#pragma once

#include <concepts>

#include "base/Object.h"

namespace vyx {

class DragDropEvent;
class DragSourceComponent;
class TouchEvent;

/// Decides for drop targets. The event's target is the component under the finger.
class DropTargetListener {
public:
  virtual ~DropTargetListener() = default;

  /// True accepts the drag.
  virtual bool dragEnter(DragDropEvent& event, DragSourceComponent& dragSource) = 0;
  virtual void dragExit(DragDropEvent& event, DragSourceComponent& dragSource) = 0;
  virtual void dropped(DragDropEvent& event, DragSourceComponent& dragSource) = 0;
};

/// Decides for drag sources.
class DragSourceListener {
public:
  virtual ~DragSourceListener() = default;

  /// True lets the touch that has just begun become a drag.
  virtual bool isDraggable(TouchEvent& event, DragSourceComponent& dragSource) = 0;
  virtual void dragStarted(DragDropEvent& event, DragSourceComponent& dragSource) = 0;
  /// The event tells whether it was dropped.
  virtual void dragCompleted(DragDropEvent& event, DragSourceComponent& dragSource) = 0;
};

/// An `Object` in its role as a listener. Like a callback's owner, it is not kept and is absent once disposed.
template <class Listener>
class ListenerRef {
public:
  ListenerRef() = default;
  ListenerRef(std::nullptr_t) {}
  template <std::derived_from<Listener> T>
  ListenerRef(T* listener) : object_(listener), listener_(listener) {}

  Listener* get() const { return object_ && !object_->isDisposed() ? listener_ : nullptr; }

private:
  Weak<Object> object_;
  Listener* listener_ = nullptr;
};

}  // namespace vyx
