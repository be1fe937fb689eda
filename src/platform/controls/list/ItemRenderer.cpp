/*
 * Connects a recycled row to its item: new data only sets a flag, and the next draw commits it
 * before the base class draws.
 */
#include "platform/controls/list/ItemRenderer.h"

#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/input/TouchEvent.h"

namespace vyx {

ItemRenderer::ItemRenderer() {
  addEventListener(TouchEvent::TOUCH, bind(&ItemRenderer::onRowTouch));
}

void ItemRenderer::setData(ListItem data) {
  data_ = std::move(data);
  dataChanged_ = true;
  invalidate();
}

void ItemRenderer::draw() {
  // Cleared before the call, so that data set during `commitData` is committed by a later draw.
  if (std::exchange(dataChanged_, false)) commitData();
  LayoutGroup::draw();
}

void ItemRenderer::onRowTouch(Event& event) {
  const Touch* touch = event.as<TouchEvent>().getTouch(*this, TouchPhase::Ended);
  if (!touch || touch->cancelled || !isEnabled()) return;
  if (contains(Display::stage().hitTest(touch->position))) dispatchEventWith(Event::TRIGGERED);
}

}  // namespace vyx
