#pragma once

#include <cstdint>

#include "platform/display/DisplayObjectContainer.h"

namespace vyx {

/// The root of what is shown: `Display::stage()`. It takes the touches that hit nothing else.
class Stage : public DisplayObjectContainer {
public:
  /// In points.
  double stageWidth() const { return stageWidth_; }
  double stageHeight() const { return stageHeight_; }
  /// Broadcasts `Event::RESIZE`.
  void setStageSize(double width, double height);

  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t color);

  /// Drawn in the stage's points beneath it, where a window of other proportions than the stage's shows more than
  /// the stage: so that its sides are not bare. It is no child of the stage and takes no touches. Null for none.
  DisplayObject* surround() const { return surround_.get(); }
  void setSurround(const Ref<DisplayObject>& surround);

  DisplayObject* hitTest(Point localPoint) override;

private:
  double stageWidth_ = 0;
  double stageHeight_ = 0;
  std::uint32_t color_ = 0;
  Ref<DisplayObject> surround_;
};

}  // namespace vyx
