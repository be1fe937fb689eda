#pragma once

#include <memory>

#include "effects/skeleton/SkeletonModel.h"
#include "scene/quest/QuestUIBase.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/ui/DamagePopup.h"
#include "scene/quest/ui/EnemyAttackTimer.h"
#include "scene/quest/ui/StatusIconCycle.h"

namespace vyx {

class ColorTextField;
class MovieClip;
class GeneralGauge;

/// The view of one enemy: its skeletal model, its name and HP gauge, and what happens to it: appearance, attacks,
/// damage and healing with their numbers, and death.
class EnemyUI : public QuestUIBase {
public:
  static constexpr std::int32_t MODE_HIDDEN = -1;
  static constexpr std::int32_t MODE_NOT_TRIGGERABLE = 0;
  static constexpr std::int32_t MODE_TRIGGERABLE = 1;
  static constexpr std::int32_t MODE_IDLING = 2;
  static constexpr std::int32_t MODE_SUSPENDED = 3;
  static constexpr std::int32_t MODE_TRANSPARENCE = 4;
  static constexpr std::int32_t DAMAGE_EFFECT_NONE = 0;
  static constexpr std::int32_t DAMAGE_EFFECT_SKILL = 1;
  static constexpr std::int32_t DAMAGE_EFFECT_CRITICAL = 2;
  static constexpr std::int32_t DAMAGE_EFFECT_APPENDIX = 3;
  static constexpr std::int32_t STATE_ALIVE = 0;
  static constexpr std::int32_t STATE_DYING = 1;
  static constexpr std::int32_t STATE_DIED = 2;
  static constexpr double ATTACK_HIT_TIME = 0.3;
  /// From the killing blow to the fading of the status and the death's animation.
  static constexpr double DIE_WAIT_TIME = 1.5;
  static constexpr double DAMAGE_NUMBER_DELAY = 0.35;
  /// The backdrop of a skill's or a critical number stands this far above the enemy.
  static constexpr double DAMAGE_BACKDROP_RISE = 90;
  /// A damage number stands this far above the enemy's anchor, a heal on it.
  static constexpr double DAMAGE_NUMBER_RISE = 50;
  /// Other effects over the enemy stand this far above its anchor.
  static constexpr double EFFECT_RISE = 50;
  static constexpr double APPEAR_INTERVAL = 0.2;
  static constexpr double TRANSPARENT_ALPHA = 0.3;
  static constexpr double RARE_PERFORMANCE_TIME = 1.2;
  /// How long the name and strength show at the battle's start.
  static constexpr double STATUS_INFO_TIME = 3;
  /// How far the enemy lunges at the player it hits.
  static constexpr double LUNGE = 60;
  /// The attack effect of damage over time.
  static constexpr std::int32_t ATTACK_EFFECT_OVER_TIME = -1;

  using TouchCallback = Callback<void(std::int32_t)>;

  EnemyUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t index);

  /// Calls back once the skeletal model has loaded.
  void initEnemy(const Ref<EnemyModel>& enemy, Action callback = {});
  void showEnemy(double waitSecs);
  void showRareEnemyApperPerformance();
  void setMode(std::int32_t mode, TouchCallback triggered = {});
  void setTriggerable(TouchCallback triggered);
  void updateHpInfo();
  void onAttacked(std::int32_t damage, std::int32_t colorIndex, std::int32_t effectType, std::int32_t attackEffect = 0);
  /// The lunge toward a player; `callback` comes 0.3 s later on the scene clock. Out of its normal state the enemy
  /// skips the lunge and calls back at once.
  void onAttack(std::int32_t playerIndex, bool toAll, const Action& callback);
  void onHealed(std::int32_t healingHp, bool skipEffect = false);
  /// The enemy could not act (paralysed).
  void onAttackFailure();
  /// The enemy's barrier took a blow.
  void showBarrierEffect();
  /// 0 a change of state, 1 a boon from its own side, 2 a bane; other kinds show nothing.
  void playChangeStatusEffect(std::int32_t effectType);
  /// A pooled effect over the enemy.
  void playEffect(const std::string& effectName);
  /// Shows the newest of the enemy's status effects and cycles through them, one every 2 s.
  void updateStatusEffectInfo();
  /// Aims the marks at player `index`, or at all players for -1.
  void startTargetMarkTween(std::int32_t index);
  /// Turns the single-target mark towards its player again, as after a rotation.
  void updateTargetMarkRot();
  /// The ring round the enemy that skill targeting shows.
  void showTargetMark();
  void hideTargetMark();
  std::int32_t getTargetIndex() const { return targetIndex; }
  /// Plays `nextState` from the setup pose, then `finishedState` when one is given; `callback` at its end.
  void changeCharacterState(std::string_view nextState, std::string_view finishedState = {}, Action callback = {});
  /// Starts the gauges and their per-frame run; `delay` in seconds.
  void startBattle(double delay);
  /// The server's next attack time: the circle starts empty with a cycle of `time` milliseconds.
  void startAttackTimer(std::int32_t time) { timer->startAttackTimer(time); }
  /// Both gauges stand still for `time` milliseconds of game time.
  void startEnemyBlockTimer(std::int32_t time) { timer->startEnemyBlockTimer(time); }
  /// The skill was used: its gauge empties and counts again.
  void startSkillTimer() { timer->startSkillTimer(); }
  /// While the server holds the attack, the circle stands still; the skill gauge goes on.
  void setEnabledSuspendAttackTimer(bool enabled) { timer->setEnabledSuspendAttackTimer(enabled); }
  /// Fills the circle from empty within about 200 ms.
  void chargeAttackTimer(std::int32_t percent) { timer->chargeAttackTimer(percent); }
  void removeEnterFrame();
  const Ref<EnemyAttackTimer>& getAttackTimer() const { return timer; }

