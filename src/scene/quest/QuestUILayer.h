#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TaskQueue.h"
#include "layout/BuiltLayout.h"
#include "layout/tween/SpriteInterpolator.h"
#include "platform/display/Sprite.h"
#include "platform/display/texture/Texture.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {

class CharaMessageUI;
class CollaboPlayerGroupUI;
class CollaboQuizCountdownTimer;
class CollaboQuizTitleUI;
class CountdownUI;
class OwnCooldownView;
class CollaboPlayerUI;
class BattleItemDialog;
class BattleLogDialog;
class EmotionManager;
class FocusOverlaySprite;
class HurryUpUI;
class PlayerDyingOverlayUI;
class PopupBattleLogManager;
class EnemyGroupUI;
class EnemyUI;
class JudgeUI;
class PlayerGroupUI;
class PlayerUI;
class QuestNoticeUI;
class QuizBackgroundUI;
class SkillButtonGroupUI;
class SkillCutinUI;
class SimpleSkillCutinUI;
class SkillListUI;
class SimpleMessageWindow;
class SkillResultUI;
class StatusBarUI;
class TimeAttackUI;
class TouchableFieldUI;
class TutorialUI;
struct ChanceQuizParam;
struct CollaboQuizDef;

/// The battle screen: one container that holds every battle widget, and the one way in which the scene, its handlers
/// and its phases drive them. Players are named by the server's index, enemies by their index in the set-up.
class QuestUILayer : public Sprite {
public:
  static constexpr int STATUS_EFFECT_NUM = 28;
  /// Seconds between two looks whether a held hurry-up banner may come.
  static constexpr double HELD_BANNER_LOOK = 0.1;
  using RootCallback = Callback<void(const Ref<DisplayObject>&)>;
  /// The index of a touched panel or enemy.
  using TouchCallback = Callback<void(std::int32_t)>;

  explicit QuestUILayer(QuestSceneControl& control);

  /// Builds every widget as tasks of the scene's set-up, and stacks them once the queue has completed.
  void setupForTask(const Ref<TaskQueue>& queue);

  // Containers, bottom to top.
  const Ref<Sprite>& getBackgroundContainer() const { return backgroundContainer; }
  const Ref<Sprite>& getSkillContainer() const { return skillContainer; }
  const Ref<Sprite>& getPhaseContainer() const { return phaseContainer; }
  const Ref<Sprite>& getDamagePopupContainer() const { return damagePopupContainer; }
  const Ref<Sprite>& getEffectContainer() const { return effectContainer; }
  const Ref<Sprite>& getEmotionContainer() const { return emotionContainer; }
  const Ref<Sprite>& getFrontestContainer() const { return frontestContainer; }

  /// Null until it has loaded.
  Ref<Texture> getStatusEffectTexture(std::int32_t type) const;
  /// 0 a change of state, 1 a boon from a friend, 2 a bane, over `anchor`; other kinds show nothing.
  void playChangeStatusEffect(std::int32_t kind, const Ref<DisplayObject>& anchor, Point offset = {});
  /// The effect and the sound of a change of state by its kind; none for an unknown kind.
  static std::optional<std::pair<std::string_view, std::string_view>> getChangeStatusLook(std::int32_t kind);
  /// The attack-timer circle of an enemy that aims at a player of `job`; null for another job.
  Ref<Texture> getEnemyTargetTimerTexture(std::int32_t job) const;
  const std::array<Ref<Texture>, STATUS_EFFECT_NUM>& getStatusEffectTextures() const { return statusEffectTextures; }

