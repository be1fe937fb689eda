#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace vyx {

// Constraints work on the bones' world transforms, so they reach their targets under any scale or shear above them.

/// Points one bone at the target, or bends two so that the second one's tip touches it. Other counts do nothing.
void applyIk(Skeleton& skeleton, const IkConstraintData& constraint, const IkPose& pose);

/// Brings the bones toward the target's turn, place, scale and shear.
void applyTransform(Skeleton& skeleton, const TransformConstraintData& constraint, const TransformPose& pose);

/// `world` turned about its own origin.
Matrix turnedInPlace(const Matrix& world, double radians);

}  // namespace vyx