  bool isAlive() const { return model && model->isAlive(); }
  const Ref<EnemyModel>& getModel() const { return model; }
  std::int32_t getState() const { return state; }
  std::int32_t getIndex() const { return index; }
  const Ref<Sprite>& getOriginDisplayObject() const { return enemyContainer; }
  const Ref<SkeletonModel>& getEnemyModelView() const { return enemy; }
  const Ref<GeneralGauge>& getHpGauge() const { return hpGauge; }
  const Ref<ColorTextField>& getNameField() const { return nameField; }
  /// The hint to tap the enemy, a pressing hand on the global clock.
  void startFingerMovie();
  void finishFingerMovie();
  bool isFingerShown() const;
  /// Whether the ring that marks the enemy as a skill's target is shown.
  bool isTargetRingShown() const { return targetRing->visible(); }
  /// Shows, or hides again, how strong the enemy is beside the own player.
  void showStatusInfo();
  void hideStatusInfo();
  /// The front enemy's rating stands under its bars, clear of its figure below; a side enemy's over its name, clear of
  /// its figure just under the block.
  void placeStatusInfo(bool front);
  bool isStatusInfoShown() const { return statusInfo->visible(); }
  const Ref<ColorTextField>& getStrengthField() const { return strengthField; }
  PopupPacing& getPopupPacing() { return *pacing; }
  const Ref<Image>& getStatusEffectImage() const { return statusIcons->getImage(); }
  /// The status block, which the group draws over every enemy.
  const Ref<Sprite>& getStatusSprite() const { return status; }
  /// The point of the enemy's sprite that its status block follows.
  const Ref<Sprite>& getStatusAnchor() const { return statusAnchor; }
  /// Shows or hides the enemy and its status block together.
  void setVisibleEnemyUI(bool visible);
  const Ref<DisplayObject>& getTargetMark() const { return targetMark; }
  const Ref<DisplayObject>& getTargetMarkAll() const { return targetMarkAll; }

protected:
  void onDispose() override;

private:
  void startDeath();
  /// The death's animation; at its end the view goes and the skit count drops.
  void playDie();
  void showDamage(std::int32_t damage, std::int32_t colorIndex, std::int32_t effectType);
  void lungeAt(std::int32_t playerIndex);
  bool isFront() const;
  void onEnterFrame();

  Ref<EnemyModel> model;
  std::int32_t index;
  std::int32_t state = STATE_ALIVE;
  Ref<Sprite> enemyContainer;
  Ref<SkeletonModel> enemy;
  Ref<Sprite> statusAnchor;
  /// The status block: name, bars, timer, marks and icon, in the group's front-most layer.
  Ref<Sprite> status;
  Ref<GeneralGauge> hpGauge;
  Ref<ColorTextField> nameField;
  Ref<Sprite> statusInfo;
  Ref<MovieClip> finger;
  Ref<ColorTextField> strengthField;
  Ref<DisplayObject> targetRing;
  Ref<DisplayObject> rare;
  Ref<DisplayObject> targetMark;
  Ref<DisplayObject> targetMarkAll;
  Ref<CircleGauge> attackTimerCircle;
  std::unique_ptr<StatusIconCycle> statusIcons;
  std::int32_t targetIndex = -1;
  TouchCallback triggered;
  Ref<PopupPacing> pacing = make<PopupPacing>();
  Ref<EnemyAttackTimer> timer;
  bool framed = false;
  /// Counts the modes set, so that a mode's wait for the enemy to come in ends in nothing once another has been set.
  std::uint32_t modeChanges = 0;
};

}  // namespace vyx
