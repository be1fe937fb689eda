/*
 * Builds, stacks, connects and disposes the layer's skill widgets, and passes the scene's calls
 * for skills, cooperative quizzes and judgements on to them. setupSkillWidgetsForTask fills the
 * members as their layouts arrive; stackSkillWidgets and initSkillWidgets work on what has arrived
 * by then, and disposeSkillWidgets ends it all. Since a layout can still be absent, the forwarding
 * methods test their widget first, and several that take a callback run it at once when the widget
 * is missing. During a skill the single skillContainer changes its depth, so the cut-in lies above
 * the phase at one moment and below it at another.
 */
#include "scene/quest/QuestUILayer.h"

#include "data/master/GameSetting.h"
#include "layout/LayoutLoader.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/CharaMessageUI.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/CollaboQuizCountdownTimer.h"
#include "scene/quest/ui/CollaboQuizTitleUI.h"
#include "scene/quest/ui/CountdownUI.h"
#include "scene/quest/ui/HurryUpUI.h"
#include "scene/quest/ui/JudgeUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerMyselfUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/SimpleMessageWindow.h"
#include "scene/quest/ui/SimpleSkillCutinUI.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/SkillCutinUI.h"
#include "scene/quest/ui/SkillListUI.h"
#include "scene/quest/ui/SkillResultUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/battle/EmotionManager.h"

// The layer's operations for skills, their cut-ins, the cooperative quizzes and the judge.

namespace vyx {
namespace {

/// Puts the skill container directly below the reference, whichever side of it the container stood on. Nothing moves
/// before the layer has stacked its containers.
void placeDirectlyBelow(Sprite& layer, const Ref<Sprite>& moved, const Ref<Sprite>& reference) {
  // Both must be direct children of the layer, because the index used below is counted among the
  // layer's own children.
  if (moved->parent() != &layer || reference->parent() != &layer) return;
  layer.removeChild(moved);
  // The index is read after the removal, since removing a lower child shifts the reference down.
  // With [skill, a, ref] the reference moves from 2 to 1, and inserting at 1 gives [a, skill,
  // ref]; the old index 2 would have put the container above the reference.
  layer.addChildAt(moved, layer.getChildIndex(reference));
}

/// The own panel counts its cooldowns; the skill button shows the skill's, the status bar the battle items'.
class OwnCooldownForwarder : public OwnCooldownView {
public:
  // The forwarder holds both widgets weakly, so it does not keep them alive, and calls that come
  // after a widget has gone do nothing.
  OwnCooldownForwarder(Weak<SkillButtonGroupUI> skillButton, Weak<StatusBarUI> statusBar)
      : skillButton(std::move(skillButton)), statusBar(std::move(statusBar)) {}

