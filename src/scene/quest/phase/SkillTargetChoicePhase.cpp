/*
 * Lets the player pick whom a skill is aimed at and sends the choice to the server. `start` stores
 * the skill and its index, fills the info panel and calls `changeUIMode`, which reads the target
 * mask, makes enemies or party members tappable and sets a first target. Taps move
 * `currentTargetIndex` and the mark together, and the challenge button sends that index. The phase
 * goes back to the quiz choice when a withdrawal is confirmed or the own player dies; a confirmed
 * challenge only clears the dialog. The layout must be built before `start`, which otherwise does
 * nothing.
 */
#include "scene/quest/phase/SkillTargetChoicePhase.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

// The party panels' and enemy views' modes of the battle screen.
constexpr std::int32_t PLAYERS_SHOWN = 0;
constexpr std::int32_t PLAYERS_ALL_TAPPABLE = 1;
constexpr std::int32_t PLAYERS_DIMMED = 3;
constexpr std::int32_t PLAYERS_OTHERS_TAPPABLE = 5;
constexpr std::int32_t ENEMIES_SHOWN = 0;
constexpr std::int32_t ENEMIES_TARGET = 1;
constexpr std::int32_t ENEMIES_DIMMED = 4;

// True when at least one of the bits is set, not all of them. A mask that combines several kinds
// can pass more than one test, so the order of the branches in `changeUIMode` matters.
bool has(std::int32_t mask, std::int32_t bits) {
  return (mask & bits) != 0;
}

}  // namespace

SkillTargetChoicePhase::SkillTargetChoicePhase(QuestSceneControl& control) : Phase(control) {
  // The handlers write `this->control` because plain `control` would name the constructor's
  // parameter, which they do not capture.
  packetHandlers[P::QUEST_S_ENEMY_ROTATION] = bind([this](const Ref<Packet>& packet) {
    // A skill on the front enemy keeps its mark on whichever enemy comes to the front.
    if (!currentSkilldef || currentSkilldef->target != SkillDef::TARGET_OPPONENT_FRONT) return;
    if (const Ref<EnemyGroupUI>& enemies = this->control->getUILayer().getEnemyGroup()) {
      enemies->showTargetMark(packet->payloadInt.getOr(0, -1));
    }
  });
  packetHandlers[P::QUEST_S_PLAYER_DEAD] = bind([this](const Ref<Packet>& packet) {
    // Only the own player's death ends the choice, and it does so without sending a cancel.
    if (packet->payloadInt.getOr(0, -1) == this->control->getMyPlayerIndex()) {
      this->control->changePhase(PHASE_QUIZ_CHOICE);
    }
  });
}

void SkillTargetChoicePhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, std::string(LAYOUT_NAME), bind(&SkillTargetChoicePhase::onBuilt));
}

void SkillTargetChoicePhase::onBuilt(const Ref<BuiltLayout>& layout) {
  // `start` returns early while this is empty, so the phase can open only after the layout has
  // been built.
  displayLayout = layout;
  displaySprite = layout->root();
  skillInfo = layout->get<Sprite>("skillInfo");
  cancelButton = layout->get<ContainerButton>("cancel");
  challengeButton = layout->get<ContainerButton>("challenge");
  cancelButton->addEventListener(Event::TRIGGERED, bind([this] { cancelTriggerd(); }));
  challengeButton->addEventListener(Event::TRIGGERED, bind([this] { challengeTriggerd(); }));
}

// Narrows by one step at most: all friends become any friend and self, and any friend and self
// becomes self alone. Each case returns at once, so a mask for all friends does not fall through
// to self. Other masks stay as they are.
std::int32_t SkillTargetChoicePhase::checkChanceQuizSkillTarget(std::int32_t mask, bool halfTargets) {
  if (!halfTargets) return mask;
  if (mask == SkillDef::TARGET_FRIEND_ALL) return SkillDef::TARGET_FRIEND_ANY_AND_SELF;
  if (mask == SkillDef::TARGET_FRIEND_ANY_AND_SELF) return SkillDef::TARGET_FRIEND_SELF;
  return mask;
}

