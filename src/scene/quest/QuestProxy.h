#pragma once

#include "protocol/records/ScriptRecords.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// What the battle asks at fixed points whether the tutorial has something to show first. This plain one never has:
/// every question continues at once.
class QuestProxy : public Object {
public:
  // The points of the battle at which it is asked.
  static constexpr std::int32_t TYPE_START = 0;
  static constexpr std::int32_t TYPE_SELECT_QUIZ = 1;
  static constexpr std::int32_t TYPE_SELECT_QUIZ_JUST = 2;
  static constexpr std::int32_t TYPE_ATTACK = 3;
  static constexpr std::int32_t TYPE_DAMAGE_SELF = 4;
  static constexpr std::int32_t TYPE_CORRECT = 5;
  static constexpr std::int32_t TYPE_INCORRECT = 6;
  static constexpr std::int32_t TYPE_ENEMY_ATTACK = 7;
  static constexpr std::int32_t TYPE_DAMAGE = 8;
  static constexpr std::int32_t TYPE_PHASE_CHOICE_WITH_SKILL_POINT = 9;
  static constexpr std::int32_t TYPE_USE_SKILL = 10;
  static constexpr std::int32_t TYPE_COLLABO_START = 11;
  static constexpr std::int32_t TYPE_COLLABO_FINISH = 12;
  static constexpr std::int32_t TYPE_CHANCEQUIZ_SUPPLIED = 13;
  /// Tutorial scripts are numbered from 1 to this.
  static constexpr std::int32_t NUM_TUTORIAL_PROXIES = 100;

  explicit QuestProxy(QuestSceneControl& control) : control(&control) {}

  virtual void pool(std::int32_t /*type*/, const Ref<ProxyParagraphParam>& /*paragraph*/) {}
  /// True when a paragraph plays first, and `callback` after it; false when `callback` has run already.
  virtual bool delegate(std::int32_t type, Action callback = {}, double delay = 0);
  /// Plays all that waits, then calls back.
  virtual void delegateAll(Action callback = {});
  virtual void finish() {}

protected:
  void onDispose() override;

  /// Null once disposed.
  QuestSceneControl* control;
};

}  // namespace vyx
