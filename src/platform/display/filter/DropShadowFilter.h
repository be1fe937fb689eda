/*
 * Turns a distance and an angle into the offset at which the inherited glow draws its silhouette;
 * blurring, padding and drawing stay with GlowFilter.
 */
#pragma once

#include <numbers>

#include "platform/display/filter/GlowFilter.h"

namespace vyx {

/// A glow that is moved by a distance, at an angle in radians.
class DropShadowFilter : public GlowFilter {
public:
  VYX_PROPERTIES;

  explicit DropShadowFilter(double distance = 4, double angle = std::numbers::pi / 4, std::uint32_t color = 0,
                            double alpha = 0.5, double blur = 1)
      : GlowFilter(color, alpha, blur), distance_(distance), angle_(angle) {}

  double distance() const { return distance_; }
  double angle() const { return angle_; }
  void setDistance(double value) { change(distance_, value); }
  void setAngle(double radians) { change(angle_, radians); }

protected:
  // The distance is laid along the x axis and then turned: 4 at pi / 4 gives about 2.83 on each
  // axis.
  Point offset() const override { return Matrix::rotation(angle_).apply(Point(distance_, 0)); }

private:
  double distance_;
  double angle_;
};

}  // namespace vyx