// Words the distance from 100: 80 gives 威力20%減, 130 gives 威力30%増, and exactly 100 gives an empty
// text, for which `setSkillInfo` hides the field.
std::string SkillTargetChoicePhase::powerText(std::int32_t percent) {
  if (percent < 100) return "威力" + std::to_string(100 - percent) + "%減";
  if (percent > 100) return "威力" + std::to_string(percent - 100) + "%増";
  return {};
}

// Reads `currentSkilldef` without a check, so it may run only after `start` has stored a skill.
// With no book at the index the mask is not narrowed.
std::int32_t SkillTargetChoicePhase::targetMask() const {
  const Ref<PlayerModel> own = control->getMyPlayerModel();
  const Ref<SkillBook>& book = own->getSkillBook(currentSkillIndex);
  return checkChanceQuizSkillTarget(currentSkilldef->target, book && book->getHalfTargetNumChanceQuiz());
}

void SkillTargetChoicePhase::start(const QuestSceneControl::PhaseArgs& args) {
  // The pointer form of `any_cast` gives null for a wrong type instead of throwing, so a missing
  // or mistyped argument leaves the phase's state unchanged. The index must be stored as exactly
  // `std::int32_t`.
  const auto* skill = args.size() > 0 ? std::any_cast<Ref<SkillDef>>(&args[0]) : nullptr;
  const auto* index = args.size() > 1 ? std::any_cast<std::int32_t>(&args[1]) : nullptr;
  if (!skill || !*skill || !index || !displayLayout) return;
  currentSkilldef = *skill;
  currentSkillIndex = *index;
  setSkillInfo();
  TweenAnimator::startItself(skillInfo);
  TweenAnimator::startItself(displayLayout->get<DisplayObject>("skillChallenge"));
  setButtonsEnabled(true);
  changeUIMode();
  QuestUILayer& ui = control->getUILayer();
  if (const Ref<PlayerGroupUI>& party = ui.getPlayerGroup()) {
    TweenAnimator::startItselfWithoutFinish(party->getOriginDisplayObject(), "move", true);
  }
  if (const Ref<EnemyGroupUI>& enemies = ui.getEnemyGroup()) enemies->startSkillTargetMode();
  ui.changePhaseSprite(displayLayout);
}

void SkillTargetChoicePhase::setSkillInfo() {
  DisplayTreeUtil::get<ColorTextField>(*skillInfo, "skillName")->setText(currentSkilldef->name);
  DisplayTreeUtil::get<ColorTextField>(*skillInfo, "skillText")->setText(currentSkilldef->detailedComment);
  const std::int32_t mask = currentSkilldef->target;
  DisplayTreeUtil::get(*skillInfo, "skillInfo")
      ->setVisible(has(mask, SkillDef::TARGETMASK_ANY) || has(mask, SkillDef::TARGETMASK_ANY_AND_SELF));
  const Ref<PlayerModel> own = control->getMyPlayerModel();
  const std::int32_t power = own->getSkillPowerPercent(currentSkillIndex);
  const bool mismatch = own->isSkillJobMismatch(currentSkillIndex);
  const Ref<DisplayObject> jobMismatch = DisplayTreeUtil::get(*skillInfo, "1");
  const Ref<DisplayObject> levelShortage = DisplayTreeUtil::get(*skillInfo, "0");
  const Ref<ColorTextField> powerField = DisplayTreeUtil::get<ColorTextField>(*skillInfo, "power");
  // A low book level alone raises no tag: it must go with a job mismatch or a power other than
  // 100. A level 20 book in a level 30 deck shows the tag at 80 %, but not at 100 % with a fitting
  // job.
  const bool shortage = (mismatch || power != 100) && own->getSkillBookLevel(currentSkillIndex) < own->getDeckLevel();
  jobMismatch->setVisible(mismatch);
  levelShortage->setVisible(shortage);
  // One tag stands first; two stand side by side.
  const std::string_view place = mismatch && shortage ? "pos1" : "pos0";
  if (mismatch) TweenAnimator::startItself(jobMismatch, place);
  if (shortage) TweenAnimator::startItself(levelShortage, place);
  powerField->setText(powerText(power));
  powerField->setVisible(power != 100);
  DisplayTreeUtil::get<ColorTextField>(*displaySprite, "coopInfo")
      ->setText(GameSetting::getUIText(currentSkilldef->type == SkillDef::TYPE_CHANCE_QUIZ ? "skill.charenge.chance"
                                                                                           : "skill.charenge.normal"));
}