  void showSkillCooldown(std::int32_t seconds) override {
    const Ref<SkillButtonGroupUI> button = skillButton.lock();
    if (!button) return;
    // The panel reports each value through the same call, so the button's own state decides. For
    // 3, 2, 1 on an idle button, 3 starts the timer, and 2 and 1 only set its value while the
    // cooldown lasts.
    if (button->isInSkillCooldown()) {
      button->setSkillCooldownTimerValue(seconds);
    } else {
      button->startSkillCooldownTimer(seconds);
    }
  }
  void finishSkillCooldown(bool chance) override {
    const Ref<SkillButtonGroupUI> button = skillButton.lock();
    if (!button) return;
    // The cooldown is ended before the chance tween starts, so the tween plays on a button that is
    // no longer counting.
    button->finishSkillCooldownTimer();
    if (chance) button->startSkillChanceTween();
  }
  void startBattleItemCooldown() override {
    if (const Ref<StatusBarUI> bar = statusBar.lock()) bar->startBattleItemCooldown();
  }
  void updateBattleItemCooldown(double ratio) override {
    if (const Ref<StatusBarUI> bar = statusBar.lock()) bar->updateBattleItemCooldownTime(ratio);
  }
  void finishBattleItemCooldown() override {
    if (const Ref<StatusBarUI> bar = statusBar.lock()) bar->finishBattleItemCooldownTimer();
  }
  void countSkillPoints(std::int32_t points, Action then) override {
    const Ref<SkillButtonGroupUI> button = skillButton.lock();
    if (!button) return;
    // The follow-up action is handed to the button together with the count; without a button
    // neither takes place.
    button->countSkillPointAnime(points, std::move(then));
  }
  void showSkillPossession(std::int32_t charged, std::int32_t possessed, bool chance) override {
    const Ref<SkillButtonGroupUI> button = skillButton.lock();
    if (!button) return;
    // The numbers are set before either tween starts, so the animated button already shows the new
    // counts.
    button->setPossessionSkillInfo(charged, possessed);
    if (chance) {
      button->startSkillChanceTween();
    } else {
      button->startSkillListTween();
    }
  }
  void hideStatusBarSkillButton() override {
    if (const Ref<StatusBarUI> bar = statusBar.lock()) bar->hideSkillButton();
  }

private:
  Weak<SkillButtonGroupUI> skillButton;
  Weak<StatusBarUI> statusBar;
};

/// Puts a widget's display directly above the reference container.
void placeAbove(Sprite& layer, const Ref<Sprite>& display, const Ref<Sprite>& reference) {
  // The display need not be in the layer yet, but the reference must be. With the reference at
  // index 3 the display goes to 4, and whatever was at 4 moves up by one; stackSkillWidgets builds
  // its order on this.
  if (!display || reference->parent() != &layer) return;
  layer.addChildAt(display, layer.getChildIndex(reference) + 1);
}

}  // namespace

// Requests the layouts and creates each widget in its layout's callback. Until such a callback has
// run, the member is null, which is why the other methods test it. Layouts requested with the
// queue belong to the work that the queue waits for.
void QuestUILayer::setupSkillWidgetsForTask(const Ref<TaskQueue>& queue) {
  LayoutLoader::setupLayoutForTask(queue, "StatusBarLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     // The status bar hands out a sprite through its last
                                     // argument, and the skill button is built on it. The button
                                     // therefore depends on the status bar's layout and has none
                                     // of its own.
                                     statusBar = make<StatusBarUI>(
                                         layout->root(), control, bind([this](const Ref<Sprite>& sprite) {
                                           skillButton = make<SkillButtonGroupUI>(sprite, control);
                                         }));
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "SkillListChoiceLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     skillList = make<SkillListUI>(layout->root(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "SkillSkitLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     skillCutin = make<SkillCutinUI>(layout->root(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "_EnemySkillFukidasi", bind([this](const Ref<BuiltLayout>& layout) {
                                     simpleSkillCutin = make<SimpleSkillCutinUI>(layout->root(), control);
                                   }));
  // The stamps need only their container, so their manager is made at once and not in a layout
  // callback.
  emotionManager = make<EmotionManager>(emotionContainer);
  LayoutLoader::setupLayoutForTask(queue, "SkillResultLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     skillResult = make<SkillResultUI>(layout->root(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "_CharaMessage", bind([this](const Ref<BuiltLayout>& layout) {
                                     charaMessage = make<CharaMessageUI>(layout->root(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "CollaboPlayerGroupLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     collaboPlayerGroup = make<CollaboPlayerGroupUI>(layout->root(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "CountDownLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     collaboCountdown = make<CollaboQuizCountdownTimer>(layout->root(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "CollaboQuizTitleLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     collaboTitle = make<CollaboQuizTitleUI>(layout->root(), control);
                                   }));
  // The battle need not wait for the skill countdown.
  LayoutLoader::setupLayout("_CountDown", bind([this](const Ref<BuiltLayout>& layout) {
                              // This layout is outside the queue, so the battle may already be
                              // running when the member is set; startSkillCountdown does nothing
                              // before that.
                              skillCountdown = make<CountdownUI>(layout->root(), control);
                            }));
  LayoutLoader::setupLayoutForTask(queue, "JudgeLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     judgeUI = make<JudgeUI>(layout->root(), control);
                                   }));
}

void QuestUILayer::stackSkillWidgets() {
  // The judge lies over the flying effects; the skill list and then the status bar over the stamps.
  if (collaboPlayerGroup) placeAbove(*this, collaboPlayerGroup->getDisplaySprite(), damagePopupContainer);
  // Each call inserts directly above its reference, so of two widgets with the same reference the
  // one placed later ends up lower. The judge is placed after the character message and so lies
  // between the effects and the message.
  if (charaMessage) placeAbove(*this, charaMessage->getDisplaySprite(), effectContainer);
  if (judgeUI) placeAbove(*this, judgeUI->getDisplaySprite(), effectContainer);
  // The same rule applies here: the status bar goes in first and the skill list pushes it up,
  // which gives stamps, skill list, status bar from bottom to top. Swapping the two lines would
  // put the list over the bar.
  if (statusBar) placeAbove(*this, statusBar->getDisplaySprite(), emotionContainer);
  if (skillList) placeAbove(*this, skillList->getDisplaySprite(), emotionContainer);
}

// Connects the widgets to each other and to the players. It has to run after the layouts have
// arrived, because a widget that is still null is passed over here and is not connected later by
// this method.
void QuestUILayer::initSkillWidgets() {
  if (!control) return;
  if (statusBar) setStatusBarFolder(bind([this] { statusBar->hideStatusBarComponents(); }));
  if (const Ref<PlayerMyselfUI> own = playerGroup ? playerGroup->getPlayerMyselfUI() : nullptr) {
    // The layer owns the forwarder and the own panel gets only a plain pointer to it, so the
    // pointer must be taken back before the forwarder goes. The skill button and the status bar
    // must exist by now, as the forwarder takes its weak references here.
    ownCooldownView = std::make_shared<OwnCooldownForwarder>(skillButton, statusBar);
    own->setCooldownView(ownCooldownView.get());
  }
  if (collaboPlayerGroup) {
    // The icons go by screen position.
    std::vector<Ref<PlayerModel>> byPosition(CollaboPlayerGroupUI::NUM_SLOTS);
    for (const Ref<PlayerModel>& player : control->getPlayerModels()) {
      // The conversion to an unsigned type lets one comparison cover both ends of the range: a
      // position of -1 becomes a huge number and fails the test just as one past the last slot
      // does. Slots that no player fills stay null.
      const auto position = static_cast<std::size_t>(control->getPlayerPosition(player->getPlayerIndex()));
      if (position < byPosition.size()) byPosition[position] = player;
    }
    collaboPlayerGroup->initPlayers(byPosition);
  }
  if (!skillList) return;
  // The list is filled from the own player's books only, and stays without them if there is no
  // such player.
  if (const Ref<PlayerModel> me = control->getMyPlayerModel()) skillList->initSkillBooks(me->getSkillBooks());
}

// Takes the layer's cooldown view away from the own panel before the widgets are disposed, so that
// the panel cannot report a cooldown to them during the teardown. The skill button goes before the
// status bar that supplied its sprite.
void QuestUILayer::disposeSkillWidgets() {
  if (const Ref<PlayerMyselfUI> own = playerGroup ? playerGroup->getPlayerMyselfUI() : nullptr) {
    own->setCooldownView(nullptr);
  }
  if (collaboPlayerGroup) collaboPlayerGroup->dispose();
  if (collaboCountdown) collaboCountdown->dispose();
  if (collaboTitle) collaboTitle->dispose();
  if (skillCountdown) skillCountdown->dispose();
  if (charaMessage) charaMessage->dispose();
  if (skillCutin) skillCutin->dispose();
  if (simpleSkillCutin) simpleSkillCutin->dispose();
  if (emotionManager) emotionManager->dispose();
  if (skillResult) skillResult->dispose();
  if (skillList) skillList->dispose();
  if (skillButton) skillButton->dispose();
  if (statusBar) statusBar->dispose();
}

void QuestUILayer::showSkillList(bool chargedSkill, TouchCallback triggered) {
  if (skillList) skillList->showSkillList(chargedSkill, std::move(triggered));
}
// The skill button has precedence, and closing the list is left to it; the list is addressed
// directly only if there is no button.
void QuestUILayer::hideSkillList() {
  if (skillButton) return skillButton->hideSkillList();
  if (skillList) skillList->hideSkillList();
}
bool QuestUILayer::isSkillListShown() const {
  return skillList && skillList->isSkillListShown();
}
// The list is closed first, while the button that closes it is still shown.
void QuestUILayer::hideSkillButtonAndList() {
  hideSkillList();
  if (statusBar) statusBar->hideSkillButton();
}
// Has to follow a change of the own player's skill points, as the chance quiz and ability methods
// do, or the list would go on showing the old conditions.
void QuestUILayer::updateSkillConditions() {
  if (skillList) skillList->updateConditions();
}
void QuestUILayer::setupSkillCutinInfo(const Ref<TaskQueue>& queue, const Ref<PlayerModel>& ownerPlayer,
                                       std::int32_t skillIndex) {
  // Without a cut-in or an owner nothing is added to the queue, so the queue has nothing to wait
  // for from here.
  if (skillCutin && ownerPlayer) skillCutin->setupForTask(queue, *ownerPlayer, skillIndex);
}
void QuestUILayer::setupSkillCutinInfoForEnemy(const Ref<TaskQueue>& queue, std::int32_t ownerEnemyIndex,
                                               std::int32_t targetPlayerIndex) {
  if (skillCutin) skillCutin->setupForTaskForEnemy(queue, ownerEnemyIndex, targetPlayerIndex);
}
void QuestUILayer::setupSkillMoviePlayer() {
  if (skillCutin) skillCutin->setupSkillMoviePlayer();
}

// Plays the small cut-in for an enemy's skill. If its layout is not there, the callback runs
// immediately and the battle goes on without the display.
void QuestUILayer::setupAndPlaySimpleSkillForEnemy(std::int32_t ownerEnemyIndex, Action callback) {
  if (!simpleSkillCutin) {
    if (callback) callback();
    return;
  }
  // The hurry-up display is cleared away first, so that it does not compete with the cut-in.
  makeWayForSkill();
  simpleSkillCutin->setupAndShowForEnemy(ownerEnemyIndex, std::move(callback));
}

// The full cut-in counts only while its movie is on screen, the simple one for as long as it is
// shown.
bool QuestUILayer::isSkillShowing() const {
  return (skillCutin && skillCutin->isMovieOnScreen()) || (simpleSkillCutin && simpleSkillCutin->isShown());
}

// If the hurry-up display agrees to give way, its parameter is handed to holdHurryUp, so the
// notice is held and not simply lost. If there is none, or it does not give way, nothing changes.
void QuestUILayer::makeWayForSkill() {
  if (hurryUp && hurryUp->giveWay()) holdHurryUp(hurryUp->getHurryUpParam());
}

// Clears the stage for the full cut-in: both groups go to mode -1 and the phase is hidden. This
// happens even if the cut-in widget is missing. The phase becomes visible again when the quiz step
// of doSkillCutinCollaboQuiz has passed.
void QuestUILayer::startSkillCutin() {
  setPlayerUIMode(-1);
  setEnemyUIMode(-1);
  phaseContainer->setVisible(false);
  // The cut-in covers everything up to the popup log, and lies below the stamps, the skill list and the status bar.
  placeDirectlyBelow(*this, skillContainer, emotionContainer);
  if (skillCutin) skillCutin->startCutin();
}

// Moves from the cut-in to the cooperative quiz. The skill container is lowered beneath the phase,
// so the quiz is drawn over the cut-in once the phase is shown again.
void QuestUILayer::doSkillCutinCollaboQuiz(Action callback) {
  placeDirectlyBelow(*this, skillContainer, phaseContainer);
  // One action serves both ways, with and without a cut-in, so the phase is made visible in either
  // case and before the caller's callback runs.
  const Action passed = bind([this, callback] {
    phaseContainer->setVisible(true);
    if (callback) callback();
  });
  if (skillCutin) return skillCutin->doCollaboQuiz(passed);
  passed();
}

// Raises the skill container again after the quiz had put it below the phase; otherwise the phase
// would cover the performance.
void QuestUILayer::startSkillPerformance() {
  placeDirectlyBelow(*this, skillContainer, emotionContainer);
  makeWayForSkill();
}
void QuestUILayer::finishSkillCutin(bool result) {
  if (skillCutin) skillCutin->finishCutin(result);
}
// There is a single countdown display for all players. It is added to the owner's panel each time,
// and it starts with the owner's job.
void QuestUILayer::startSkillCountdown(std::int32_t ownerIndex) {
  if (!skillCountdown || !control) return;
  const Ref<PlayerUI> panel = getPlayerUI(ownerIndex);
  const Ref<PlayerModel> owner = control->getPlayerModel(ownerIndex);
  // Both are needed: the panel gives the place and the model gives the job. If one is missing, the
  // display stays where it was.
  if (!panel || !owner) return;
  // The panel's holder of the countdown, or else the panel itself.
  Ref<Sprite> holder = DisplayTreeUtil::find<Sprite>(*panel->getDisplaySprite(), "countDownContainer");
  if (!holder) holder = panel->getDisplaySprite();
  holder->addChild(skillCountdown->getDisplaySprite());
  skillCountdown->setupAndPlayCountdown(owner->getPlayerJob());
}
void QuestUILayer::startCollaboCountdownTimer(bool isPlayer, std::int32_t ownerIndex) {
  if (collaboCountdown) collaboCountdown->startCountdownTimer(isPlayer, 0, ownerIndex);
}
void QuestUILayer::startCollaboTimeupCountdownTimer() {
  if (collaboCountdown) collaboCountdown->startTimeupCountdownTimer();
}
void QuestUILayer::finishCollaboCountdownTimer() {
  if (collaboCountdown) collaboCountdown->finish();
}
// The title needs its definition, but the status bar is hidden in any case, since the party's quiz
// begins either way.
void QuestUILayer::showCollaboQuizTitle(const Ref<CollaboQuizDef>& collaboQuizDef) {
  if (collaboTitle && collaboQuizDef) collaboTitle->setupAndShow(*collaboQuizDef);
  hideStatusBarComponents();
  // What the guide still points at, the turn's buttons, goes with them: its focus and its balloon would stay over
  // the party's quiz.
  if (tutorialUI && !tutorialUI->isPlaying()) {
    // Only a guide that is not playing is ended here; one that is still playing keeps its focus
    // and runs on.
    tutorialUI->finish();
    hideFocusOverlay();
  }
}
void QuestUILayer::moveCollaboQuizTitle() {
  if (collaboTitle) collaboTitle->moveCollaboQuizTitle();
}
void QuestUILayer::scaleChangeCollaboQuizTitle() {
  if (collaboTitle) collaboTitle->scaleChangeCollaboQuizTitle();
}
void QuestUILayer::hideCollaboQuizTitle() {
  if (collaboTitle) collaboTitle->hideCollaboQuizTitle();
}
void QuestUILayer::hideCollaboQuizTitleBackground() {
  if (collaboTitle) collaboTitle->hideCollaboQuizTitleBackground();
}
void QuestUILayer::playCollaboQuizPrepareNoticeByEnemy() {
  if (collaboTitle) collaboTitle->playCollaboQuizPrepareNoticeByEnemy();
}
void QuestUILayer::startCollaboPlayerGroup() {
  if (collaboPlayerGroup) collaboPlayerGroup->start();
}
void QuestUILayer::finishCollaboPlayerGroup() {
  if (collaboPlayerGroup) collaboPlayerGroup->finish();
}
void QuestUILayer::showWaitingForCollaboQuizUI() {
  if (!messageWindow) return;
  // The window is shared with other messages, so its text is set before each showing; otherwise an
  // earlier text could appear.
  messageWindow->setup(GameSetting::getUIText("resume.waiting.collabo.quiz"));
  messageWindow->show();
}
void QuestUILayer::hideWaitingForCollaboQuizUI() {
  // The window is hidden only while it is enabled, so this can be called even if the waiting
  // message was never shown.
  if (messageWindow && messageWindow->isEnabled()) messageWindow->hide();
}
void QuestUILayer::showSkillResult(bool smallMovie) {
  if (skillResult) skillResult->showSkillResult(smallMovie);
}
void QuestUILayer::startSkillResult(std::int32_t result, bool isHeal, const Ref<SkillDef>& skillDef) {
  // The widget takes the definition by reference, so a null one ends the call here and no result
  // is started.
  if (skillResult && skillDef) skillResult->startSkillResult(result, isHeal, *skillDef);
}
bool QuestUILayer::isSkillResultPlaying() const {
  return skillResult && skillResult->isSkillResultPlaying();
}
void QuestUILayer::showJudgeCorrect(double time, std::int32_t consecutive, const Ref<QuizData>& quiz, bool autoHide) {
  // The judge reads the quiz by reference, so without a quiz no correct mark appears; the
  // incorrect and time-up marks need none.
  if (judgeUI && quiz) judgeUI->showCorrect(time, consecutive, *quiz, autoHide);
}
void QuestUILayer::showJudgeIncorrect(double time, bool autoHide) {
  if (judgeUI) judgeUI->showIncorrect(time, autoHide);
}
void QuestUILayer::hideJudgeCorrect() {
  if (judgeUI) judgeUI->hideCorrect();
}
void QuestUILayer::hideJudgeIncorrect() {
  if (judgeUI) judgeUI->hideIncorrect();
}
void QuestUILayer::showJudgeTimeup(double time) {
  if (judgeUI) judgeUI->showTimeup(time);
}
void QuestUILayer::showJudgeCollaboSuccess(double time, std::int32_t correctNum) {
  if (judgeUI) judgeUI->showCollaboSuccess(time, correctNum);
}
void QuestUILayer::showJudgeCollaboFailure(double time) {
  if (judgeUI) judgeUI->showCollaboFailure(time);
}

// Prepares the character's message and hands the callback to it. Without the widget the callback
// runs at once, so a sequence that waits for the preparation continues; showCharaMessage then does
// nothing.
void QuestUILayer::setupCharaMessage(std::int32_t charaId, std::int32_t correct, Action callback) {
  if (charaMessage) return charaMessage->setup(charaId, correct, std::move(callback));
  if (callback) callback();
}

void QuestUILayer::showCharaMessage() {
  if (charaMessage) charaMessage->show();
}

}  // namespace vyx
