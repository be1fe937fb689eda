#include "platform/physics/Outline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/physics/Chipmunk.h"

namespace vyx::physics {
namespace {

struct Sampler {
  const IsoFunction& iso;
  Rect bounds;
};

// The tracer follows where its samples rise above 0, so the function is turned over: inside becomes positive.
cpFloat sample(cpVect point, void* data) {
  const auto& sampler = *static_cast<const Sampler*>(data);
  const Rect& bounds = sampler.bounds;
  const bool inside =
      point.x >= bounds.x && point.x <= bounds.right() && point.y >= bounds.y && point.y <= bounds.bottom();
  if (inside) return -sampler.iso(point.x, point.y);
  // Beyond the bounds lies only outside, and so far out that a shape filling them is cut at their edge.
  const double nearest =
      sampler.iso(std::clamp(point.x, bounds.x, bounds.right()), std::clamp(point.y, bounds.y, bounds.bottom()));
  return -std::max(std::abs(nearest), 1.0) * 1000;
}

void collect(cpVect from, cpVect to, void* data) {
  cpPolylineSetCollectSegment(from, to, static_cast<cpPolylineSet*>(data));
}

struct SetDeleter {
  void operator()(cpPolylineSet* set) const { cpPolylineSetFree(set, true); }
};
struct LineDeleter {
  void operator()(cpPolyline* line) const { cpPolylineFree(line); }
};
using LineSet = std::unique_ptr<cpPolylineSet, SetDeleter>;
using Line = std::unique_ptr<cpPolyline, LineDeleter>;

// A closed line repeats its first corner at its end.
std::vector<Point> cornersOf(const cpPolyline& line) {
  int count = line.count;
  if (count > 1 && cpveql(line.verts[0], line.verts[count - 1])) --count;
  std::vector<Point> corners;
  corners.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) corners.push_back({line.verts[i].x, line.verts[i].y});
  return corners;
}

}  // namespace

std::vector<std::vector<Point>> traceConvexOutline(const IsoFunction& iso, const Rect& bounds,
                                                   const OutlineOptions& options) {
  std::vector<std::vector<Point>> polygons;
  const Point cell = options.cell;
  if (!iso || bounds.isEmpty() || !(cell.x > 0) || !(cell.y > 0)) return polygons;
  // One cell more on every side, sampled as outside, so that a shape touching the bounds still closes.
  const double columns = std::ceil(bounds.width / cell.x) + 2;
  const double rows = std::ceil(bounds.height / cell.y) + 2;
  if (columns * rows > 4e6) return polygons;
  const cpBB area = cpBBNew(bounds.x - cell.x, bounds.y - cell.y, bounds.x - cell.x + columns * cell.x,
                            bounds.y - cell.y + rows * cell.y);
  Sampler sampler{iso, bounds};
  LineSet lines(cpPolylineSetNew());
  const auto march = options.quality > 0 ? cpMarchSoft : cpMarchHard;
  march(area, static_cast<unsigned long>(columns) + 1, static_cast<unsigned long>(rows) + 1, 0, collect, lines.get(),
        sample, &sampler);

  for (int i = 0; i < lines->count; ++i) {
    cpPolyline* traced = lines->lines[i];
    if (!cpPolylineIsClosed(traced)) continue;
    const Line simple(cpPolylineSimplifyCurves(traced, std::max(options.simplification, 0.0)));
    if (simple->count < 4 || !cpPolylineIsClosed(simple.get())) continue;
    // A hole winds the other way; the shape around it covers it.
    if (!(cpAreaForPoly(simple->count, simple->verts, 0) > 0)) continue;
    const LineSet parts(cpPolylineConvexDecomposition(simple.get(), std::max(options.simplification, 0.0)));
    for (int j = 0; j < parts->count; ++j) {
      std::vector<Point> corners = cornersOf(*parts->lines[j]);
      if (corners.size() >= 3) polygons.push_back(std::move(corners));
    }
  }
  return polygons;
}

}  // namespace vyx::physics
