#pragma once

#include <optional>
#include <utility>

#include "base/StringMap.h"
#include "journeys/storm/Dice.h"
#include "support/engine/TestPlayer.h"

namespace vyx {

/// Plays without knowing any screen: it finds what takes touches by looking at the stage.
class RandomPlayer {
public:
  RandomPlayer(TestPlayer& hands, std::uint32_t seed) : hands_(hands), dice_(seed) {}

  /// What belongs into the input of that name.
  StringMap<std::string> answers;

  /// Anything that a hand, a keyboard or a window manager can do, at any moment.
  void actWildly();
  /// Lifts every finger and brings the window to the front.
  void calmDown();
  /// Taps something, fills it in if it is an input, and waits a little. A player who has looked for long heads home:
  /// it takes a way back, the home button among them, whenever one is in view.
  void actPatiently(bool homeward = false);
  /// Lets time pass in long frames, as on a slow device.
  void idle(double seconds);

private:
  struct Target {
    std::string name;
    Point point;
    /// A button that its screen has switched off leads nowhere.
    bool enabled = true;
  };

  static std::vector<Target> targets();
  /// A drag that moves a list in view on towards its end, if one can still move.
  static std::optional<std::pair<Point, Point>> scrollOn();
  Point anywhere();
  Point mostlyOnTarget();
  void tapAndFillIn();
  void typeNonsense();
  void changeWindow();

  TestPlayer& hands_;
  Dice dice_;
};

}  // namespace vyx