  // Widgets; null until they are built.
  Ref<PlayerUI> getPlayerUI(std::int32_t playerIndex) const;
  const Ref<PlayerGroupUI>& getPlayerGroup() const { return playerGroup; }
  Ref<EnemyUI> getEnemyUI(std::int32_t enemyIndex) const;
  Ref<EnemyUI> getFrontEnemyUI() const;
  std::int32_t getFrontEnemyIndex() const;
  Ref<DisplayObject> getEnemyPosition(std::int32_t enemyIndex) const;
  const Ref<EnemyGroupUI>& getEnemyGroup() const { return enemyGroup; }
  const Ref<StatusBarUI>& getStatusBarUI() const { return statusBar; }
  const Ref<SkillButtonGroupUI>& getSkillButtonUI() const { return skillButton; }
  const Ref<SkillListUI>& getSkillListUI() const { return skillList; }
  const Ref<SkillCutinUI>& getSkillCutinUI() const { return skillCutin; }
  const Ref<EmotionManager>& getEmotionManager() const { return emotionManager; }
  const Ref<CollaboPlayerGroupUI>& getCollaboPlayerGroup() const { return collaboPlayerGroup; }
  Ref<CollaboPlayerUI> getCollaboPlayerUI(std::int32_t playerIndex) const;
  const Ref<QuizBackgroundUI>& getQuizBackground() const { return quizBackground; }
  const Ref<TutorialUI>& getTutorialUI() const { return tutorialUI; }
  const Ref<SkillResultUI>& getSkillResultUI() const { return skillResult; }
  const Ref<CollaboQuizTitleUI>& getCollaboQuizTitleUI() const { return collaboTitle; }
  const Ref<CollaboQuizCountdownTimer>& getCollaboQuizCountdownTimer() const { return collaboCountdown; }
  /// Built from "JudgeLayout" with the others; the judge operations do nothing until it is there.
  const Ref<JudgeUI>& getJudgeUI() const { return judgeUI; }
  void setJudgeUI(Ref<JudgeUI> judge) { judgeUI = std::move(judge); }
  const Ref<HurryUpUI>& getHurryUpUI() const { return hurryUp; }
  const Ref<PlayerDyingOverlayUI>& getPlayerDyingOverlay() const { return dyingOverlay; }
  const Ref<TimeAttackUI>& getTimeAttackUI() const { return timeAttack; }
  const Ref<TouchableFieldUI>& getTouchableField() const { return touchableField; }
  const Ref<PopupBattleLogManager>& getPopupBattleLog() const { return popupBattleLog; }
  const Ref<FocusOverlaySprite>& getFocusOverlay() const { return focusOverlay; }
  /// The window of the wait for a party quiz already under way.
  const Ref<SimpleMessageWindow>& getSimpleMessageWindow() const { return messageWindow; }
  /// Null unless the battle log is open.
  const Ref<BattleLogDialog>& getBattleLogDialog() const { return battleLogDialog; }
  /// Null until the items were first opened; kept for the next opening afterwards.
  const Ref<BattleItemDialog>& getBattleItemDialog() const { return battleItemDialog; }

  /// Set while the tutorial holds the battle: the question's countdown and the enemies' timers stand still.
  void startSuspend() { suspend = true; }
  void finishSuspend() { suspend = false; }
  bool isSuspended() const { return suspend; }
  /// The party and the enemies stop their per-frame work.
  void removeEnterFrame();

  // Phase layouts, the battle's start and end, modes and moves.
  /// Morphs the shown phase layout into `nextLayout` over `time` seconds with the phase input locked, and calls back
  /// with the new layout's root once it is in place (inside the call when nothing has to leave first).
  void changePhaseSprite(const Ref<BuiltLayout>& nextLayout, RootCallback callback = {}, double time = 0.3);
  /// The scene has released every phase input lock, the one of a running layout change too.
  void forgetPhaseSpriteLock() { phaseSpriteLocked = false; }
  /// The phase area, the skill list and the party together.
  void setPhaseTouchable(bool touchable);
  /// Between the battle's end and the result the area stays hidden.
  void setPhaseVisible(bool visible);
  /// Fills the widgets from the battle models, and calls back once all is ready.
  void initAtBattle(Action callback = {});
  void startBattlePlayer();
  void showEnemies();
  void startBattleEnemies(std::int32_t delay);
  void showRareEnemyApperPerformance();
  void finishBattleUI(bool isVictory);
  /// -1 moves the panels out, 0 shows them without touch.
  void setPlayerUIMode(std::int32_t mode, TouchCallback triggered = {});
  void setEnemyUIMode(std::int32_t mode, TouchCallback triggered = {});
  void setEnemyRotationUIMode(std::int32_t mode);
  void moveUpPlayerAndEnemyUI();
  void moveCenterPlayerAndEnemyUIWithQuizBg();
  void moveDownPlayerAndEnemyUI();
  void swapFrontPlayerFromEnemy();
  void startResultPhase();
  /// Lets go of the fight's effect players and their sheets, which the result never plays: they would otherwise lie
  /// beside the result's own sheets until the battle is left.
  void releaseFightEffects();
  /// The pause before the own player's death shows.
  void processMyPlayerDieSkit(Action callback);
  void processDieMyPlayer();
  void playAttackPerformance(bool correct, double effectTime);

