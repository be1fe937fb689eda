/*
 * Declares a filter with two blur amounts, which layouts and tweens can set as properties and
 * which decide both its padding and its drawing.
 */
#pragma once

#include "platform/display/filter/FragmentFilter.h"

namespace vyx {

/// A blur is the deviation of a bell curve.
class BlurFilter : public FragmentFilter {
public:
  VYX_PROPERTIES;

  explicit BlurFilter(double blurX = 1, double blurY = 1) : blurX_(blurX), blurY_(blurY) {}

  double blurX() const { return blurX_; }
  double blurY() const { return blurY_; }
  // Both setters go through the inherited change() instead of assigning the field directly.
  void setBlurX(double value) { change(blurX_, value); }
  void setBlurY(double value) { change(blurY_, value); }

protected:
  double padding() const override;
  void drawResult(Painter& painter, const Ref<RenderTexture>& picture, const Rect& area) override;

private:
  double blurX_;
  double blurY_;
};

}  // namespace vyx