// Decides who can be tapped, where the marks stand and what `currentTargetIndex` starts as. Where
// the player may choose, a target is already set, so the challenge can be sent without a tap;
// otherwise the index is `NO_SINGLE_TARGET`.
void SkillTargetChoicePhase::changeUIMode() {
  QuestUILayer& ui = control->getUILayer();
  const Ref<EnemyGroupUI>& enemies = ui.getEnemyGroup();
  const Ref<PlayerGroupUI>& party = ui.getPlayerGroup();
  std::int32_t mask = currentSkilldef->target;
  if (has(mask, SkillDef::TARGETMASK_OPPONENT)) {
    ui.setPlayerUIMode(PLAYERS_DIMMED);
    const std::int32_t front = ui.getFrontEnemyIndex();
    if (has(mask, SkillDef::TARGETMASK_ANY)) {
      ui.setEnemyUIMode(ENEMIES_TARGET, bind(&SkillTargetChoicePhase::enemyTriggered));
      TweenAnimator::startItselfWithoutFinish(skillInfo, "blink", true);
      currentTargetIndex = front;
      if (enemies) {
        enemies->showTargetMark(front);
        enemies->startFingerClip();
      }
    } else {
      ui.setEnemyUIMode(ENEMIES_SHOWN);
      currentTargetIndex = NO_SINGLE_TARGET;
      TweenAnimator::startItselfWithoutFinish(skillInfo, "hide", true);
      if (enemies) enemies->showTargetMark(front, !has(mask, SkillDef::TARGETMASK_FRONT));
    }
    return;
  }
  // Narrowing changes nothing but two friend masks, so it is applied only on this side. The
  // branches below must follow the same mask that `playerTriggered` tests on a tap.
  mask = targetMask();
  ui.setEnemyUIMode(ENEMIES_DIMMED);
  const std::int32_t own = control->getMyPlayerIndex();
  const std::int32_t ownPosition = control->getPlayerPosition(own);
  currentTargetIndex = own;
  if (has(mask, SkillDef::TARGETMASK_ANY) || has(mask, SkillDef::TARGETMASK_DEAD)) {
    ui.setPlayerUIMode(PLAYERS_ALL_TAPPABLE, bind(&SkillTargetChoicePhase::playerTriggered));
    TweenAnimator::startItselfWithoutFinish(skillInfo, "blink", true);
    // The party marks by position, not by player index, so an index goes through
    // `getPlayerPosition` first, while `currentTargetIndex` keeps the plain index that is sent.
    if (party) party->showTargetMark(ownPosition);
  } else if (has(mask, SkillDef::TARGETMASK_ANY_AND_SELF)) {
    ui.setPlayerUIMode(PLAYERS_OTHERS_TAPPABLE, bind(&SkillTargetChoicePhase::playerTriggered));
    if (party) party->showTargetMark(ownPosition, false, true);
    const auto players = static_cast<std::int32_t>(control->getPlayerModels().size());
    // The second target starts at the next player and wraps round: with four players, 3 leads to
    // 0. A player alone gets (0 + 1) % 1 = 0, the own index again, and an empty list keeps the own
    // index instead of dividing by zero.
    currentTargetIndex = players > 0 ? (own + 1) % players : own;
    if (party) party->showTargetMark(control->getPlayerPosition(currentTargetIndex), false, true);
  } else {
    ui.setPlayerUIMode(PLAYERS_SHOWN);
    currentTargetIndex = NO_SINGLE_TARGET;
    TweenAnimator::startItselfWithoutFinish(skillInfo, "hide", true);
    if (party) party->showTargetMark(ownPosition, !has(mask, SkillDef::TARGETMASK_SELF));
  }
}

