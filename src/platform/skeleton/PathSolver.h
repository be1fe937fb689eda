#pragma once

#include <span>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace vyx {

/// Lays the bones of path constraints along their paths. It holds only working memory.
class PathSolver {
public:
  /// Does nothing unless the target slot shows a path of some length.
  void apply(Skeleton& skeleton, const PathConstraintData& constraint, const PathPose& pose);

private:
  struct Station {
    Point position;
    Point tangent;
  };

  void measure(const PathAttachment& path, std::span<const Point> vertices);
  void findStations(const Skeleton& skeleton, const PathConstraintData& constraint, const PathPose& pose, bool closed);
  Station atDistance(double distance, bool closed) const;
  Station onCurve(std::size_t curve, double t) const;

  /// The first knot, then two handles and a knot for each curve.
  std::vector<Point> controls_;
  /// From the start to the end of each step; a curve has `stepsPerCurve_` of them.
  std::vector<double> distances_;
  std::size_t stepsPerCurve_ = 1;
  /// Where each bone begins, and where the last one ends.
  std::vector<Station> stations_;
};

}  // namespace vyx
