/*
 * Threads a constraint's bones onto the path that its target slot shows. Control points and
 * running distances are rebuilt on each call and then turned into stations, one more than there
 * are bones, so that each bone has a start and an end to point between. The bones are placed in
 * list order through the skeleton, so a later bone is read after its ancestors have moved. The
 * member vectors carry the data from step to step, which makes the order of the steps binding.
 */
#include "platform/skeleton/PathSolver.h"

#include "base/Angles.h"
#include "platform/skeleton/Constraints.h"
#include "platform/skeleton/Skeleton.h"

namespace vyx {
namespace {

constexpr std::size_t MEASURED_STEPS = 16;
constexpr double TOO_SHORT = 1e-6;

Point between(Point from, Point to, double t) {
  return from + (to - from) * t;
}

double worldLength(const Bone& bone) {
  return bone.worldAxisX().length() * bone.data->length;
}

}  // namespace

void PathSolver::apply(Skeleton& skeleton, const PathConstraintData& constraint, const PathPose& pose) {
  const Slot& slot = skeleton.slots[constraint.target];
  const auto* path = slot.attachment ? slot.attachment->as<PathAttachment>() : nullptr;
  if (!path || (pose.rotateMix == 0 && pose.translateMix == 0)) return;
  measure(*path, skeleton.worldVertices(slot));
  // The total divides distances later on, so it has to be above zero. The negated test also turns
  // away a total that is not a number.
  if (distances_.empty() || !(distances_.back() > TOO_SHORT)) return;
  findStations(skeleton, constraint, pose, path->closed);

  Point start = stations_.front().position;
  for (std::size_t i = 0; i < constraint.bones.size(); ++i) {
    const Bone& bone = skeleton.bones[constraint.bones[i]];
    const Point chord = stations_[i + 1].position - start;
    const bool chained = constraint.rotateMode != PathConstraintData::ROTATE_TANGENT && chord.length() > TOO_SHORT;
    const double length = worldLength(bone);
    const double heading = directionOf(chained ? chord : stations_[i].tangent);
    const double turn = heading + constraint.offsetRotation * RADIANS_PER_DEGREE - directionOf(bone.worldAxisX());

    // The difference of two directions can exceed half a turn, so it is shortened before the mix
    // is applied: 350 degrees become -10, and half of that is -5, not 175.
    Matrix world = turnedInPlace(bone.world, shortArc(turn) * pose.rotateMix);
    // Scaling comes before the world matrix and so stretches the bone along its own x axis. With
    // length 50, chord 60 and a rotateMix of 0.5, the factor is 1 + (1.2 - 1) * 0.5 = 1.1.
    if (constraint.rotateMode == PathConstraintData::ROTATE_CHAIN_SCALE && chained && length > TOO_SHORT)
      world = Matrix::scaling(1 + (chord.length() / length - 1) * pose.rotateMix, 1).then(world);
    const Point position = between(bone.worldPosition(), start, pose.translateMix);
    world.tx = position.x;
    world.ty = position.y;
    skeleton.setBoneWorld(constraint.bones[i], world);

    // Bones that cannot stretch stay joined, even if that takes the next one a little off the path.
    const bool joined = chained && constraint.rotateMode == PathConstraintData::ROTATE_CHAIN && length > TOO_SHORT;
    start = joined ? start + chord * (length / chord.length()) : stations_[i + 1].position;
  }
}

void PathSolver::measure(const PathAttachment& path, std::span<const Point> vertices) {
  controls_.clear();
  distances_.clear();
  const std::size_t knots = vertices.size() / 3;
  if (knots < 2) return;
  const std::size_t curves = path.closed ? knots : knots - 1;
  // Vertices come as handle, knot, handle. Starting at index 1 skips the first knot's incoming
  // handle, and on a closed path the modulo brings it back at the end: two knots give 1, 2, 3, 4,
  // 5, 0, 1.
  for (std::size_t i = 0; i <= 3 * curves; ++i) controls_.push_back(vertices[(i + 1) % (3 * knots)]);

  stepsPerCurve_ = path.constantSpeed ? MEASURED_STEPS : 1;
  if (!path.constantSpeed)
    return distances_.assign(path.lengths.begin(), path.lengths.begin() + std::ptrdiff_t(curves));
  Point previous = controls_.front();
  double distance = 0;
  for (std::size_t curve = 0; curve < curves; ++curve) {
    for (std::size_t step = 1; step <= MEASURED_STEPS; ++step) {
      const Point next = onCurve(curve, static_cast<double>(step) / MEASURED_STEPS).position;
      distances_.push_back(distance += (next - previous).length());
      previous = next;
    }
  }
}

void PathSolver::findStations(const Skeleton& skeleton, const PathConstraintData& constraint, const PathPose& pose,
                              bool closed) {
  const double total = distances_.back();
  // On a path of 400, a percentage spacing of 0.25 gives a gap of 100.
  const double gap = pose.spacing * (constraint.spacingMode == PathConstraintData::SPACING_PERCENT ? total : 1);
  double distance = pose.position * (constraint.positionMode == PathConstraintData::POSITION_PERCENT ? total : 1);
  stations_.assign(1, atDistance(distance, closed));
  for (const int bone : constraint.bones) {
    distance += gap;
    if (constraint.spacingMode == PathConstraintData::SPACING_LENGTH) distance += worldLength(skeleton.bones[bone]);
    stations_.push_back(atDistance(distance, closed));
  }
}

PathSolver::Station PathSolver::atDistance(double distance, bool closed) const {
  const double total = distances_.back();
  // Rounding down wraps negative distances too: -30 on a closed path of 400 becomes 370.
  if (closed) distance -= std::floor(distance / total) * total;
  const double within = std::clamp(distance, 0.0, total);
  // Leaving the last entry out of the search means that the result is a valid step even at the
  // very end.
  const auto step =
      static_cast<std::size_t>(std::lower_bound(distances_.begin(), distances_.end() - 1, within) - distances_.begin());
  const double before = step > 0 ? distances_[step - 1] : 0;
  const double share = distances_[step] > before ? (within - before) / (distances_[step] - before) : 0;
  // With 16 steps to a curve, step 20 and a share of 0.5 lead to curve 1 at t = 4.5 / 16.
  const double t = (static_cast<double>(step % stepsPerCurve_) + share) / static_cast<double>(stepsPerCurve_);

  Station station = onCurve(step / stepsPerCurve_, t);
  // Past its ends, an open path runs straight on.
  if (const double length = station.tangent.length(); length > TOO_SHORT)
    station.position = station.position + station.tangent * ((distance - within) / length);
  return station;
}

// Repeated interpolation between the four control points gives the position, and its last two
// points give the tangent. Only the tangent's direction counts, as its length varies along the
// curve.
PathSolver::Station PathSolver::onCurve(std::size_t curve, double t) const {
  const Point* p = &controls_[3 * curve];
  const Point middle = between(p[1], p[2], t);
  const Point from = between(between(p[0], p[1], t), middle, t);
  const Point to = between(middle, between(p[2], p[3], t), t);
  // A handle that lies on its knot gives no direction there.
  return {between(from, to, t), from == to ? p[3] - p[0] : to - from};
}

}  // namespace vyx
