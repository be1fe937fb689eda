/*
 * Turns pictures and display objects into physics bodies, and finds the body nearest to a point. A
 * picture or object is wrapped as a function that is negative inside its shape; createBodyFromIso
 * traces that function's outline into convex polygons and centres them. The finished body is
 * stored under its name in a cache that the functions here share, and callers receive copies. The
 * cache grows with each new name until dispose empties it.
 */
#include "scene/quest/jewel/PhysicsUtil.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/display/DisplayObject.h"
#include "platform/host/Bitmap.h"
#include "platform/physics/Outline.h"

namespace vyx {
namespace {

class BitmapDataIso : public IsoObject {
public:
  BitmapDataIso(Ref<const Bitmap> picture, int alphaThreshold)
      : picture_(std::move(picture)), alphaThreshold_(alphaThreshold) {
    bounds = picture_->rect();
  }

  // Blended between the four pixels around the point; beyond the picture lies transparency, so an opaque edge
  // still closes.
  double iso(double x, double y) const override {
    // Such a point counts as fully transparent; converting it to a pixel index below would be
    // undefined.
    if (!std::isfinite(x) || !std::isfinite(y)) return alphaThreshold_;
    const int width = picture_->width();
    const int height = picture_->height();
    // The base pixel is kept within the picture, so only its right and lower neighbours can fall
    // outside, and away() reads those as alpha 0.
    const int i = static_cast<int>(std::clamp(std::trunc(x), 0.0, width - 1.0));
    const int j = static_cast<int>(std::clamp(std::trunc(y), 0.0, height - 1.0));
    const auto away = [&](int px, int py) {
      const int alpha = px < width && py < height ? picture_->row(py)[px].a : 0;
      // With a threshold of 128 an opaque pixel gives -127 and a transparent one 128.
      return static_cast<double>(alphaThreshold_ - alpha);
    };
    const double fx = x - i;
    const double fy = y - j;
    // The weights put the contour between pixels rather than on their borders: from an opaque
    // pixel to a transparent one at threshold 128, the sum crosses zero at 127/255, just short of
    // halfway.
    return away(i, j) * (1 - fx) * (1 - fy) + away(i + 1, j) * fx * (1 - fy) + away(i, j + 1) * (1 - fx) * fy +
           away(i + 1, j + 1) * fx * fy;
  }

private:
  Ref<const Bitmap> picture_;
  int alphaThreshold_;
};

class DisplayObjectIso : public IsoObject {
public:
  explicit DisplayObjectIso(Ref<DisplayObject> object) : object_(std::move(object)) {
    // Measured in the object's own coordinates, and once: a later change of its size does not
    // reach these bounds.
    bounds = object_->getBounds(object_.get());
  }

  // Just the sign has meaning here; unlike the bitmap's values, the size says nothing about how
  // near the edge is.
  double iso(double x, double y) const override { return object_->hitTest({x, y}) ? -1 : 1; }

private:
  Ref<DisplayObject> object_;
};

std::unordered_map<std::string, Ref<physics::Body>>& bodyCache() {
  return runLong<std::unordered_map<std::string, Ref<physics::Body>>>();
}

}  // namespace

physics::Body* PhysicsUtil::pickDynamicBodyInCircle(const physics::Space& space, Point point, double radius,
                                                    bool containment, const std::optional<physics::Filter>& filter) {
  physics::Body* nearest = nullptr;
  double best = 0;
  for (physics::Body* body : space.queryCircle(point, radius, containment, filter)) {
    if (!body->isDynamic()) continue;
    const double distance = distance2D(point, body->position());
    // The first candidate is taken whatever its distance, since best means nothing until then.
    // Distance runs to the body's position, not its rim, so a large body under the point can lose
    // to a small one whose position is closer.
    if (!nearest || distance < best) {
      nearest = body;
      best = distance;
    }
  }
  return nearest;
}

Ref<IsoObject> PhysicsUtil::createBitmapDataIso(Ref<const Bitmap> picture, int alphaThreshold) {
  return make<BitmapDataIso>(std::move(picture), alphaThreshold);
}

Ref<IsoObject> PhysicsUtil::createDisplayObjectIso(Ref<DisplayObject> object) {
  return make<DisplayObjectIso>(std::move(object));
}

Ref<physics::Body> PhysicsUtil::createBodyFromIso(const std::string& name, const IsoObject& iso, const Rect& bounds,
                                                  bool sensorEnable, std::optional<Point> granularity, int quality,
                                                  double simplification) {
  auto& cache = bodyCache();
  // The name alone is the key: for a known one, iso, bounds, the sensor flag and the tracing
  // options are all ignored. A different shape or setting needs a name of its own.
  if (const auto found = cache.find(name); found != cache.end()) return found->second->copy();

  auto body = make<physics::Body>(physics::BodyKind::Dynamic);
  const physics::OutlineOptions options{granularity.value_or(Point{8, 8}), quality, simplification};
  const auto function = [&iso](double x, double y) { return iso.iso(x, y); };
  for (const auto& polygon : physics::traceConvexOutline(function, bounds, options))
    body->addPolygon(polygon, {}, {}, sensorEnable);
  // Needs all polygons in place first. A centre at (30, 20) moves the shapes by (-30, -20), so
  // that the body's position and its centre of mass coincide.
  body->moveShapes(Point{} - body->centreOfShapes());
  // The cache keeps the traced body itself and the caller gets a copy, as on every later call, so
  // moving the caller's body leaves the stored one as it was.
  cache.emplace(name, body);
  return body->copy();
}

// The next request for a name traces its outline anew.
void PhysicsUtil::dispose() {
  auto& cache = bodyCache();
  for (auto& [name, body] : cache) body->removeShapes();
  cache.clear();
}

std::size_t PhysicsUtil::cachedBodyCount() {
  return bodyCache().size();
}

}  // namespace vyx
