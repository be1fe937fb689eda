#pragma once

#include "sorv/dnd/DragDropComponent.h"
#include "sorv/dnd/DragSourceComponent.h"

namespace vyx {

/// A drag source that lets books go only while enabled.
class BookDragSourceListener : public Object, public DragSourceListener {
public:
  BookDragSourceListener(Action dragStart, Callback<void(bool)> drop)
      : dragStart_(std::move(dragStart)), drop_(std::move(drop)) {}

  bool isDraggable(TouchEvent& /*event*/, DragSourceComponent& /*source*/) override { return enabled_; }
  void dragStarted(DragDropEvent& /*event*/, DragSourceComponent& /*source*/) override { dragStart_(); }
  void dragCompleted(DragDropEvent& event, DragSourceComponent& source) override;

  bool isEnabled() const { return enabled_; }
  void setEnabled() { enabled_ = true; }
  void setDisabled() { enabled_ = false; }

private:
  Action dragStart_;
  Callback<void(bool)> drop_;
  bool enabled_ = false;
};

/// A deck slot as a target. It refuses the drag of its own book and, while disabled, every drag.
class DeckDropTargetListener : public Object, public DropTargetListener {
public:
  /// Enables the listener.
  void setCallback(Action dropped, Action entered, Action exited);

  bool dragEnter(DragDropEvent& event, DragSourceComponent& source) override;
  void dragExit(DragDropEvent& /*event*/, DragSourceComponent& /*source*/) override { exited_(); }
  void dropped(DragDropEvent& /*event*/, DragSourceComponent& /*source*/) override { dropped_(); }

  bool isEnabled() const { return enabled_; }
  void setEnabled() { enabled_ = true; }
  void setDisabled() { enabled_ = false; }

private:
  Action dropped_;
  Action entered_;
  Action exited_;
  bool enabled_ = false;
};

}  // namespace vyx
