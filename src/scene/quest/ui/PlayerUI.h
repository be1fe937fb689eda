#pragma once

#include <memory>

#include "effects/player/EffectPlayerManager.h"
#include "effects/skeleton/SkeletonModel.h"
#include "scene/quest/QuestUIBase.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/DamagePopup.h"
#include "scene/quest/ui/StatusIconCycle.h"

namespace vyx {

class ColorTextField;
class GeneralGauge;
class Image;
class EffectPlayer;
class JudgeSimpleUI;
class SkeletonAnimation;
class TaskQueue;
class PlayerBalloonUI;

/// The battle panel of one party member: the leader book's animated icon, the name, the hit points as a number and a
/// gauge, the pinch alert, the revival countdown and the numbers that land on the player.
class PlayerUI : public QuestUIBase {
public:
  static constexpr std::int32_t MODE_HIDDEN = -1;
  static constexpr std::int32_t MODE_NOT_TRIGGERABLE = 0;
  static constexpr std::int32_t MODE_TRIGGERABLE_ALL = 1;
  static constexpr std::int32_t MODE_TRIGGERABLE_MYPLAYER = 2;
  static constexpr std::int32_t MODE_TRANSPARENCE = 3;
  static constexpr std::int32_t MODE_TRIGGERABLE_SKILLLIST = 4;
  static constexpr std::int32_t MODE_TRIGGERABLE_WITHOUT_MYPLAYER = 5;
  static constexpr std::int32_t STATE_ALIVE = 0;
  static constexpr std::int32_t STATE_DYING = 1;
  static constexpr std::int32_t STATE_DIED = 2;
  /// The number of a hit comes this long after the blow.
  static constexpr double DAMAGE_NUMBER_DELAY = 0.2;
  /// A skill's number stands on a backdrop this far above the figure.
  static constexpr double SKILL_BACKDROP_RISE = 55;
  /// A number stands this far above the figure: high enough that the blow which fells the player rises clear of the
  /// count of turns shown at once in the panel's middle.
  static constexpr double NUMBER_RISE = 36;
  static constexpr std::int32_t ATTACK_EFFECT_OVER_TIME = -1;
  /// The own panel's hit shakes the screen.
  static constexpr int OWN_SHAKE_REPEATS = 8;
  static constexpr double OWN_SHAKE = 5;
  static constexpr double OWN_SHAKE_TIME = 0.05;
  /// A panel whose layout has no "die" tween dies at once, at this alpha.
  static constexpr double NO_DIE_TWEEN_ALPHA = 0.5;
  static constexpr double TRANSPARENT_ALPHA = 0.3;

  using TouchCallback = Callback<void(std::int32_t)>;

  PlayerUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t positionIndex);

  /// Binds the panel to its player, and calls back once the icon has loaded.
  virtual void initPlayer(const Ref<PlayerModel>& player, Action callback = {});
  /// Shows the panel after `waitSecs` on the scene clock.
  virtual void startBattle(double waitSecs);
  /// Only a seen player who is no supporter has a panel to show.
  void setVisible(bool visible) override;
  /// Ends the panel's per-frame work.
  virtual void removeEnterFrame();
  /// Shows the newest of the player's status effects and cycles through them, one every 2 s.
  void updateStatusEffectInfo();
  /// 0 a change of state, 1 a boon from a friend, 2 a bane; other kinds show nothing.
  void playChangeStatusEffect(std::int32_t kind);
  /// Plays a pooled effect over the figure: in the panel's effect layer on top, else just below the figure.
  /// `loaded` may scale or move it once it has loaded.
  Ref<EffectPlayer> playEffect(const std::string& effectName, bool enableCache = true, bool top = true,
                               EffectPlayerCallback loaded = {});
  static constexpr std::int32_t STATUS_ICON_PERIOD = StatusIconCycle::PERIOD;
  /// Shows the player's skill points (on the others' panels) and whether a charged skill waits.
  virtual void onSkillPointChanged(bool myself = false);
  /// An attack stopped by a barrier.
  void showBarrierEffect();
  void showThinkingBalloon();
  void hideThinkingBalloon();
  /// The turning ring that a skill's aim shows round the panel.
  void showTargetMark();
  void hideTargetMark();
  void setTargetMarkVisible(bool visible);
  bool isTargetMarkShown() const { return targetMark->visible(); }
  /// The leader turns pages with an aura while its skill counts down; the skill book's own icon loads into `queue`.
  void loadSkillPreparationSkit(const Ref<TaskQueue>& queue, std::int32_t skillIndex);
  /// Shows the skill book once the leader has turned pages for at least 1.5 s.
  void startSkillPreparationSkit();
  void finishSkillPreparationSkit();
  /// The aura alone, for `seconds` on the scene clock.
  void playSkillFireEffect(double seconds);
  static constexpr std::int64_t SKIT_MIN_MILLIS = 1500;
  const Ref<SkeletonAnimation>& getSkillIconSkeleton() const { return skillIconSkeleton; }
  void showCorrectSimple();
  void showIncorrectSimple(double time = 1.2);
  bool isThinking() const;
  void setMode(std::int32_t mode, TouchCallback triggered = {});
  void setTriggerable(TouchCallback triggered);
  virtual void updateHpInfo();

