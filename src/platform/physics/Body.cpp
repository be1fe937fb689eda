/*
 * Wraps a Chipmunk body and keeps two lists in step: `shapeDescs_` describes each shape and
 * `shapes_` holds the library's object built from it, at the same index. Changes of place or
 * material edit the descriptions and rebuild the objects, while filter and sensor are written to
 * both directly. A dynamic body's moment comes from the descriptions through `setMass`, which is
 * called again with the unchanged mass after shapes are added, moved or given another material.
 */
#include "platform/physics/Body.h"

#include <cmath>
#include <stdexcept>

#include "platform/physics/Chipmunk.h"
#include "platform/physics/Space.h"

namespace vyx::physics {
namespace {

cpVect toCp(Point point) {
  return cpv(point.x, point.y);
}
Point fromCp(cpVect vector) {
  return {vector.x, vector.y};
}

std::vector<cpVect> toCp(const std::vector<Point>& points) {
  std::vector<cpVect> vectors;
  vectors.reserve(points.size());
  for (const Point& point : points) vectors.push_back(toCp(point));
  return vectors;
}

}  // namespace

// A dynamic body starts with mass 1 and moment 1, and adding shapes does not change that mass.
// Density only weighs the shapes against each other; the total comes from `setMass`.
Body::Body(BodyKind kind) : kind_(kind), body_(kind == BodyKind::Static ? cpBodyNewStatic() : cpBodyNew(1, 1)) {
  // `Space::queryCircle` gets from a library shape back to this object through this pointer.
  cpBodySetUserData(body_, this);
}

Body::~Body() {
  if (space_) space_->remove(*this);
  for (cpShape* shape : shapes_) cpShapeFree(shape);
  cpBodyFree(body_);
}

Ref<Body> Body::copy() const {
  auto copied = make<Body>(kind_);
  copied->shapeDescs_ = shapeDescs_;
  copied->rebuildShapes();
  if (isDynamic()) {
    cpBodySetMass(copied->body_, mass());
    cpBodySetMoment(copied->body_, moment());
    copied->massSet_ = massSet_;
  }
  copied->setPosition(position());
  copied->setRotation(rotation());
  if (isDynamic()) {
    copied->setVelocity(velocity());
    cpBodySetAngularVelocity(copied->body_, angularVelocity());
  }
  return copied;
}

void Body::addBox(const Rect& box, const Material& material, const Filter& filter, bool sensor) {
  const std::vector<Point> corners{
      {box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
  addPolygon(corners, material, filter, sensor);
}

void Body::addPolygon(std::span<const Point> corners, const Material& material, const Filter& filter, bool sensor) {
  if (corners.size() < 3) return;
  // The radius of 0 is what marks a polygon for `areaOf` and `centreOf`; a circle's is above 0.
  add({ShapeDesc::Polygon, {corners.begin(), corners.end()}, 0, {}, material, filter, sensor});
}

void Body::addCircle(double radius, Point centre, const Material& material, const Filter& filter, bool sensor) {
  // Negated so that NaN, which fails every comparison, is turned away too.
  if (!(radius > 0) || !std::isfinite(radius)) throw std::invalid_argument("A circle needs a radius above 0");
  add({ShapeDesc::Circle, {}, radius, centre, material, filter, sensor});
}

void Body::add(ShapeDesc desc) {
  cpShape* shape = build(desc);
  shapeDescs_.push_back(std::move(desc));
  shapes_.push_back(shape);
  if (space_) cpSpaceAddShape(cpBodyGetSpace(body_), shape);
  if (isDynamic()) setMass(mass());
}

cpShape* Body::build(const ShapeDesc& desc) {
  cpShape* shape = nullptr;
  if (desc.type == ShapeDesc::Polygon) {
    const std::vector<cpVect> corners = toCp(desc.corners);
    shape = cpPolyShapeNew(body_, static_cast<int>(corners.size()), corners.data(), cpTransformIdentity, 0);
  } else {
    shape = cpCircleShapeNew(body_, desc.radius, toCp(desc.centre));
  }
  cpShapeSetElasticity(shape, desc.material.elasticity);
  cpShapeSetFriction(shape, desc.material.friction);
  cpShapeSetFilter(shape, cpShapeFilterNew(CP_NO_GROUP, desc.filter.category, desc.filter.mask));
  cpShapeSetSensor(shape, desc.sensor);
  return shape;
}

// Builds in the order of the descriptions, so that indices still match. Pointers to the old shapes
// are dead afterwards. In a space, each shape leaves it before being freed.
void Body::rebuildShapes() {
  cpSpace* space = cpBodyGetSpace(body_);
  for (cpShape* shape : shapes_) {
    if (space) cpSpaceRemoveShape(space, shape);
    cpShapeFree(shape);
  }
  shapes_.clear();
  for (const ShapeDesc& desc : shapeDescs_) {
    shapes_.push_back(build(desc));
    if (space) cpSpaceAddShape(space, shapes_.back());
  }
}

void Body::removeShapes() {
  shapeDescs_.clear();
  rebuildShapes();
}

void Body::setMaterial(const Material& material) {
  for (ShapeDesc& desc : shapeDescs_) desc.material = material;
  rebuildShapes();
  if (isDynamic()) setMass(mass());
}

void Body::setFilter(const Filter& filter) {
  for (ShapeDesc& desc : shapeDescs_) desc.filter = filter;
  for (cpShape* shape : shapes_) cpShapeSetFilter(shape, cpShapeFilterNew(CP_NO_GROUP, filter.category, filter.mask));
}

void Body::setSensor(bool sensor) {
  for (ShapeDesc& desc : shapeDescs_) desc.sensor = sensor;
  for (cpShape* shape : shapes_) cpShapeSetSensor(shape, sensor);
}

namespace {

double areaOf(const auto& desc) {
  if (desc.radius > 0) return cpAreaForCircle(0, desc.radius);
  const std::vector<cpVect> corners = toCp(desc.corners);
  // The library signs the area by winding; either order of corners counts here.
  return std::abs(cpAreaForPoly(static_cast<int>(corners.size()), corners.data(), 0));
}

Point centreOf(const auto& desc) {
  if (desc.radius > 0) return desc.centre;
  const std::vector<cpVect> corners = toCp(desc.corners);
  return fromCp(cpCentroidForPoly(static_cast<int>(corners.size()), corners.data()));
}

}  // namespace

// The mean of the shapes' centres, weighted by area times density. Weights of 4 at x = 0 and 12 at
// x = 4 give 48 / 16 = 3.
Point Body::centreOfShapes() const {
  double total = 0;
  Point sum;
  for (const ShapeDesc& desc : shapeDescs_) {
    const double weight = areaOf(desc) * desc.material.density;
    sum = sum + centreOf(desc) * weight;
    total += weight;
  }
  return total > 0 ? sum * (1 / total) : Point{};
}

// The moment is taken about the body's origin, so it changes with the offset and is derived again.
void Body::moveShapes(Point offset) {
  for (ShapeDesc& desc : shapeDescs_) {
    desc.centre = desc.centre + offset;
    for (Point& corner : desc.corners) corner = corner + offset;
  }
  rebuildShapes();
  if (isDynamic()) setMass(mass());
}

// Splits the mass among the shapes by area times density and adds up their moments about the
// body's origin. With a mass of 10 and weights of 30 and 10, the shares are 7.5 and 2.5. The same
// share adds more moment the farther its shape lies from the origin.
void Body::setMass(double mass) {
  if (!isDynamic()) throw std::logic_error("A static body has no mass");
  if (!(mass > 0) || !std::isfinite(mass)) throw std::invalid_argument("A mass must be above 0");
  double total = 0;
  for (const ShapeDesc& desc : shapeDescs_) total += areaOf(desc) * desc.material.density;
  double moment = 0;
  for (const ShapeDesc& desc : shapeDescs_) {
    const double share = total > 0 ? mass * areaOf(desc) * desc.material.density / total : 0;
    if (desc.type == ShapeDesc::Circle) {
      moment += cpMomentForCircle(share, 0, desc.radius, toCp(desc.centre));
    } else {
      const std::vector<cpVect> corners = toCp(desc.corners);
      moment += cpMomentForPoly(share, static_cast<int>(corners.size()), corners.data(), cpvzero, 0);
    }
  }
  cpBodySetMass(body_, mass);
  // Without shapes, or with densities of 0, the sum is 0, whose inverse would be infinite; the
  // mass stands in.
  cpBodySetMoment(body_, moment > 0 ? moment : mass);
  massSet_ = true;
}

double Body::mass() const {
  return cpBodyGetMass(body_);
}
double Body::moment() const {
  return cpBodyGetMoment(body_);
}

Point Body::position() const {
  return fromCp(cpBodyGetPosition(body_));
}

void Body::setPosition(Point position) {
  cpBodySetPosition(body_, toCp(position));
  // The solver refreshes the shapes of moving bodies at each step, but not those of static ones.
  // Without this, collisions and queries would still find them at the old place.
  if (!isDynamic() && cpBodyGetSpace(body_)) cpSpaceReindexShapesForBody(cpBodyGetSpace(body_), body_);
}

double Body::rotation() const {
  return cpBodyGetAngle(body_);
}

void Body::setRotation(double radians) {
  cpBodySetAngle(body_, radians);
  if (!isDynamic() && cpBodyGetSpace(body_)) cpSpaceReindexShapesForBody(cpBodyGetSpace(body_), body_);
}

Point Body::velocity() const {
  return fromCp(cpBodyGetVelocity(body_));
}
void Body::setVelocity(Point velocity) {
  if (isDynamic()) cpBodySetVelocity(body_, toCp(velocity));
}
double Body::angularVelocity() const {
  return cpBodyGetAngularVelocity(body_);
}

void Body::applyImpulse(Point impulse) {
  // The library takes both vectors in the body's own coordinates, so the impulse turns with the
  // body. At the centre of gravity it adds no spin.
  if (isDynamic()) cpBodyApplyImpulseAtLocalPoint(body_, toCp(impulse), cpBodyGetCenterOfGravity(body_));
}

bool Body::isAwake() const {
  return isDynamic() && !cpBodyIsSleeping(body_);
}

// Refines a hit of the space's query, which has already established the overlap, so only
// containment needs work. A circle of radius 3 whose centre is 4 away fits into a radius of 7, but
// not of 6. For a polygon the corners suffice, because a disc is convex.
bool Body::touches(const ShapeDesc& desc, Point point, double radius, bool containment) const {
  if (!containment) return true;
  const auto world = [&](Point local) { return fromCp(cpBodyLocalToWorld(body_, toCp(local))); };
  if (desc.type == ShapeDesc::Circle) return (world(desc.centre) - point).length() + desc.radius <= radius;
  for (const Point& corner : desc.corners)
    if ((world(corner) - point).length() > radius) return false;
  return true;
}

}  // namespace vyx::physics
