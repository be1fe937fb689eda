#pragma once

#include "platform/display/Image.h"
#include "platform/display/animation/Animatable.h"

namespace vyx {

/// An image revealed by a sector that sweeps clockwise from twelve o'clock. It draws the sector of its picture
/// itself, without a mask.
class CircleGauge : public Image, public Animatable {
public:
  VYX_PROPERTIES;

  explicit CircleGauge(const Ref<Texture>& texture);

  /// Empty and playing, for an owner that advances it itself.
  void init();
  /// The same on the global clock, which counts seconds.
  void start();
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  /// Stops, leaves its clock and keeps its fraction.
  void finish();

  /// Of a full sweep, in the unit of `advanceTime`.
  void setCycleTime(double time) { cycleTime_ = time; }
  double percent() const { return percent_; }
  void setPercent(double value);
  /// Shows one minus the fraction, from its next change on.
  bool invert() const { return invert_; }
  void setInvert(bool value) { invert_ = value; }

  void advanceTime(double time) override;
  bool leavesJuggler() const override { return finished_; }

protected:
  void setupVertices() override;

private:
  void createSector(double share);

  double percent_ = 1;
  /// The sweep on show, which an inversion changes only from the next change on.
  double share_ = 1;
  double cycleTime_ = 0;
  double elapsedTime_ = 0;
  bool playing_ = false;
  bool finished_ = false;
  bool invert_ = false;
};

}  // namespace vyx
