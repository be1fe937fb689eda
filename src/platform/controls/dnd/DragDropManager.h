#pragma once

#include "platform/controls/dnd/DragDropEvent.h"

namespace vyx {

class Touch;

/// Marks a display object as one that drags may enter: mix it in.
class DropTarget {
public:
  virtual ~DropTarget() = default;
};

/// Runs the one drag. The innermost `DropTarget` under the finger is entered, and left before the next is. A release
/// over one that accepted gives it the drop; any other end gives it the exit. The source hears of the completion last.
class DragDropManager {
public:
  /// Cancels a drag that is running. The avatar, if any, follows the touch at that offset above everything else, and is
  /// taken off the stage but not disposed at the end.
  static void startDrag(const Ref<DisplayObject>& source, const Touch& touch, DragData data,
                        const Ref<DisplayObject>& avatar = nullptr, Point offset = {});
  /// Does nothing unless that is the target that the drag is over.
  static void acceptDrag(const EventDispatcher* target);
  /// Its events are over when it returns. Harmless without a drag.
  static void cancelDrag();

  static bool isDragging();
  /// Null without a drag.
  static DisplayObject* dragSource();
};

}  // namespace vyx