  // Events of the battle, told once the models have changed.
  void notifyGiveDamageToEnemy(std::int32_t playerIndex, std::int32_t enemyIndex, std::int32_t damage, bool critical);
  /// `ability` answered the attack; -1 for none.
  void notifyGiveDamageToPlayer(std::int32_t enemyIndex, std::int32_t playerIndex, std::int32_t damage, bool toAll,
                                bool isSkill = false, std::int32_t ability = -1);
  void notifyPerformChanceQuizToEnemy(const Ref<ChanceQuizParam>& param, std::int32_t playerIndex,
                                      std::int32_t enemyIndex, std::int32_t value, std::int32_t damageEffectType);
  void notifyGiveHealingToPlayer(std::int32_t healerIndex, std::int32_t healeeIndex, std::int32_t healingHp,
                                 bool skipEffect);
  void notifyGiveHealingToEnemy(std::int32_t healeeIndex, std::int32_t healingHp, bool skipEffect);
  void notifyLossHpToPlayer(std::int32_t playerIndex, std::int32_t damage);
  void notifyLossHpToEnemy(std::int32_t enemyIndex, std::int32_t playerIndex, std::int32_t damage);
  void notifyGainHpToPlayer(std::int32_t healerIndex, std::int32_t healeeIndex, std::int32_t healingHp);
  void notifyGainHpToEnemy(std::int32_t healeeIndex, std::int32_t healingHp);
  void notifyGiveChanceQuizToPlayer(std::int32_t setIndex, std::int32_t getIndex);
  void notifyPerformChanceQuizToPlayer(const Ref<ChanceQuizParam>& param, std::int32_t fromIndex,
                                       std::int32_t playerIndex, std::int32_t value);
  /// Each an ability type and its values.
  void notifyPerformAbilityAtStart(std::int32_t playerIndex, const WireList<IntList>& abilities);
  void notifyPerformAbility(std::int32_t playerIndex, const WireList<IntList>& abilities);
  /// The arguments fill the line's "%1$s" to "%3$s".
  void pushBattleLog(std::int32_t type, const std::vector<std::string>& args = {});
  void rotateEnemies(std::int32_t frontIndex, std::int32_t rotationTime);
  void stopEnemyRotation();
  void setEnabledSuspendEnemyAttackTimer(bool enabled);
  void chargeEnemyAttackTimer(std::int32_t percent);

