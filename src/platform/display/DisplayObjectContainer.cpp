/*
 * Keeps an ordered child list and each child's parent pointer in step while event listeners may
 * rearrange the tree. Additions link the child first and announce it afterwards; removals announce
 * first and unlink last, so both stage broadcasts find the child on the stage. Because a dispatch
 * can change the list, the code after it checks the parent or looks the index up again. Drawing
 * runs from back to front, touch testing the other way.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <array>
#include <memory_resource>

#include "base/Checked.h"
#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

/// Enough for a frame's listeners without touching the heap.
constexpr std::size_t LISTENER_ROOM = 256;

// Walks depth first, a parent ahead of its children, and skips whole subtrees that
// `mayListenWithin` rules out. The pointers found own nothing.
void collectListeners(DisplayObject& object, std::string_view type, std::pmr::vector<DisplayObject*>& found) {
  if (!object.mayListenWithin(type)) return;
  if (object.hasEventListener(type)) found.push_back(&object);
  if (const DisplayObjectContainer* container = object.asContainer()) {
    for (const auto& child : container->children()) collectListeners(*child, type, found);
  }
}

}  // namespace

const PropertyList& DisplayObjectContainer::classProperties() {
  static const PropertyList list(DisplayObject::classProperties(),
                                 {property<&DisplayObjectContainer::touchGroup_>("touchGroup")});
  return list;
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // Others may still hold references to the children, which must not keep a pointer to a container
  // that is gone.
  for (const auto& child : children_) child.get()->parent_ = nullptr;
}

void DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, int index) {
  // The argument may be an entry of the list that the child is about to leave.
  const Ref<DisplayObject> added = child;
  if (index < 0 || index > numChildren()) throwError("Invalid child index");
  if (added->parent_ == this) return setChildIndex(added, index);

  // A listener to the removal may hand the child to yet another parent.
  while (added->parent_) added->removeFromParent();
  if (isWithin(added.get())) throwError("an object cannot be added to itself or to one of its children");
  // The index was checked before the removal's listeners ran, and they may have shortened the
  // list: an index of 3 becomes 2 if only two children remain.
  children_.insert(children_.begin() + std::min(index, numChildren()), added);
  added->parent_ = this;
  countFrameChannels(added->frameChannels_);
  added->setRequiresRedraw();
  added->dispatchEventWith(Event::ADDED, true);
  // A listener to `ADDED` may have moved the child away, and then there is nothing left to
  // announce here.
  if (added->parent_ == this) announce(*added, Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::removeChild(const Ref<DisplayObject>& child, bool dispose) {
  if (child && child->parent_ == this) removeChildAt(getChildIndex(child), dispose);
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  Ref<DisplayObject> child = getChildAt(index);
  child->setRequiresRedraw();
  // A listener may remove the child again, and must not be told of that as well.
  if (!std::exchange(child->leavingParent_, true)) {
    try {
      child->dispatchEventWith(Event::REMOVED, true);
      announce(*child, Event::REMOVED_FROM_STAGE);
    } catch (...) {
      // Left set, the flag would silence the events of later removals.
      child->leavingParent_ = false;
      throw;
    }
    child->leavingParent_ = false;
  }
  // A listener may have removed the child already, so the list and the channel counts change only
  // if it is still here. The index is looked up again because siblings may have shifted.
  if (child->parent_ == this) {
    children_.erase(children_.begin() + getChildIndex(child));
    child->parent_ = nullptr;
    countFrameChannels(-child->frameChannels_);
  }
  if (dispose) child->dispose();
  return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
  // Turns the inclusive end into an exclusive one: with five children, an end of 3 gives 4, and -1
  // gives 5.
  const int end = endIndex < 0 || endIndex >= numChildren() ? numChildren() : endIndex + 1;
  if (beginIndex < 0 || beginIndex >= end) return;
  // The copy holds references while listeners change the list; `removeChild` then skips those that
  // have already left.
  const std::vector leaving(children_.begin() + beginIndex, children_.begin() + end);
  for (const auto& child : leaving) removeChild(child, dispose);
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  return at(children_, index);
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
  const auto found = std::ranges::find_if(children_, [name](const auto& child) { return child->name() == name; });
  return found != children_.end() ? *found : nullptr;
}

int DisplayObjectContainer::getChildIndex(const Ref<DisplayObject>& child) const {
  const auto found = std::find(children_.begin(), children_.end(), child);
  return found != children_.end() ? static_cast<int>(found - children_.begin()) : -1;
}

void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, int index) {
  const auto from = std::find(children_.begin(), children_.end(), child);
  if (from == children_.end()) throwError("Not a child of this container");
  const auto to = children_.begin() + std::clamp(index, 0, numChildren() - 1);
  if (from == to) return;
  // Only the entries between the two places shift, by one: in A B C D, moving A to 2 gives B C A
  // D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  setRequiresRedraw();
}

void DisplayObjectContainer::swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second) {
  swapChildrenAt(getChildIndex(first), getChildIndex(second));
}

void DisplayObjectContainer::swapChildrenAt(int first, int second) {
  // Both lookups come before the swap, so a bad index, such as the -1 that `swapChildren` passes
  // for a stranger, leaves the order intact.
  std::swap(at(children_, first), at(children_, second));
  setRequiresRedraw();
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
  broadcast(*this, event);
}

void DisplayObjectContainer::broadcastEventWith(std::string_view type, std::any data) {
  Event event(type, false, std::move(data));
  broadcastEvent(event);
}

void DisplayObjectContainer::broadcast(DisplayObject& top, Event& event) {
  // The first 256 pointers lie on the stack, and `reserve` claims that room in one go; a longer
  // list moves to the heap.
  std::array<DisplayObject*, LISTENER_ROOM> storage;
  std::pmr::monotonic_buffer_resource arena(storage.data(), sizeof storage);
  std::pmr::vector<DisplayObject*> listeners(&arena);
  listeners.reserve(storage.size());
  // The recipients are fixed before the first dispatch, so an object that a listener adds does not
  // get this event.
  collectListeners(top, event.type(), listeners);
  // One that an earlier listener took away must still learn that it left, and nothing else.
  const bool reachesLeavers = event.type() == Event::REMOVED_FROM_STAGE;
  for (DisplayObject* listener : listeners) {
    if (reachesLeavers || listener->isWithin(&top)) listener->dispatchEvent(event);
  }
}

void DisplayObjectContainer::announce(DisplayObject& child, std::string_view type) {
  if (!child.stage()) return;
  Event event(type);
  broadcast(child, event);
}

void DisplayObjectContainer::render(Painter& painter) {
  // By index, since a child that lays itself out may change the list.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (!children_[i]->isMask()) painter.drawChild(*children_[i]);
  }
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* space) const {
  if (children_.empty()) return getTransformationMatrix(space).apply(Rect());
  Rect all = children_.front()->getBounds(space);
  for (std::size_t i = 1; i < children_.size(); ++i) all = all.united(children_[i]->getBounds(space));
  return all;
}

DisplayObject* DisplayObjectContainer::hitTest(Point localPoint) {
  if (!acceptsTouchAt(localPoint)) return nullptr;
  // Goes from the front child to the back. The `min` keeps the index valid if a test shortens the
  // list: at 4 with two children left, it goes on at 1.
  for (int i = numChildren() - 1; i >= 0; i = std::min(i, numChildren()) - 1) {
    DisplayObject& child = *children_[i];
    if (child.isMask()) continue;
    if (DisplayObject* hit = child.hitTest(child.transformationMatrix().inverted().apply(localPoint))) {
      return touchGroup_ ? this : hit;
    }
  }
  return nullptr;
}

void DisplayObjectContainer::onDispose() {
  // Backwards with the same guard as in `hitTest`, in case disposing one child takes others off
  // the list.
  for (int i = numChildren() - 1; i >= 0; i = std::min(i, numChildren()) - 1) children_[i]->dispose();
  DisplayObject::onDispose();
}

}  // namespace vyx
