/*
 * Follows one touch from the start of a drag to its end and turns its positions into enter, exit
 * and drop events. The manager's static methods act on a single stored Drag, which listens to
 * touches and activation itself. Each move looks for the target under the finger, and finish sends
 * the last events and lets go of the objects. Listeners run in the middle of these steps and may
 * cancel or replace the drag, so the order in which state is changed and events are sent matters.
 */
#include "platform/controls/dnd/DragDropManager.h"

#include "base/Logger.h"
#include "platform/controls/popup/PopUpManager.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/input/TouchProcessor.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Input.h"

namespace vyx {
namespace {

std::string_view nameOf(const DisplayObject* object) {
  if (!object) return "none";
  return object->name().empty() ? std::string_view("(unnamed)") : std::string_view(object->name());
}

// Climbs from the object that was hit to the nearest DropTarget around it; null when there is
// none.
DisplayObject* targetAt(Point position) {
  DisplayObject* object = Display::stage().hitTest(position);
  while (object && !dynamic_cast<DropTarget*>(object)) object = object->parent();
  return object;
}

/// Any listener may end it or start another, so each step checks that it still runs.
class Drag : public Object {
public:
  Drag(const Ref<DisplayObject>& source, int touchId, DragData data, const Ref<DisplayObject>& avatar, Point offset)
      : source_(&*source), avatar_(avatar), data_(std::move(data)), offset_(offset), touchId_(touchId) {}

  bool isRunning() const { return !isDisposed(); }
  DisplayObject* source() const { return source_.get(); }

  void start(Point position) {
    TouchProcessor::observers().add(bind(&Drag::onTouch));
    Input::onActivation().add(bind([this](bool active) {
      // Losing activation cancels the drag, even over a target that has accepted it.
      if (!active) finish(false);
    }));
    if (avatar_) {
      avatarWasTouchable_ = avatar_->touchable();
      // The avatar lies under the finger, so the hit test would find it instead of the target
      // below.
      avatar_->setTouchable(false);
      placeAvatar(position);
      PopUpManager::addPopUp(avatar_, false);
    }
    send(*source_, DragDropEvent::DRAG_START);
    // Looks for a target at once, so one that lies under the starting point is entered without any
    // movement, but after the source has heard of the start.
    moveTo(position);
  }

  void accept(const EventDispatcher* target) {
    // Without the first test, a null argument would match while the drag is over no target.
    if (target_ && target_.get() == target) accepted_ = true;
  }

  void finish(bool released) {
    if (!isRunning()) return;
    // Comes before any event, so that listeners find no running drag and a nested cancelDrag does
    // nothing.
    dispose();
    const bool dropped = released && accepted_;
    // Where a drag ends, for reading a drop that did not land where it was meant to.
    Logger::debug("drag of {} {} at {},{} over {} (hit {}): {}", nameOf(source_.get()),
                  released ? "released" : "cancelled", last_.x, last_.y, nameOf(target_.get()),
                  nameOf(Display::stage().hitTest(last_)),
                  dropped ? "dropped" : (!target_ ? "no target" : (accepted_ ? "not released" : "refused")));
    if (target_) send(*target_, dropped ? DragDropEvent::DRAG_DROP : DragDropEvent::DRAG_EXIT, dropped);
    if (avatar_) {
      avatar_->removeFromParent();
      avatar_->setTouchable(avatarWasTouchable_);
    }
    send(*source_, DragDropEvent::DRAG_COMPLETE, dropped);
    // The finished Drag stays in State until the next one replaces it, so it must not keep these
    // objects alive.
    source_ = target_ = avatar_ = nullptr;
    data_ = {};
  }

private:
  void onTouch(const Touch& touch, DisplayObject* /*under*/) {
    if (touch.id != touchId_) return;
    // Moves first, so that the drop goes to the target at the last position; one that is entered
    // only now can still accept in its enter listener.
    moveTo(touch.position);
    // Any phase but Moved ends the drag, and only Ended counts as a release.
    if (touch.phase != TouchPhase::Moved) finish(touch.phase == TouchPhase::Ended);
  }

  void moveTo(Point position) {
    if (!isRunning()) return;
    last_ = position;
    if (avatar_) placeAvatar(position);
    // Within the same target nothing is sent, and its acceptance stands.
    if (target_ == targetAt(position)) return;
    accepted_ = false;
    // target_ is null while the exit is sent, so a listener that cancels the drag does not cause a
    // second exit.
    if (const Ref<DisplayObject> left = std::exchange(target_, nullptr)) send(*left, DragDropEvent::DRAG_EXIT);
    if (!isRunning()) return;
    // Looked up again, because the exit listener may have changed what lies at that position.
    target_ = targetAt(position);
    if (target_) send(*target_, DragDropEvent::DRAG_ENTER);
  }

  // The offset is added in stage coordinates, before the point is turned into those of the pop-up
  // root.
  void placeAvatar(Point position) { avatar_->setPosition(PopUpManager::root().globalToLocal(position + offset_)); }

  /// Guarded, so that a listener's error leaves no avatar behind and no source waiting.
  void send(DisplayObject& receiver, std::string_view type, bool dropped = false) {
    // The event only refers to its data, and a listener that ends the drag clears data_; the copy
    // outlasts the dispatch.
    const DragData data = data_;
    DragDropEvent event(type, data, dropped);
    FrameLoop::guard([&] { receiver.dispatchEvent(event); });
  }

  Ref<DisplayObject> source_;
  Ref<DisplayObject> avatar_;
  Ref<DisplayObject> target_;
  DragData data_;
  Point offset_;
  Point last_;
  int touchId_;
  // Belongs to the current target: a new target has to accept for itself.
  bool accepted_ = false;
  bool avatarWasTouchable_ = true;
};

struct State {
  Ref<Drag> drag;
};

// A drag that is over still sits in State, so having one there is not enough.
Drag* runningDrag() {
  Drag* drag = runLong<State>().drag.get();
  return drag && drag->isRunning() ? drag : nullptr;
}

}  // namespace

void DragDropManager::startDrag(const Ref<DisplayObject>& source, const Touch& touch, DragData data,
                                const Ref<DisplayObject>& avatar, Point offset) {
  // The old drag sends its exit and completion before the new one starts.
  cancelDrag();
  Ref<Drag>& drag = runLong<State>().drag;
  drag = make<Drag>(source, touch.id, std::move(data), avatar, offset);
  // Stored before it starts, so that listeners of the first events can already accept or cancel
  // it.
  drag->start(touch.position);
}

void DragDropManager::acceptDrag(const EventDispatcher* target) {
  if (Drag* drag = runningDrag()) drag->accept(target);
}

void DragDropManager::cancelDrag() {
  if (Drag* drag = runningDrag()) drag->finish(false);
}

bool DragDropManager::isDragging() {
  return runningDrag() != nullptr;
}

DisplayObject* DragDropManager::dragSource() {
  return isDragging() ? runningDrag()->source() : nullptr;
}

}  // namespace vyx
