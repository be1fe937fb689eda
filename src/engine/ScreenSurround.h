#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

namespace vyx {

class Image;

/// The pattern of the canvas's side bands, continued over all that the window shows beyond the stage. The fit is made
/// once, for the window's first size; a window whose proportions change later shows the stage scaled and centred, and
/// around it this, so that a window widened (or made taller) after the start looks as one that was so from the start.
class ScreenSurround {
public:
  /// The pattern's tile, in points.
  static constexpr Rect TILE = Rect(0, 0, 128, 96);

  /// The pattern over `area` of the stage, its tiles laid from `anchor` in both directions.
  static Ref<Image> band(const Rect& area, Point anchor);
  /// `farAnchor`: where the tiles of the right band and of the lower band begin, or the stage's far edges where the
  /// fit made no such band. Lays the surround out now and before each frame that the window's new size shows.
  static void start(Point farAnchor);
  /// Does nothing while the window shows the same part of the stage's plane.
  static void layOut();
};

}  // namespace vyx
