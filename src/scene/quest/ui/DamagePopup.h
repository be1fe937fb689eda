#pragma once

#include <deque>
#include <string>

#include "base/Object.h"
#include "base/TaskQueue.h"
#include "platform/display/Sprite.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

class QuestSceneControl;

/// Keeps the numbers that land on one widget apart: each waits until the one before it has had its interval.
class PopupPacing : public Object {
public:
  /// Runs `start` at once when the widget is free, else after the numbers queued before it.
  void push(Action start, double interval);
  void clear();
  std::size_t pending() const { return queue_.size(); }

private:
  struct Entry {
    Action start;
    double interval;
  };
  void runNext();

  std::deque<Entry> queue_;
  bool busy_ = false;
};

/// A number that rises over a widget and fades. Its display waits in the pacing of its widget, and the scene's skit
/// counter stays raised from the request until the number has faded, even when the widget goes first.
class DamagePopup {
public:
  // Styles, one colour each.
  static constexpr int STYLE_DAMAGE_PLAYER = 0;
  static constexpr int STYLE_DAMAGE_ENEMY = 1;
  static constexpr int STYLE_CRITICAL = 2;
  static constexpr int STYLE_HEAL = 3;
  static constexpr int STYLE_COUNT = 4;

  static constexpr double ENEMY_DAMAGE_INTERVAL = 0.38;
  static constexpr double PLAYER_DAMAGE_INTERVAL = 0.48;
  static constexpr double HEAL_INTERVAL = 0.45;
  /// Rise, hold and fade.
  static constexpr double RISE_TIME = 0.35;
  static constexpr double FADE_DELAY = 0.45;
  static constexpr double FADE_TIME = 0.3;

  /// Loads the digits of every style as tasks of the queue; a number asked for before they have come shows nothing.
  static void setupForTask(const Ref<TaskQueue>& queue);
  /// Null for a style or digit out of range, or before it has loaded.
  static Ref<Texture> getDigitTexture(int style, int digit);

  /// Shows `value` in plain digits over `anchor`, in `container`. `control` may be null.
  static void showWithInterval(PopupPacing& pacing, double interval, const Ref<Sprite>& container,
                               const Ref<DisplayObject>& anchor, std::int32_t value, int style,
                               QuestSceneControl* control);
  /// The digits, without separators; negative values show their magnitude.
  static std::string digits(std::int32_t value);
};

}  // namespace vyx
