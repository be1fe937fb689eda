#pragma once

#include <array>
#include <cstdint>

namespace vyx {

/// The motion of a scroll position along one axis, in points and seconds.
class ScrollAxis {
public:
  /// The share of a throw's speed that is left after a millisecond.
  double decelerationRate = 0.998;
  /// Whether a throw or a drag may pass the ends and spring back.
  bool elastic = true;
  /// Lets a drag pass the start even when it is not elastic.
  bool pullable = false;

  double position() const { return position_; }
  double maximum() const { return maximum_; }
  bool isDragged() const { return motion_ == Motion::Drag; }
  bool isAtRest() const { return motion_ == Motion::Rest; }
  /// Whether it moves so fast that a press is meant to stop it and not to tap.
  bool isRushing() const;
  /// Where a glide will end; else the position.
  double destination() const { return motion_ == Motion::Glide ? glideTo_ : position_; }

  /// At rest, a position beyond the maximum moves to it at once, and one before the minimum springs there.
  void setLimits(double minimum, double maximum);
  /// For content that has moved under the view: whatever motion there is goes on from the new place.
  void shift(double distance);
  /// Within the limits.
  void jumpTo(double position);
  void glideTo(double position, double seconds);
  /// Stays where it is, or springs back within the limits.
  void stop();

  /// `finger` is the touch's coordinate.
  void beginDrag(double finger, std::int64_t millis);
  void drag(double finger, std::int64_t millis);
  /// Of the position, over the last moments of the drag.
  double dragVelocity() const;
  /// Ends the drag with a throw.
  void release();

  void advance(double seconds);

private:
  enum class Motion { Rest, Drag, Throw, Spring, Glide };
  struct Sample {
    double finger = 0;
    std::int64_t millis = 0;
  };

  double limited(double position) const;
  void coast(double seconds);
  void spring(double seconds);
  void glide(double seconds);

  Motion motion_ = Motion::Rest;
  double position_ = 0;
  double minimum_ = 0;
  double maximum_ = 0;
  double velocity_ = 0;
  /// The position, before any resistance, plus the finger's coordinate: constant during a drag.
  double grip_ = 0;
  /// The newest first.
  std::array<Sample, 8> samples_;
  double glideFrom_ = 0;
  double glideTo_ = 0;
  double glideTime_ = 0;
  double glideDuration_ = 0;
};

}  // namespace vyx
