#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;

/// The elapsed time of a time-attack quest. It counts on the game clock from the battle server's start until the
/// server reports the final time, and leaves out the spans in which the server suspends the count. Times are
/// milliseconds.
class TimeAttackUI : public QuestUIBase {
public:
  TimeAttackUI(Ref<Sprite> display, QuestSceneControl* control);

  void startTimeAttack(std::int32_t time);
  /// Ignored while the counter runs.
  void resumeTimeAttack(std::int32_t startTime, std::int32_t time);
  /// A time of 0 or less leaves the counter running.
  void finishTimeAttack(std::int32_t time);
  std::int32_t getElapsedTime() const;
  void startSuspend();
  void finishSuspend();

  bool isRunning() const { return startTime > 0 && resultTime <= 0; }
  /// The three fields as they show: minutes, seconds, hundredths.
  static std::array<std::string, 3> texts(std::int32_t elapsed);

private:
  void begin(std::int32_t start, std::int32_t time);
  void onEnterFrame();
  void refresh();

  Ref<Sprite> sprite;
  Ref<ColorTextField> minField;
  Ref<ColorTextField> secField;
  Ref<ColorTextField> milliSecField;
  std::int32_t startTime = 0;
  std::int32_t currentTime = 0;
  std::int32_t resultTime = 0;
  std::uint32_t suspendStartTime = 0;
  std::int32_t totalSuspendTime = 0;
  std::uint32_t lastEngineTime = 0;
  bool suspended = false;
};

}  // namespace vyx
