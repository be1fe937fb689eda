/*
 * Holds the stage's size, colour and surround, and asks for a redraw when they are set. A touch
 * must pass the stage's own test and lie within its size before the children are asked.
 */
#include "platform/display/Stage.h"

#include "platform/display/Display.h"

namespace vyx {

void Stage::setStageSize(double width, double height) {
  if (width == stageWidth_ && height == stageHeight_) return;
  stageWidth_ = width;
  stageHeight_ = height;
  setRequiresRedraw();
  broadcastEventWith(Event::RESIZE);
}

void Stage::setColor(std::uint32_t color) {
  color_ = color;
  setRequiresRedraw();
}

void Stage::setSurround(const Ref<DisplayObject>& surround) {
  surround_ = surround;
  // The surround is no child, so the request goes to the display itself.
  Display::setRequiresRedraw();
}

DisplayObject* Stage::hitTest(Point localPoint) {
  if (!acceptsTouchAt(localPoint) || !Rect(0, 0, stageWidth_, stageHeight_).contains(localPoint)) return nullptr;
  DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint);
  return hit ? hit : this;
}

}  // namespace vyx
