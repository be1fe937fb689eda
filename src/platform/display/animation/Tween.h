#pragma once

#include <vector>

#include "platform/display/animation/Animatable.h"
#include "platform/display/animation/Transitions.h"
#include "platform/display/element/Element.h"

namespace vyx {

/// Moves properties of an element from the values that they have when the delay is over to their end values.
/// It does not keep its target: without one a finite tween still runs to its completion and an endless one leaves.
class Tween : public Object, public Animatable {
public:
  static constexpr int ENDLESS = 0;

  Tween(Element& target, double time, std::string_view transition = Transitions::LINEAR);
  /// Makes it as new, without properties, settings or callback. It may be on a clock, or inside its own completion.
  void reset(Element& target, double time, std::string_view transition = Transitions::LINEAR);

  /// Colours move channel by channel. False when the target has no such number, colour or switch.
  bool animate(std::string_view property, double endValue);
  void moveTo(double x, double y);
  void scaleTo(double scale);
  void fadeTo(double alpha);

  void setDelay(double seconds);
  /// The number of runs, including those that are over.
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count) { repeatCount_ = count < 0 ? 1 : count; }
  /// Every second run goes back.
  void setReverse(bool reverse) { reverse_ = reverse; }
  /// Called once, by the advance that ends the last run.
  void setOnComplete(Action callback) { onComplete_ = std::move(callback); }

  /// The duration of one run.
  double totalTime() const { return duration_; }
  bool isComplete() const { return complete_; }

  /// Sets the final values now; the next advance completes it. An endless tween that reverses ends where it began.
  void forceToEnd();
  /// Goes on from the point that the other has reached in its cycle.
  void synchronizeWith(const Tween& other);

  void advanceTime(double seconds) override;
  bool leavesJuggler() const override;

private:
  struct Track {
    const Property* property;
    double start;
    double end;
  };

  Element* liveTarget() const;
  double finalRatio() const;
  void show(double ratio);

  Weak<Element> target_;
  std::vector<Track> tracks_;
  Action onComplete_;
  Easing easing_ = nullptr;
  double duration_ = 0;
  /// Since the first run began; negative during the delay.
  double position_ = 0;
  double delay_ = 0;
  int repeatCount_ = 1;
  bool reverse_ = false;
  bool started_ = false;
  bool forced_ = false;
  bool complete_ = false;
};

}  // namespace vyx
