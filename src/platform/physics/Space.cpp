/*
 * Keeps bodies in a Chipmunk space and moves them on by the frame's time. `bodies_` holds a
 * reference to each body in the order of adding, and the body's `space_` points back; `add` and
 * `remove` change these together with the library's own lists, and all three must agree. Queries
 * go the other way, from the library's shapes to their bodies.
 */
#include "platform/physics/Space.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "platform/physics/Chipmunk.h"

namespace vyx::physics {
namespace {

// A build of the library with its checks on greets on the standard output when its first space is made; the game's
// output stays its own.
cpSpace* newQuietSpace() {
  static bool greeted = false;
  if (greeted) return cpSpaceNew();
  greeted = true;
  // Text already buffered must go out before the descriptor is switched, or it would end in the
  // sink. The flush after the space is made sends the greeting there before the real output
  // returns.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved < 0 || sink < 0) {
    if (saved >= 0) close(saved);
    if (sink >= 0) close(sink);
    return cpSpaceNew();
  }
  dup2(sink, STDOUT_FILENO);
  cpSpace* space = cpSpaceNew();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(sink);
  return space;
}

}  // namespace

Space::Space() : space_(newQuietSpace()) {
  cpSpaceSetGravity(space_, cpvzero);
}

Space::~Space() {
  clear();
  cpSpaceFree(space_);
}

void Space::setGravity(Point gravity) {
  cpSpaceSetGravity(space_, cpv(gravity.x, gravity.y));
}

void Space::setDrag(double keptPerSecond) {
  cpSpaceSetDamping(space_, std::clamp(keptPerSecond, 0.0, 1.0));
}

void Space::add(const Ref<Body>& body) {
  if (!body || body->space_ == this) return;
  if (body->space_) body->space_->remove(*body);
  cpSpaceAddBody(space_, body->body_);
  for (cpShape* shape : body->shapes_) cpSpaceAddShape(space_, shape);
  body->space_ = this;
  bodies_.push_back(body);
}

void Space::remove(Body& body) {
  if (body.space_ != this) return;
  for (cpShape* shape : body.shapes_) cpSpaceRemoveShape(space_, shape);
  cpSpaceRemoveBody(space_, body.body_);
  body.space_ = nullptr;
  // The last reference may be this one: the body goes after the list is whole again.
  const auto found = std::find(bodies_.begin(), bodies_.end(), &body);
  if (found == bodies_.end()) return;
  const Ref<Body> keep = *found;
  bodies_.erase(found);
}

void Space::clear() {
  while (!bodies_.empty()) remove(*bodies_.back());
}

std::vector<Body*> Space::awakeBodies() const {
  std::vector<Body*> awake;
  for (const Ref<Body>& body : bodies_)
    if (body->isAwake()) awake.push_back(body.get());
  return awake;
}

void Space::step(double seconds) {
  if (!(seconds > 0)) return;
  // The small subtraction keeps rounding from adding a step when the time is a whole number of
  // substeps: 1/60 s is 2 steps, not 3. Half a second would need 60, is cut to 16 of 1/120 s each,
  // and so simulates about 0.133 s.
  const double steps = std::ceil(seconds / MAX_SUBSTEP - 1e-9);
  // The minimum comes before the cast, since a huge count would not fit an int.
  const int count = std::clamp(static_cast<int>(std::min(steps, double{MAX_SUBSTEPS})), 1, MAX_SUBSTEPS);
  const double each = std::min(seconds / count, MAX_SUBSTEP);
  for (int i = 0; i < count; ++i) cpSpaceStep(space_, each);
}

std::vector<Body*> Space::queryCircle(Point centre, double radius, bool containment,
                                      const std::optional<Filter>& filter) const {
  struct Found {
    Point centre;
    double radius;
    bool containment;
    std::unordered_set<const Body*> bodies;
  } found{centre, std::max(radius, 0.0), containment, {}};
  const cpShapeFilter query =
      filter ? cpShapeFilterNew(CP_NO_GROUP, filter->category, filter->mask) : CP_SHAPE_FILTER_ALL;
  cpSpacePointQuery(
      space_, cpv(centre.x, centre.y), found.radius, query,
      [](cpShape* shape, cpVect, cpFloat, cpVect, void* data) {
        auto& found = *static_cast<Found*>(data);
        const auto* body = static_cast<const Body*>(cpBodyGetUserData(cpShapeGetBody(shape)));
        // The callback runs per shape, and one fitting shape is enough for its body.
        if (!body || found.bodies.contains(body)) return;
        // A shape's description has the same index as the shape, which `Body` maintains.
        const auto index = std::find(body->shapes_.begin(), body->shapes_.end(), shape) - body->shapes_.begin();
        if (index < static_cast<std::ptrdiff_t>(body->shapeDescs_.size()) &&
            body->touches(body->shapeDescs_[static_cast<std::size_t>(index)], found.centre, found.radius,
                          found.containment))
          found.bodies.insert(body);
      },
      &found);
  // The set has no order of its own, so the result is gathered along `bodies_`.
  std::vector<Body*> bodies;
  for (const Ref<Body>& body : bodies_)
    if (found.bodies.contains(body.get())) bodies.push_back(body.get());
  return bodies;
}

}  // namespace vyx::physics
