#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace vyx {

/// A bar that shows a fraction of its texture, cut and never stretched.
class GeneralGauge : public Sprite {
public:
  VYX_PROPERTIES;

  explicit GeneralGauge(const Ref<Texture>& texture, double percent = 1);

  /// From 0 to 1; it is not clamped.
  double percent() const { return percent_; }
  void setPercent(double value) { change(percent_, value); }
  /// All three are on at first.
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool value) { change(horizontal_, value); }
  /// The side that is cut away: off, the bar shortens toward its left or top end.
  bool fromLeft() const { return fromLeft_; }
  void setFromLeft(bool value) { change(fromLeft_, value); }
  bool fromUp() const { return fromUp_; }
  void setFromUp(bool value) { change(fromUp_, value); }

  /// The size and the fraction stay. Null is ignored.
  const Ref<Texture>& texture() const { return image_->texture(); }
  void setTexture(const Ref<Texture>& texture);
  std::uint32_t color() const { return image_->color(); }
  void setColor(std::uint32_t color) { image_->setColor(color); }

private:
  template <class T>
  void change(T& field, T value) {
    if (std::exchange(field, value) != value) crop();
  }
  void crop();

  Ref<Quad> image_;
  Point fullSize_;
  double percent_;
  bool horizontal_ = true;
  bool fromLeft_ = true;
  bool fromUp_ = true;
};

}  // namespace vyx
