#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "platform/physics/Body.h"

struct cpSpace;

namespace vyx::physics {

/// A world of bodies, stepped by the frame's time. Bodies join and leave between steps.
class Space {
public:
  /// The longest step that the solver takes at once: short enough that a crowd of fast bodies never squeezes one
  /// through a thin wall. And how many it takes at most for one frame: a longer frame (a device that slept, a
  /// debugger) simulates only that much.
  static constexpr double MAX_SUBSTEP = 1.0 / 120;
  static constexpr int MAX_SUBSTEPS = 16;

  Space();
  ~Space();
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  /// In points per second squared; none at first.
  void setGravity(Point gravity);
  /// The share of its speed that a body keeps after one second; 1 (no drag) at first.
  void setDrag(double keptPerSecond);

  /// A body already in another space leaves it first.
  void add(const Ref<Body>& body);
  /// Nothing for a body of another space.
  void remove(Body& body);
  void clear();
  const std::vector<Ref<Body>>& bodies() const { return bodies_; }
  /// Every dynamic body that the solver still moves, in the order they were added.
  std::vector<Body*> awakeBodies() const;

  void step(double seconds);

  /// The bodies with a shape that overlaps the circle or, with `containment`, that lies wholly inside it, among the
  /// shapes that meet `filter` when there is one. Each body once, in the order they were added.
  std::vector<Body*> queryCircle(Point centre, double radius, bool containment = false,
                                 const std::optional<Filter>& filter = std::nullopt) const;

  /// The library keeps no pools across spaces; kept so that the callers' lifetime stays explicit.
  static void releasePools() {}

private:
  cpSpace* space_;
  std::vector<Ref<Body>> bodies_;
};

}  // namespace vyx::physics