  // Skills, cut-ins, cooperative quizzes and the judge.
  void showSkillList(bool chargedSkill, TouchCallback triggered);
  void hideSkillList();
  bool isSkillListShown() const;
  void hideSkillButtonAndList();
  void updateSkillConditions();
  void setupSkillCutinInfo(const Ref<TaskQueue>& queue, const Ref<PlayerModel>& ownerPlayer, std::int32_t skillIndex);
  void setupSkillCutinInfoForEnemy(const Ref<TaskQueue>& queue, std::int32_t ownerEnemyIndex,
                                   std::int32_t targetPlayerIndex);
  void setupSkillMoviePlayer();
  void setupAndPlaySimpleSkillForEnemy(std::int32_t ownerEnemyIndex, Action callback);
  /// A skill's movie or an enemy's skill balloon is on the screen, where the hurry-up banner would stand too.
  bool isSkillShowing() const;
  /// A skill's movie or balloon begins: a hurry-up banner on the screen leaves at once, to come back whole after it.
  void makeWayForSkill();
  void startSkillCutin();
  void doSkillCutinCollaboQuiz(Action callback = {});
  void startSkillPerformance();
  void finishSkillCutin(bool result);
  void startSkillCountdown(std::int32_t ownerIndex);
  void startCollaboCountdownTimer(bool isPlayer, std::int32_t ownerIndex);
  void startCollaboTimeupCountdownTimer();
  void finishCollaboCountdownTimer();
  void showCollaboQuizTitle(const Ref<CollaboQuizDef>& collaboQuizDef);
  void moveCollaboQuizTitle();
  void scaleChangeCollaboQuizTitle();
  void hideCollaboQuizTitle();
  void hideCollaboQuizTitleBackground();
  void playCollaboQuizPrepareNoticeByEnemy();
  void startCollaboPlayerGroup();
  void finishCollaboPlayerGroup();
  void showWaitingForCollaboQuizUI();
  void hideWaitingForCollaboQuizUI();
  void showSkillResult(bool smallMovie);
  void startSkillResult(std::int32_t result, bool isHeal, const Ref<SkillDef>& skillDef);
  bool isSkillResultPlaying() const;
  void showJudgeCorrect(double time, std::int32_t consecutive, const Ref<QuizData>& quiz, bool autoHide = true);
  void showJudgeIncorrect(double time, bool autoHide = true);
  void hideJudgeCorrect();
  void hideJudgeIncorrect();
  void showJudgeTimeup(double time);
  void showJudgeCollaboSuccess(double time, std::int32_t correctNum);
  void showJudgeCollaboFailure(double time);
  /// `correct` is the index of the correct option, -1 when none is shown.
  void setupCharaMessage(std::int32_t charaId, std::int32_t correct, Action callback);
  void showCharaMessage();

  // Dialogs, banners, the time attack and the tutorial's focus.
  void showBattleLog();
  void hideBattleLog();
  void showBattleItem();
  void hideBattleItem();
  bool isInBattleItemColldown() const;
  /// After an item was used; milliseconds.
  void startBattleItemCooldownTimer(std::int32_t time);
  void hideStatusBarComponents();
  void showQuestStart();
  /// Calls back once the banner has faded.
  void showQuestFinish(bool win, Action callback);
  /// The damage-up percent and the hurry-up count. The banner waits while a skill shows in the band it shares.
  void showHurryUp(const IntList& hurryUpParam);
  /// Also drops a banner that waits.
  void hideHurryUp();
  void showPlayerCautionFrame(double percent);
  void hidePlayerCautionFrame();
  /// Times are the battle server's milliseconds.
  void startTimeAttack(std::int32_t time);
  void resumeTimeAttack(std::int32_t startTime, std::int32_t time);
  void finishTimeAttack(std::int32_t time);
  std::int32_t getTimeAttackElapsedTime() const;
  void timeAttackStartSuspend();
  void timeAttackFinishSuspend();
  void showFocusOverlay(const Ref<DisplayObject>& maskObject);
  void hideFocusOverlay();
  /// With a callback, the next tap anywhere passes through to what lies beneath and then calls it.
  void setTouchableTrigger(Action callback);
  /// Plays a battle effect over `anchor`, in the effect container; the players are pooled from the set-up on.
  /// At `offset` in the anchor's own space: its origin unless given.
  void playBattleEffect(const std::string& effectName, const Ref<DisplayObject>& anchor, Point offset = {});
  /// The effect and the sound of a blow, by the attacking book's kind of attack.
  void playAttack(std::int32_t attackEffect, const Ref<DisplayObject>& anchor, Point offset = {});
  /// An effect behind the numbers of the damage-popup container, over `anchor` at `offset`.
  void playDamageBackdrop(const std::string& effectName, const Ref<DisplayObject>& anchor, Point offset = {});
  /// The status bar folds its stamp list and its touch field through this.
  void setStatusBarFolder(Action fold) { onHideStatusBar = std::move(fold); }

protected:
  void onDispose() override;

private:
  void assemble(double progress);
  void hideStatusBar();
  /// Another player's panel shows its skill points a moment after they changed.
  void refreshSkillPointsLater(std::int32_t playerIndex);
  /// A player's blow on an enemy, with the enemy's look of damage.
  void attackEnemy(std::int32_t playerIndex, std::int32_t enemyIndex, std::int32_t damage, std::int32_t effectType);
  // The skill widgets, the judge and the status bar: their builds, their places in the stack, their fill at the
  // battle's start and their release.
  void setupSkillWidgetsForTask(const Ref<TaskQueue>& queue);
  void stackSkillWidgets();
  void initSkillWidgets();
  void disposeSkillWidgets();
  /// Keeps the banner back and looks again a moment later.
  void holdHurryUp(const IntList& hurryUpParam);
  void showHeldHurryUp();