void SkillTargetChoicePhase::enemyTriggered(std::int32_t enemyIndex) {
  currentTargetIndex = enemyIndex;
  if (const Ref<EnemyGroupUI>& enemies = control->getUILayer().getEnemyGroup()) enemies->showTargetMark(enemyIndex);
}

void SkillTargetChoicePhase::playerTriggered(std::int32_t playerIndex) {
  // The old target is still needed below to take its mark away.
  const std::int32_t previous = std::exchange(currentTargetIndex, playerIndex);
  const Ref<PlayerGroupUI>& party = control->getUILayer().getPlayerGroup();
  if (!party) return;
  if (has(targetMask(), SkillDef::TARGETMASK_ANY_AND_SELF)) {
    // The own mark stays; the second one moves to the tapped member.
    party->hideTargetMark(control->getPlayerPosition(previous));
    // Shown after the hiding, so that tapping the member already chosen leaves the mark in place.
    party->showTargetMark(control->getPlayerPosition(playerIndex), false, true);
  } else {
    party->showTargetMark(control->getPlayerPosition(playerIndex));
  }
}

void SkillTargetChoicePhase::challengeTriggerd() {
  if (isPhaseChanged()) return;
  // A player who has died meanwhile withdraws the skill instead of confirming it.
  if (!control->getMyPlayerModel()->isAlive()) {
    cancelTriggerd();
    return;
  }
  // The buttons stay enabled until the server agrees, so a refused choice can be changed and sent
  // again. The reply comes later, which is why `control` and the phase are checked once more
  // inside it.
  control->sendSkillTargetConfirm(currentTargetIndex, bind([this](std::int32_t result) {
                                    if (!control || result != P::RESPONSE_SUCCESS) return;
                                    setButtonsEnabled(false);
                                    QuestUILayer& ui = control->getUILayer();
                                    ui.setPlayerUIMode(PLAYERS_SHOWN);
                                    ui.setEnemyUIMode(ENEMIES_SHOWN);
                                    // The question is answered: the dialog goes, so that the skill's countdown,
                                    // cut-in and title come over a clear battle while the server moves on.
                                    if (!isPhaseChanged()) ui.changePhaseSprite(nullptr);
                                  }));
}

// The phase changes only once the server has accepted the withdrawal; on a refusal the dialog
// stays open.
void SkillTargetChoicePhase::cancelTriggerd() {
  if (isPhaseChanged()) return;
  control->sendCancelSkill(bind([this](std::int32_t result) {
    if (control && result == P::RESPONSE_SUCCESS && !isPhaseChanged()) control->changePhase(PHASE_QUIZ_CHOICE);
  }));
}

void SkillTargetChoicePhase::setButtonsEnabled(bool enabled) {
  // Before the layout is built there are no buttons to set. The flag keeps the enabling in `start`
  // from bringing back a cancel button that was disabled for good.
  if (disabledCancelButton || !cancelButton) return;
  cancelButton->setEnabled(enabled);
  challengeButton->setEnabled(enabled);
}

void SkillTargetChoicePhase::disableCancelButton() {
  if (cancelButton) cancelButton->setEnableWithDrawCache(false);
  disabledCancelButton = true;
}

// Ends the enemies' target mode that `start` began and resets the party's marks. Either group may
// be missing, and the other is still reset.
void SkillTargetChoicePhase::finish() {
  QuestUILayer& ui = control->getUILayer();
  ui.swapFrontPlayerFromEnemy();
  if (const Ref<PlayerGroupUI>& party = ui.getPlayerGroup()) {
    party->showTargetMark(-1);
    party->returnFromTarget();
  }
  if (const Ref<EnemyGroupUI>& enemies = ui.getEnemyGroup()) enemies->finishSkillTargetMode();
}

}  // namespace vyx
