#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

namespace vyx {

/// A shape described as a function of a point: negative inside, positive outside and zero on the contour, sampled
/// over `bounds`. The base shape is its own contour everywhere.
class IsoObject : public RefCounted {
public:
  virtual double iso(double /*x*/, double /*y*/) const { return 0; }
  const Rect& getBounds() const { return bounds; }

protected:
  Rect bounds;
};

}  // namespace vyx
