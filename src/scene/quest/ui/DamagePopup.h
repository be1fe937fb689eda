#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/TaskQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/texture/Texture.h"
#include "scene/quest/ui/PopupStack.h"

namespace vyx {

class QuestSceneControl;

/// Keeps the numbers that land on one widget apart: each waits until the one before it has had its interval.
class PopupPacing : public Object {
public:
  /// Runs `start` at once when `interval` seconds have passed since the widget's last number, else after the numbers
  /// queued before it, each waiting its own interval after the one before.
  void push(Action start, double interval);
  void clear();
  std::size_t pending() const { return queue_.size(); }
  /// The widget's numbers that show now, kept from covering each other.
  const Ref<PopupStack>& stack() const { return stack_; }

private:
  struct Entry {
    Action start;
    double interval;
  };
  void runNext();

  std::deque<Entry> queue_;
  Ref<PopupStack> stack_ = make<PopupStack>();
  bool busy_ = false;
  // When the last number was shown, on the global clock; below zero before the first.
  double lastShown_ = -1;
};

/// A number that rises over a widget and fades: each digit springs up in turn, then the whole fades upwards. Its
/// display waits in the pacing of its widget, and the scene's skit counter stays raised from the request until the
/// number has faded, even when the widget goes first.
class DamagePopup {
public:
  // Styles. An enemy's damage takes the colour of the attacker's job: `enemyStyle(job)`.
  static constexpr int STYLE_DAMAGE_PLAYER = 0;
  static constexpr int STYLE_HEAL = 1;
  static constexpr int STYLE_ROTATION = 2;
  static constexpr int STYLE_DAMAGE_ENEMY = 3;
  static constexpr int STYLE_COUNT = STYLE_DAMAGE_ENEMY + 4;
  static constexpr int enemyStyle(std::int32_t colorIndex) {
    return STYLE_DAMAGE_ENEMY + (colorIndex >= 0 && colorIndex < 4 ? colorIndex : 0);
  }

  static constexpr double ENEMY_DAMAGE_INTERVAL = 0.38;
  static constexpr double PLAYER_DAMAGE_INTERVAL = 0.48;
  static constexpr double HEAL_INTERVAL = 0.45;
  /// Each digit's spring, begun a little after the one before it.
  static constexpr double RISE_TIME = 0.5;
  static constexpr double RISE_STAGGER = 0.05;
  static constexpr double RISE = 30;
  /// From the end of the last spring.
  static constexpr double FADE_TIME = 0.8;

  /// Loads the number fonts as a task of the queue; a number asked for before they have come waits for them.
  static void setupForTask(const Ref<TaskQueue>& queue);

  /// Shows `value` in plain digits in `container`, centred on `at` of the anchor's own space. The number is placed at
  /// once, its digits hidden, and rises when the pacing lets it. It follows the anchor as it moves, turns or shrinks,
  /// and is put wholly inside the scene when placed. `control` may be null.
  static void showWithInterval(PopupPacing& pacing, double interval, const Ref<Sprite>& container,
                               const Ref<DisplayObject>& anchor, Point at, std::int32_t value, int style,
                               QuestSceneControl* control);
  /// Puts a composed number in `container`, bound to `anchor` at `at`, and back inside the scene when it is on stage.
  static void place(const Ref<Sprite>& number, const Ref<Sprite>& container, const Ref<DisplayObject>& anchor,
                    Point at);
  /// The digits, without separators; negative values show their magnitude.
  static std::string digits(std::int32_t value);
  /// Where the digits of an enemy's damage lie: for each place, the gap after it and its height. Empty for a count
  /// that has no row, whose digits stand side by side.
  static std::vector<Point> offsets(std::size_t count, int variant);
  /// The digits laid out, centred on the origin, and hidden until `rise`.
  static Ref<Sprite> compose(const std::vector<Ref<Image>>& images, int style, int variant);
  /// Springs the digits up and fades the number; `finished` runs once it has gone.
  static void rise(const Ref<Sprite>& number, Action finished);
  /// How far above where it starts a digit's spring goes at its highest: past the rise, before it settles.
  static double springReach();
};

}  // namespace vyx
