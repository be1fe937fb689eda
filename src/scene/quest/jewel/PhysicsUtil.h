#pragma once

#include <optional>
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "platform/physics/Space.h"
#include "scene/quest/jewel/IsoObject.h"

namespace vyx {

class Bitmap;
class DisplayObject;

/// Pictures as physics bodies: their outlines, extracted once per name, and the body nearest to a touch.
class PhysicsUtil {
public:
  /// The dynamic body whose position is nearest to `point` among those with a shape in the circle (wholly, with
  /// `containment`) that meets `filter`; of equal distances the first found. None without one.
  static physics::Body* pickDynamicBodyInCircle(const physics::Space& space, Point point, double radius,
                                                bool containment = false,
                                                const std::optional<physics::Filter>& filter = std::nullopt);

  /// Inside where a pixel is more opaque than `alphaThreshold`. The picture is shared, not copied.
  static Ref<IsoObject> createBitmapDataIso(Ref<const Bitmap> picture, int alphaThreshold = 128);
  /// Inside where the object's own hit test finds it, over its own bounds.
  static Ref<IsoObject> createDisplayObjectIso(Ref<DisplayObject> object);

  /// A copy of the body known by `name` or, the first time, of one whose convex shapes follow the outline of `iso`
  /// over `bounds` and whose centre of mass lies at its origin. Cells of `granularity` (8 x 8 without one).
  static Ref<physics::Body> createBodyFromIso(const std::string& name, const IsoObject& iso, const Rect& bounds,
                                              bool sensorEnable = false,
                                              std::optional<Point> granularity = std::nullopt, int quality = 2,
                                              double simplification = 1.5);

  static double distance2D(Point begin, Point end) { return (end - begin).length(); }

  /// Forgets every known body; the quest ends with it.
  static void dispose();
  static std::size_t cachedBodyCount();
};

}  // namespace vyx
