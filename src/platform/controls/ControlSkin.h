#pragma once

#include "platform/controls/Styled.h"
#include "platform/display/DisplayObjectContainer.h"

namespace vyx {

/// A picture that a control shows as one of its parts, and stretches.
class ControlSkin {
public:
  const Ref<DisplayObject>& object() const { return *object_; }
  explicit operator bool() const { return static_cast<bool>(object()); }
  /// The size that it came with.
  Point naturalSize() const { return naturalSize_; }

  /// Makes it the owner's rearmost child, in place of the former one, which is not disposed. False for no change.
  bool set(DisplayObjectContainer& owner, const Ref<DisplayObject>& object);
  /// Both are harmless without a picture.
  void place(const Rect& area) const;
  void setVisible(bool visible) const;

private:
  Styled<Ref<DisplayObject>> object_;
  Point naturalSize_;
};

}  // namespace vyx