  /// Null once disposed.
  QuestSceneControl* control;
  Ref<Sprite> backgroundContainer = make<Sprite>();
  Ref<Sprite> skillContainer = make<Sprite>();
  Ref<Sprite> phaseContainer = make<Sprite>();
  Ref<Sprite> damagePopupContainer = make<Sprite>();
  Ref<Sprite> effectContainer = make<Sprite>();
  Ref<Sprite> emotionContainer = make<Sprite>();
  Ref<Sprite> frontestContainer = make<Sprite>();
  Ref<DisplayObject> currentPhaseSprite;
  SpriteInterpolator phaseInterpolator;
  /// The phase input lock that the running layout change holds; a later change takes it over.
  bool phaseSpriteLocked = false;
  /// Counts the layout changes, so that only the last one releases the lock.
  std::uint32_t phaseSpriteChanges = 0;
  std::array<Ref<Texture>, STATUS_EFFECT_NUM> statusEffectTextures;
  std::array<Ref<Texture>, 4> enemyTargetTimerTextures;
  bool suspend = false;
  bool assembled = false;
  /// From the battle's end on screen to the result: the phase area stays hidden whatever a late step asks.
  bool battleOver = false;

  Ref<PlayerGroupUI> playerGroup;
  Ref<EnemyGroupUI> enemyGroup;
  Ref<StatusBarUI> statusBar;
  Ref<SkillButtonGroupUI> skillButton;
  Ref<SkillListUI> skillList;
  Ref<SkillCutinUI> skillCutin;
  Ref<EmotionManager> emotionManager;
  Ref<CollaboPlayerGroupUI> collaboPlayerGroup;
  Ref<QuizBackgroundUI> quizBackground;
  Ref<TutorialUI> tutorialUI;
  Ref<JudgeUI> judgeUI;
  Ref<QuestNoticeUI> questNotice;
  Ref<HurryUpUI> hurryUp;
  /// The banner that waits for a skill to leave the screen.
  std::optional<IntList> heldHurryUp;
  Ref<PlayerDyingOverlayUI> dyingOverlay;
  Ref<TimeAttackUI> timeAttack;
  Ref<TouchableFieldUI> touchableField;
  Ref<FocusOverlaySprite> focusOverlay;
  Ref<SimpleMessageWindow> messageWindow;
  Ref<PopupBattleLogManager> popupBattleLog;
  Ref<BattleLogDialog> battleLogDialog;
  bool battleLogOpening = false;
  Action onHideStatusBar;
  Ref<BattleItemDialog> battleItemDialog;
  Ref<SkillResultUI> skillResult;
  Ref<SimpleSkillCutinUI> simpleSkillCutin;
  Ref<CharaMessageUI> charaMessage;
  Ref<CollaboQuizCountdownTimer> collaboCountdown;
  Ref<CollaboQuizTitleUI> collaboTitle;
  Ref<CountdownUI> skillCountdown;
  /// Shows the own panel's cooldowns on the skill button and the status bar.
  std::shared_ptr<OwnCooldownView> ownCooldownView;
};

}  // namespace vyx
