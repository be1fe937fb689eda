/*
 * Adjusts bones that already have world transforms, reading them from the skeleton and writing
 * them back through `setBoneWorld`. The IK part turns bones in place, through `aim` for one bone
 * and `bend` for two; the transform part splits each matrix into `Parts`, mixes these toward a
 * goal and puts them together again. Since each write changes what later reads see, the order of
 * the steps matters.
 */
#include "platform/skeleton/Constraints.h"

#include "base/Angles.h"
#include "platform/skeleton/Skeleton.h"

namespace vyx {
namespace {

constexpr double TOO_SHORT = 1e-6;

void turnBone(Skeleton& skeleton, int bone, double radians) {
  skeleton.setBoneWorld(bone, turnedInPlace(skeleton.bones[bone].world, radians));
}

void aim(Skeleton& skeleton, int index, Point target, double mix) {
  const Bone& bone = skeleton.bones[index];
  const Point reach = target - bone.worldPosition();
  // A target on the bone's own origin gives no direction to turn to.
  if (reach.length() < TOO_SHORT) return;
  turnBone(skeleton, index, shortArc(directionOf(reach) - directionOf(bone.worldAxisX())) * mix);
}

/// A mirrored bone turns the other way on the screen.
double handedness(const Bone& bone) {
  return bone.world.determinant() < 0 ? -1 : 1;
}

void bend(Skeleton& skeleton, int first, int second, Point target, const IkPose& pose) {
  const Bone& upperBone = skeleton.bones[first];
  const Bone& lowerBone = skeleton.bones[second];
  const Point upper = lowerBone.worldPosition() - upperBone.worldPosition();
  const Point lower = lowerBone.worldAxisX() * lowerBone.data->length;
  const Point reach = target - upperBone.worldPosition();
  const double a = upper.length();
  const double b = lower.length();
  // The cosine below divides by both lengths; without a proper triangle only the first bone is
  // aimed.
  if (a < TOO_SHORT || b < TOO_SHORT) return aim(skeleton, first, target, pose.mix);

  // The law of cosines gives the joint's angle; the shoulder then turns so that the bent arm lies along the reach.
  const double cosine = (reach.x * reach.x + reach.y * reach.y - a * a - b * b) / (2 * a * b);
  // With lengths 3 and 4 and a target 5 away the cosine is 0, a right angle at the joint. Clamping
  // covers targets out of reach: too far gives 1, a straight arm.
  const double joint = std::acos(std::clamp(cosine, -1.0, 1.0)) * pose.bendDirection * handedness(upperBone);
  const double shoulder = directionOf(reach) - directionOf({a + b * std::cos(joint), b * std::sin(joint)});

  const double shoulderTurn = shortArc(shoulder - directionOf(upper)) * pose.mix;
  const double jointTurn = shortArc(joint - (directionOf(lower) - directionOf(upper))) * pose.mix;
  turnBone(skeleton, first, shoulderTurn);
  // `lowerBone` is a reference, so its axis is read anew after the first turn. The difference
  // brings it to the wanted direction whatever that turn has done to it.
  turnBone(skeleton, second, directionOf(lower) + shoulderTurn + jointTurn - directionOf(lowerBone.worldAxisX()));
}

/// A world transform in the terms that are mixed one by one.
struct Parts {
  explicit Parts(const Bone& bone)
      : position(bone.worldPosition()),
        turn(directionOf(bone.worldAxisX())),
        spread(directionOf(bone.worldAxisY()) - turn),
        scaleX(bone.worldAxisX().length()),
        scaleY(bone.worldAxisY().length()) {}

  Matrix toMatrix() const {
    return {std::cos(turn) * scaleX,
            std::sin(turn) * scaleX,
            std::cos(turn + spread) * scaleY,
            std::sin(turn + spread) * scaleY,
            position.x,
            position.y};
  }

  Point position;
  // Must stay declared before `spread`, whose initializer reads it.
  double turn;
  /// The angle from the x axis to the y axis.
  double spread;
  double scaleX;
  double scaleY;
};

}  // namespace

Matrix turnedInPlace(const Matrix& world, double radians) {
  // The rotation also swings the translation around the world's origin, so the old one is put back
  // below.
  Matrix turned = world.then(Matrix::rotation(radians));
  turned.tx = world.tx;
  turned.ty = world.ty;
  return turned;
}

void applyIk(Skeleton& skeleton, const IkConstraintData& constraint, const IkPose& pose) {
  if (pose.mix == 0) return;
  const Point target = skeleton.bones[constraint.target].worldPosition();
  if (constraint.bones.size() == 1) aim(skeleton, constraint.bones[0], target, pose.mix);
  if (constraint.bones.size() == 2) bend(skeleton, constraint.bones[0], constraint.bones[1], target, pose);
}

void applyTransform(Skeleton& skeleton, const TransformConstraintData& constraint, const TransformPose& pose) {
  const Bone& target = skeleton.bones[constraint.target];
  // Worked out once before the loop, so moving the bones cannot shift the goal midway.
  Parts goal(target);
  // The offset is in the target's own space, so it follows the target's turn and scale.
  goal.position = target.world.apply(Point(constraint.offsetX, constraint.offsetY));
  goal.turn += constraint.offsetRotation * RADIANS_PER_DEGREE * handedness(target);
  goal.spread += constraint.offsetShearY * RADIANS_PER_DEGREE * handedness(target);
  goal.scaleX += constraint.offsetScaleX;
  goal.scaleY += constraint.offsetScaleY;

  for (const int bone : constraint.bones) {
    Parts parts(skeleton.bones[bone]);
    parts.position = parts.position + (goal.position - parts.position) * pose.translateMix;
    // Angles are mixed along `shortArc`, while lengths are mixed directly: from scale 1 to 3 at a
    // mix of 0.5 gives 2.
    parts.turn += shortArc(goal.turn - parts.turn) * pose.rotateMix;
    parts.spread += shortArc(goal.spread - parts.spread) * pose.shearMix;
    parts.scaleX += (goal.scaleX - parts.scaleX) * pose.scaleMix;
    parts.scaleY += (goal.scaleY - parts.scaleY) * pose.scaleMix;
    skeleton.setBoneWorld(bone, parts.toMatrix());
  }
}

}  // namespace vyx