  /// A hit taken: the number, the hit animation and, when it was the last, the death.
  /// `attackEffect` -1 is damage over time, 0 none. Self damage holds no skit and plays no damage voice.
  void onAttacked(std::int32_t damage, std::int32_t attackEffect = 0, bool isSkill = false, bool isSelfDamage = false);
  /// A heal: its sound and number always, the heal's sparkle unless `skipEffect`. `colorIndex` is the healer's place.
  void onHealed(std::int32_t healingHp, std::int32_t colorIndex = 0, bool skipEffect = false);
  /// The attack toward an enemy. Calls back at once; a panel out of its normal state calls nothing and answers false.
  bool onAttack(std::int32_t enemyIndex, const Action& callback);
  /// The attack failed through paralysis.
  void onAttackFailure();
  void onRevived();
  void onAllDead();
  void onRevivalCountdownChanged();
  void playAttackAnime();
  void playAttackedAnime();
  void changeCharacterState(std::string_view nextState, std::string_view finishedState = {});
  void hideRevivalSprite();
  /// Plays a tween of the character group, after finishing what it plays; `callback` runs once all have ended. False
  /// when the group has no tween of that name.
  bool startCharacterTween(std::string_view name, const Action& callback = {});
  /// Back to rest: the character's "stop" tween, then the pinch alert shown or taken down by the hit points.
  void startIdle();

  const Ref<PlayerModel>& getModel() const { return model; }
  std::int32_t getPositionIndex() const { return positionIndex; }
  std::int32_t getState() const { return state; }
  std::int32_t getMode() const { return mode; }
  /// The character group, origin of effects and numbers.
  const Ref<Sprite>& getOriginDisplayObject() const { return character; }
  const Ref<SkeletonModel>& getPlayerIcon() const { return playerIcon; }
  const Ref<GeneralGauge>& getHpGauge() const { return hpGauge; }
  const Ref<ColorTextField>& getHpField() const { return hpField; }
  const Ref<ColorTextField>& getNameField() const { return nameField; }
  bool isShowingPinch() const;
  PopupPacing& getPopupPacing() { return *pacing; }

  bool attackedShowShiledEffect = false;

protected:
  void onDispose() override;
  /// Each frame from the battle's start on.
  virtual void onEnterFrame();

  Ref<PlayerModel> model;
  std::int32_t positionIndex;
  std::int32_t state = STATE_ALIVE;
  std::int32_t mode = MODE_NOT_TRIGGERABLE;
  Ref<GeneralGauge> hpGauge;
  Ref<ColorTextField> hpField;
  Ref<ColorTextField> nameField;
  Ref<SkeletonModel> playerIcon;

private:
  /// The death's steps; a player dead already lies down at once, without its effect and sound.
  void startDeath(bool alreadyDead = false);
  void updatePinchAlert();
  /// The job's icon, the bar and its backing in the job's pictures, and the number outlined in the job's colour.
  void showJob(std::int32_t job);
  void showNumber(std::int32_t value, int style, double interval, bool counted = true);

  Ref<Sprite> character;
  Ref<Sprite> effectContainer;
  Ref<DisplayObject> redAlert;
  Ref<Image> classIcon;
  Ref<Image> gaugeBacking;
  Ref<DisplayObject> targetMark;
  Ref<Sprite> revivalCountSprite;
  Ref<ColorTextField> revivalCount;
  Ref<ColorTextField> skillPointField;
  Ref<Sprite> flat;
  std::unique_ptr<StatusIconCycle> statusIcons;
  Ref<PlayerBalloonUI> balloon;
  Ref<JudgeSimpleUI> judge;
  TouchCallback triggered;
  Ref<PopupPacing> pacing = make<PopupPacing>();
  bool framed = false;
  bool pinchSoundPlayed = false;
  Ref<SkeletonAnimation> skillIconSkeleton;
  Ref<EffectPlayer> aura;
  std::int64_t skitStart = 0;
  void startAura();
  void finishAura();
};

}  // namespace vyx
