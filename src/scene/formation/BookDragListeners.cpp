/*
 * Turns drag events into the plain callbacks that a deck slot hands in, so the slot works without
 * the events themselves.
 */
#include "scene/formation/BookDragListeners.h"

#include "platform/controls/dnd/DragDropEvent.h"

namespace vyx {

void BookDragSourceListener::dragCompleted(DragDropEvent& event, DragSourceComponent& /*source*/) {
  drop_(event.isDropped);
}

void DeckDropTargetListener::setCallback(Action dropped, Action entered, Action exited) {
  dropped_ = std::move(dropped);
  entered_ = std::move(entered);
  exited_ = std::move(exited);
  enabled_ = true;
}

bool DeckDropTargetListener::dragEnter(DragDropEvent& event, DragSourceComponent& source) {
  auto* target = dynamic_cast<DragDropComponent*>(event.target());
  // A refused drag returns before entered_, so no preview starts for it.
  if (!enabled_ || target == &source) return false;
  entered_();
  return source.canDropTo(target);
}

}  // namespace vyx
