#pragma once

#include <algorithm>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace vyx {

/// Holds children, the first at the back. A child gets the bubbling `ADDED` and `REMOVED`; it and all inside it get
/// `ADDED_TO_STAGE` and `REMOVED_FROM_STAGE`, at once, the latter while they are still on the stage.
class DisplayObjectContainer : public DisplayObject {
public:
  VYX_PROPERTIES;

  ~DisplayObjectContainer() override;

  /// Takes the child from its old parent; one that is already here moves to the top.
  void addChild(const Ref<DisplayObject>& child) { addChildAt(child, numChildren()); }
  virtual void addChildAt(const Ref<DisplayObject>& child, int index);
  /// Does nothing for an object that is not a child.
  void removeChild(const Ref<DisplayObject>& child, bool dispose = false);
  virtual Ref<DisplayObject> removeChildAt(int index, bool dispose = false);
  /// From `beginIndex` to `endIndex`, both included; -1 is the last.
  void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

  int numChildren() const { return static_cast<int>(children_.size()); }
  /// Loop over a copy when the loop may add or remove children.
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }
  /// Throws when there is none.
  Ref<DisplayObject> getChildAt(int index) const;
  /// Among the direct children; null when there is none.
  Ref<DisplayObject> getChildByName(std::string_view name) const;
  /// -1 for an object that is not a child.
  int getChildIndex(const Ref<DisplayObject>& child) const;
  /// An index past the end means the top.
  virtual void setChildIndex(const Ref<DisplayObject>& child, int index);
  void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
  virtual void swapChildrenAt(int first, int second);
  template <class Less>
  void sortChildren(Less less) {
    std::stable_sort(children_.begin(), children_.end(), less);
    setRequiresRedraw();
  }
  /// Whether the object is this one or lies inside it, however deep.
  bool contains(const Ref<DisplayObject>& object) const { return object && object->isWithin(this); }

  /// Touches on the children count as touches on the container itself.
  bool touchGroup() const { return touchGroup_; }
  void setTouchGroup(bool value) { touchGroup_ = value; }

  /// Sends the event to this container and to all that lies inside it now, parents first.
  void broadcastEvent(Event& event);
  void broadcastEventWith(std::string_view type, std::any data = {});

  DisplayObjectContainer* asContainer() final { return this; }
  void render(Painter& painter) override;
  Rect getBounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(Point localPoint) override;

protected:
  /// Disposes the children too.
  void onDispose() override;

private:
  static void broadcast(DisplayObject& top, Event& event);
  static void announce(DisplayObject& child, std::string_view type);

  std::vector<Ref<DisplayObject>> children_;
  bool touchGroup_ = false;
};

}  // namespace vyx
