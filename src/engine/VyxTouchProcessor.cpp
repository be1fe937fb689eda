/*
 * Puts a lock and an error barrier around the display's own touch processing. While locked, wheel
 * and touch input is dropped before the base class sees it. A standard exception thrown by a
 * handler ends here in the log, and a response mismatch is also reported to FrameUpdate.
 */
#include "engine/VyxTouchProcessor.h"

#include "base/Logger.h"
#include "base/TypeName.h"
#include "engine/FrameUpdate.h"
#include "platform/controls/dnd/DragDropManager.h"
#include "platform/display/Display.h"
#include "protocol/ResponseMismatchError.h"
#include "sorv/core/ObjectUtil.h"

namespace vyx {
namespace {

void traceTarget(const Touch& touch) {
  const DisplayObject* target = touch.target();
  if (touch.phase != TouchPhase::Began || !target) return;
  Logger::debug("%%% Touch target=[object {}]{}, name:{}, X:{}, Y:{}] %%%", typeName(typeid(*target)),
                ObjectUtil::getInstanceId(target), target->name(), touch.position.x, touch.position.y);
}

}  // namespace

VyxTouchProcessor::VyxTouchProcessor() : TouchProcessor(Display::stage()) {}

// Touches are dropped from now on, the one that would end a drag among them, so the drag is
// cancelled here.
void VyxTouchProcessor::lockTouchInput() {
  locked_ = true;
  DragDropManager::cancelDrag();
}

void VyxTouchProcessor::processWheel(Point position, Point delta) {
  if (!locked_) TouchProcessor::processWheel(position, delta);
}

void VyxTouchProcessor::processTouches(Touches touches) {
  if (locked_) return;
  try {
    TouchProcessor::processTouches(touches);
  } catch (const ResponseMismatchError& error) {
    // What a tap opens may find the server's data unfit, as a frame may.
    Logger::error("processTouches : {}, trace:{}", error, error);
    FrameUpdate::tellOfMismatch();
  } catch (const std::exception& error) {
    Logger::error("processTouches : {}, trace:{}", error, error);
  }
  // Reached after a caught error as well, so touches are traced even when a handler failed.
  if (!showTouchTarget) return;
  for (const auto& touch : touches) traceTarget(*touch);
}

}  // namespace vyx
