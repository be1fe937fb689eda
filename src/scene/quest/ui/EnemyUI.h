#pragma once

#include "effects/skeleton/SkeletonModel.h"
#include "scene/quest/QuestUIBase.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/ui/DamagePopup.h"
#include "scene/quest/ui/EnemyAttackTimer.h"

namespace vyx {

class ColorTextField;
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
  static constexpr double DIE_TIME = 0.8;
  static constexpr double APPEAR_INTERVAL = 0.2;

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
  void changeCharacterState(std::string_view nextState, std::string_view finishedState = {});
  /// Starts the gauges and their per-frame run; `delay` in seconds.
  void startBattle(double delay);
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
  PopupPacing& getPopupPacing() { return *pacing; }

protected:
  void onDispose() override;

private:
  void startDeath();
  bool isFront() const;

  Ref<EnemyModel> model;
  std::int32_t index;
  std::int32_t state = STATE_ALIVE;
  Ref<Sprite> enemyContainer;
  Ref<SkeletonModel> enemy;
  Ref<Sprite> status;
  Ref<GeneralGauge> hpGauge;
  Ref<ColorTextField> nameField;
  TouchCallback triggered;
  Ref<PopupPacing> pacing = make<PopupPacing>();
  Ref<EnemyAttackTimer> timer;
  bool framed = false;
};

}  // namespace vyx
