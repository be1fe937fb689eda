#pragma once

#include <cstdint>

#include "platform/display/filter/FragmentFilter.h"

namespace vyx {

/// A blurred silhouette behind the object. An alpha above 1 makes it denser.
class GlowFilter : public FragmentFilter {
public:
  VYX_PROPERTIES;

  explicit GlowFilter(std::uint32_t color = 0xFFFF00, double alpha = 1, double blur = 1)
      : color_(color), alpha_(alpha), blur_(blur) {}

  std::uint32_t color() const { return color_; }
  double alpha() const { return alpha_; }
  double blur() const { return blur_; }
  void setColor(std::uint32_t color) { change(color_, color); }
  void setAlpha(double value) { change(alpha_, value); }
  void setBlur(double value) { change(blur_, value); }

protected:
  /// Of the silhouette from the object.
  virtual Point offset() const { return {}; }
  double padding() const override { return blur_ * BLUR_REACH + offset().length(); }
  void drawResult(Painter& painter, const Ref<RenderTexture>& picture, const Rect& area) override;

private:
  std::uint32_t color_;
  double alpha_;
  double blur_;
};

}  // namespace vyx
