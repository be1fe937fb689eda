#pragma once

#include <array>
#include <vector>

#include "platform/display/animation/DelayedCall.h"
#include "scene/quest/ui/EnemyUI.h"

namespace vyx {

class RotationCounter;

/// The enemy area: up to three enemies in three slots, the front one in the middle. The server rotates them; a rotation
/// that comes while the group is locked waits, and only the last of those happens.
class EnemyGroupUI : public QuestUIBase {
public:
  static constexpr int NUM_SLOTS = 3;
  static constexpr double FRONT_SCALE = 1;
  static constexpr double BACK_SCALE = 0.7;
  static constexpr double ROTATION_TIME = 0.3;
  /// A rotation or a placement that finds the group busy tries again this much later.
  static constexpr double RETRY_TIME = 0.1;
  static constexpr double PLACEMENT_TIME = 0.5;
  static constexpr std::int32_t MOVE_STATE_UP = 0;
  static constexpr std::int32_t MOVE_STATE_CENTER = 1;
  static constexpr std::int32_t MOVE_STATE_DOWN = 2;

  EnemyGroupUI(Ref<Sprite> display, QuestSceneControl* control);

  /// View i takes model i; `callback` runs once per enemy, when its model has loaded. Views beyond the models go.
  void initEnemies(const std::vector<Ref<EnemyModel>>& models, const Action& callback);
  void showEnemies(double delay);
  void startBattle(double delay = 0);
  void setMode(std::int32_t mode, EnemyUI::TouchCallback triggered = {});
  /// Mode -1 takes the countdown away; any other brings it back while seconds are left.
  void setRotationUIMode(std::int32_t mode);
  bool isRotationUIShown() const { return rotationUI->isVisible(); }
  /// Set once an enemy that is always drawn on top has been shown: rotations then keep the drawing order.
  bool hasFixedLayer() const { return fixedLayer; }
  /// Null for an index out of range.
  Ref<EnemyUI> getEnemyUI(std::int32_t enemyIndex) const;
  Ref<EnemyUI> getFrontEnemyUI() const { return getEnemyUI(frontEnemyIndex); }
  std::int32_t getFrontEnemyIndex() const { return frontEnemyIndex; }
  /// The rank of the enemy, 0 for the front one. Throws for an index that no enemy has.
  std::int32_t getEnemyPosition(std::int32_t enemyIndex) const;
  std::int32_t getEnemyCount() const { return static_cast<std::int32_t>(enemies.size()); }
  /// The server's rotation: `frontIndex` comes to the front. `timer` is the next rotation's time in milliseconds.
  void rotateEnemies(std::int32_t frontIndex, std::int32_t timer);
  /// Stops the countdown to the next rotation; the seconds shown stay.
  void stopTimer();
  /// Whole seconds; -1 after a countdown started without time.
  std::int32_t getRemainingTime() const { return remainingTime; }
  /// Builds the countdown's digits once the number fonts have loaded.
  void setupRotationCounter();
  void lockRotation() { ++rotationLockCount; }
  /// Releasing the last holder runs the rotation that waited.
  void unlockRotation();
  bool isRotationLocked() const { return rotationLockCount > 0; }
  bool isRotationAnimating() const { return rotationAnimating; }
  std::int32_t getMoveState() const { return movedUpEnemyUI; }
  /// The ring round enemy `index`, or round every enemy with `showAll`; -1 hides every ring.
  void showTargetMark(std::int32_t index, bool showAll = false);
  /// Every enemy's hint to tap it, while a skill looks for its target.
  void startFingerClip();
  /// The enemies step down and stand alike while a skill looks for its target, and go back after.
  void startSkillTargetMode();
  void finishSkillTargetMode();
  bool isSkillTargetMode() const { return skillTargetMode; }
  void finishFingerClip();
  void moveUpEnemyGroupUI();
  void moveCenterEnemyGroupUI();
  void moveDownEnemyGroupUI();
  void removeEnterFrame();
  /// The timing operations below go to every enemy, dead ones too, whose gauges are hidden.
  void setEnabledSuspendAttackTimer(bool enabled);
  void chargeAttackTimer(std::int32_t percent);
  /// Both gauges of every enemy stand still for `time` milliseconds of game time.
  void startEnemyBlockTimer(std::int32_t time);
  /// Restarts the skill gauge of enemy `index`, or of every enemy for -1.
  void startEnemySkillTimer(std::int32_t index);

protected:
  void onDispose() override;

private:
  /// A tap on an enemy while the enemies idle: its strength, until the next touch anywhere.
  void showEnemyInfo(std::int32_t enemyIndex);
  void setSkillTargetMode(bool on, std::string_view tween);
  void hideEnemyInfo();

  void startCountdown(std::int32_t seconds);
  void layOut(bool animate, double frontScale);
  /// The size a rotation gives the enemy that comes to the front: full only while the group stands down and no skill
  /// looks for its target, so that the question and the skill's choice have room.
  double rotatedFrontScale() const {
    return movedUpEnemyUI == MOVE_STATE_DOWN && !skillTargetMode ? FRONT_SCALE : BACK_SCALE;
  }
  /// Plays the group's placement tween and the front enemy's `scale` tween; the rotations wait until it has ended.
  void place(std::int32_t next, std::string_view tween, std::string_view scale);
  void bringFrontEnemyToTop();
  bool isBusy() const;

  std::vector<Ref<EnemyUI>> enemies;
  std::array<Ref<Sprite>, NUM_SLOTS> sprites;
  std::array<Point, NUM_SLOTS> slots;
  // Where the status block stands in each slot's enemy: the front one's above the log's line, the others' below it.
  std::array<double, NUM_SLOTS> anchorRows{};
  Ref<Sprite> enemiesSprite;
  std::int32_t frontEnemyIndex = 0;
  std::int32_t rotationLockCount = 0;
  std::int32_t nextFrontIndex = -1;
  std::int32_t movedUpEnemyUI = MOVE_STATE_DOWN;
  Ref<Sprite> rotationSprite;
  Ref<RotationCounter> counter;
  /// The countdown's indicator, which fades in and out.
  Ref<QuestUIBase> rotationUI;
  std::int32_t rotationUIMode = 0;
  bool fixedLayer = false;
  std::int32_t remainingTime = 0;
  Ref<DelayedCall> countdown;
  std::int32_t nextRotateTimer = -1;
  bool rotationAnimating = false;
  bool retrying = false;
  bool skillTargetMode = false;
};

}  // namespace vyx
