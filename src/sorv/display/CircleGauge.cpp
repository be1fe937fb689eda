#include "sorv/display/CircleGauge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/animation/Juggler.h"

namespace vyx {
namespace {

/// Of the polygon around the circle.
constexpr int SIDES = 8;

}  // namespace

const PropertyList& CircleGauge::classProperties() {
  using G = CircleGauge;
  static const PropertyList list(Image::classProperties(), {
                                                               property<&G::percent, &G::setPercent>("percent"),
                                                               property<&G::invert_>("invert"),
                                                           });
  return list;
}

CircleGauge::CircleGauge(const Ref<Texture>& texture) : Image(texture) {
  createSector(1);
}

void CircleGauge::setupVertices() {
  // A gauge is a sector of its own picture: no mask, so that it draws with the pictures beside it at once.
  createSector(share_);
}

void CircleGauge::init() {
  playing_ = true;
  finished_ = false;
  elapsedTime_ = 0;
  setPercent(0);
}

void CircleGauge::start() {
  init();
  Juggler::global().add(this);
}

void CircleGauge::finish() {
  stop();
  finished_ = true;
  Juggler::global().remove(this);
}

void CircleGauge::advanceTime(double time) {
  if (!playing_) return;
  elapsedTime_ += time;
  setPercent(cycleTime_ > 0 ? std::min(elapsedTime_ / cycleTime_, 1.0) : 1);
}

void CircleGauge::setPercent(double value) {
  if (std::exchange(percent_, value) != value) createSector(invert_ ? 1 - value : value);
}

void CircleGauge::createSector(double share) {
  using std::numbers::pi;
  share_ = share;
  const double sides = share > 0 ? std::min(share, 1.0) * SIDES : 0;
  const Point center = size() * 0.5;
  const Point top(0, -center.x / std::cos(pi / SIDES));
  // The picture's pixels within the gauge, as a quad shows them: a trimmed region lies inside its frame. The sector
  // is cut to them, as the quad would cut it.
  Rect area(0, 0, size().x, size().y);
  if (const Texture* shown = texture().get(); shown && shown->frame()) {
    area = Matrix::scaling(size().x / shown->frameWidth(), size().y / shown->frameHeight()).apply(shown->pixelArea());
  }
  const auto along = [](double at, double from, double length) {
    return length > 0 ? std::clamp((at - from) / length, 0.0, 1.0) : 0.0;
  };
  const auto corner = [&](Point p) {
    const Point texCoords(along(p.x, area.x, area.width), along(p.y, area.y, area.height));
    return Vertex::at({area.x + texCoords.x * area.width, area.y + texCoords.y * area.height}, texCoords);
  };
  MeshData& fan = editData();
  fan.clear();
  fan.vertices.push_back(corner(center));
  fan.vertices.push_back(corner(center + top));
  // Always the whole fan: the sides past the share fold onto its edge and cover nothing. A mesh of one size keeps
  // a running gauge from growing the frame's buffers as it fills.
  for (VertexIndex side = 1; side <= SIDES; ++side) {
    const double angle = std::min<double>(side, sides) / SIDES * 2 * pi;
    fan.vertices.push_back(corner(center + Matrix::rotation(angle).apply(top)));
    fan.indices.insert(fan.indices.end(), {0, side, static_cast<VertexIndex>(side + 1)});
  }
  Mesh::setColor(color());
}

}  // namespace vyx
