/*
 * Drives the skill button's looks, the counting of the skill point and the request to use a skill.
 * A tap opens or closes the list through the UI layer, and a tapped row comes back through
 * onSkillTriggered, which sends the request and repeats it on a phase mismatch. The visibility of
 * listClose doubles as the record that the list is open, and several methods choose their look by
 * it. The cooldown and the countdown's hold are kept as separate flags, so closing the list can
 * bring back the right look.
 */
#include "scene/quest/ui/SkillButtonGroupUI.h"

#include <utility>

#include "layout/tween/TweenAnimator.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/ScriptRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/SkillListUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

// In seconds, as are the two below. A count of five steps has four gaps, 0.6 seconds, and calls
// back 0.2 seconds after the last step.
constexpr double STEP_TIME = 0.15;
constexpr double CALLBACK_TIME = 0.2;
constexpr double RETRY_TIME = 1;

}  // namespace

SkillButtonGroupUI::SkillButtonGroupUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  const Sprite& root = *displaySprite;
  button = DisplayTreeUtil::get<ContainerButton>(root, "button");
  bookMarkGroup = DisplayTreeUtil::get<Sprite>(root, "bookMarkGroup");
  number = DisplayTreeUtil::get<ColorTextField>(root, "number");
  denom = DisplayTreeUtil::get<ColorTextField>(root, "denom");
  skillPointGroup = DisplayTreeUtil::get<Sprite>(root, "skillPointGroup");
  skillPointText = DisplayTreeUtil::get<ColorTextField>(root, "skillpoint");
  skillDisabledGroup = DisplayTreeUtil::get<Sprite>(root, "skillDisabledGroup");
  coolDownTime = DisplayTreeUtil::get<ColorTextField>(root, "coolDownTime");
  skillListLabel = DisplayTreeUtil::get<DisplayObject>(root, "skilllist");
  skillChanceLabel = DisplayTreeUtil::get<DisplayObject>(root, "skillchance");
  listClose = DisplayTreeUtil::get<DisplayObject>(root, "listClose");
  for (const Ref<DisplayObject>& hidden :
       std::initializer_list<Ref<DisplayObject>>{skillDisabledGroup, skillListLabel, skillChanceLabel, listClose}) {
    hidden->setVisible(false);
  }
  displaySprite->addEventListener(Event::TRIGGERED, bind(&SkillButtonGroupUI::onTriggered));
}

void SkillButtonGroupUI::setPossessionSkillInfo(std::int32_t chargedSkillNum, std::int32_t possessionSkillNum) {
  number->setText(std::to_string(chargedSkillNum));
  denom->setText(std::to_string(possessionSkillNum));
}

void SkillButtonGroupUI::setSkillPoint(std::int32_t point) {
  skillPointText->setText(std::to_string(point));
  TweenAnimator::startItself(skillPointGroup, "pop");
}

void SkillButtonGroupUI::countSkillPointAnime(std::int32_t point, Action callback) {
  // The value -1 means nothing has been counted yet, so the first count begins from the player
  // model's point, or 0 without a model.
  if (lastSkillPoint == -1) {
    const Ref<PlayerModel> me = control ? control->getMyPlayerModel() : nullptr;
    lastSkillPoint = me ? me->getSkillPoint() : 0;
    skillPointText->setText(std::to_string(lastSkillPoint));
  }
  const std::int32_t last = lastSkillPoint;
  // The target is recorded before the steps play, so a count begun meanwhile starts from this
  // target and not from the number on show.
  lastSkillPoint = point;
  std::vector<std::int32_t> steps;
  if (point > last) {
    // A rise shows each value in between: from 3 to 6 the steps are 4, 5 and 6.
    for (std::int32_t value = last + 1; value <= point; ++value) steps.push_back(value);
  } else if (point < last) {
    // A fall shows in three steps, each a smaller share of the drop.
    const std::int32_t a1 = (last - point) * 2 / 3;
    const std::int32_t a2 = a1 / 2;
    // From 10 to 1 the drop of 9 gives 6 and 3, so the steps are 7, 4 and 1. For a drop of one
    // both shares round down to 0 and the new value pops three times.
    steps = {point + a1, point + a2, point};
  }
  if (steps.empty()) {
    // An unchanged point calls back at once, with no pop and no sound.
    if (callback) callback();
    return;
  }
  countStep(std::move(steps), 0, std::move(callback));
}

// Shows one step and schedules the next on the scene juggler, handing the steps and the callback
// on from call to call. The steps must not be empty, as the first is read without a check;
// countSkillPointAnime returns early in that case.
void SkillButtonGroupUI::countStep(std::vector<std::int32_t> steps, std::size_t at, Action callback) {
  if (!control) return;
  popSkillPoint(steps[at]);
  SoundManager::playEffect("battle_skill_getpoint");
  JugglerEx& clock = control->getSceneJuggler();
  if (at + 1 == steps.size()) {
    if (callback) clock.delayCall(std::move(callback), CALLBACK_TIME);
    return;
  }
  clock.delayCall(bind([this, steps = std::move(steps), at, callback]() mutable {
                    countStep(std::move(steps), at + 1, std::move(callback));
                  }),
                  STEP_TIME);
}

void SkillButtonGroupUI::popSkillPoint(std::int32_t value) {
  TweenAnimator::startItself(skillPointGroup, "pop");
  skillPointText->setText(std::to_string(value));
}

void SkillButtonGroupUI::startSkillCooldownTimer(std::int32_t time) {
  // Set apart from the visible group, because opening the list hides that group while the cooldown
  // goes on.
  inCooldown = true;
  TweenAnimator::startItself(displaySprite, "skillList");
  coolDownTime->setText(std::to_string(time));
  showCooldownUI();
}

void SkillButtonGroupUI::showCooldownUI() {
  skillDisabledGroup->setVisible(true);
  bookMarkGroup->setVisible(false);
  skillListLabel->setVisible(false);
  skillChanceLabel->setVisible(false);
}

void SkillButtonGroupUI::finishSkillCooldownTimer() {
  inCooldown = false;
  skillDisabledGroup->setVisible(false);
  skillListLabel->setVisible(true);
  // With the list open the bookmarks stay hidden; hideSkillList brings them back.
  if (!listClose->visible()) bookMarkGroup->setVisible(true);
}

void SkillButtonGroupUI::setSkillCooldownTimerValue(std::int32_t time) {
  coolDownTime->setText(std::to_string(time));
}

void SkillButtonGroupUI::startSkillChanceTween() {
  TweenAnimator::startItself(displaySprite, "skillChance");
  // An open list keeps its close label alone, and a chance already on show does not sound again.
  if (listClose->visible() || skillChanceLabel->visible()) return;
  // The sound marks only the moment the chance begins.
  skillChanceLabel->setVisible(true);
  skillListLabel->setVisible(false);
  SoundManager::playEffect("battle_skill_chance");
}

void SkillButtonGroupUI::startSkillListTween() {
  TweenAnimator::startItself(displaySprite, "skillList");
  skillChanceLabel->setVisible(false);
  // During a cooldown the label stays hidden, and finishSkillCooldownTimer shows it.
  if (!inCooldown) skillListLabel->setVisible(true);
}

void SkillButtonGroupUI::onTriggered() {
  if (!control) return;
  QuestUILayer& layer = control->getUILayer();
  // Closing comes before the phase check, so an open list can be closed in any phase, while
  // opening needs the quiz choice phase and no cooperative countdown.
  if (layer.isSkillListShown()) {
    SoundManager::playEffect("btn_close");
    layer.hideSkillList();
    return;
  }
  if (control->isInCollaboQuizCountdown() || control->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_CHOICE) return;
  SoundManager::playEffect("btn_open");
  const Ref<PlayerModel> me = control->getMyPlayerModel();
  layer.showSkillList(me && me->hasChargedSkill(), bind(&SkillButtonGroupUI::onSkillTriggered));
  // Must precede showHeld, which reads this visibility to decide whether a held button stays
  // enabled for closing.
  listClose->setVisible(true);
  showHeld();
  for (const Ref<DisplayObject>& hidden :
       std::initializer_list<Ref<DisplayObject>>{skillDisabledGroup, skillListLabel, skillChanceLabel, bookMarkGroup}) {
    hidden->setVisible(false);
  }
}

// Closes the list and rebuilds the look from the current state: cooldown first, then a charged
// skill, then the plain label. A player who is dead or missing gets the plain label even during a
// cooldown.
void SkillButtonGroupUI::hideSkillList() {
  if (!control) return;
  if (const Ref<SkillListUI>& list = control->getUILayer().getSkillListUI()) list->hideSkillList();
  listClose->setVisible(false);
  showHeld();
  // Shown before the cases below because showCooldownUI hides the bookmarks again.
  bookMarkGroup->setVisible(true);
  const Ref<PlayerModel> me = control->getMyPlayerModel();
  if (me && me->isAlive()) {
    skillListLabel->setVisible(true);
    if (inCooldown) {
      showCooldownUI();
    } else if (me->hasChargedSkill()) {
      skillChanceLabel->setVisible(true);
      skillListLabel->setVisible(false);
    }
  } else {
    skillDisabledGroup->setVisible(false);
    skillListLabel->setVisible(true);
  }
}

void SkillButtonGroupUI::setHeldByCountdown(bool held) {
  if (held == heldByCountdown) return;
  heldByCountdown = held;
  // A held button remains enabled only while the list is open. The early return above skips the
  // redraw when the hold has not changed.
  button->setEnableWithDrawCache(!held || listClose->visible());
}

void SkillButtonGroupUI::showHeld() {
  if (heldByCountdown) button->setEnableWithDrawCache(listClose->visible());
}

void SkillButtonGroupUI::onSkillTriggered(std::int32_t skillIndex) {
  if (!control) return;
  QuestUILayer& layer = control->getUILayer();
  // An index of -1 stands for no skill and just closes the list.
  if (skillIndex == -1) return layer.hideSkillList();
  const Ref<PlayerModel> me = control->getMyPlayerModel();
  if (!me || !me->isAlive()) return;
  // A cooldown is answered on the row itself, and nothing is sent to the server.
  if (inCooldown) {
    if (const Ref<SkillListUI>& list = layer.getSkillListUI()) list->showFailure(skillIndex, true);
    return;
  }
  // A row of the list that still fades out after the skill's dialog opened takes no more taps.
  if (control->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_CHOICE || std::exchange(requesting, true)) return;
  // The exchange in the condition above is reached only in the right phase, so a tap in another
  // phase does not leave requesting set and block later rows.
  sendUseSkill(skillIndex, 0);
}

// Sends the request and counts the sends through the captured value. Input is locked from the send
// to the answer, and again during the wait before a retry, so each lock needs its own unlock. The
// flag requesting stays set across retries.
void SkillButtonGroupUI::sendUseSkill(std::int32_t skillIndex, std::int32_t sends) {
  ++sends;
  control->lockInputForPhase();
  control->sendUseSkill(skillIndex, bind([this, skillIndex, sends](std::int32_t code) {
                          control->unlockInputForPhase();
                          QuestUILayer& layer = control->getUILayer();
                          if (code == P::RESPONSE_SUCCESS) {
                            // Success alone does not open the target choice: that happens in the
                            // handler given to the proxy for the skill's use. Until it runs,
                            // requesting keeps further rows from sending.
                            control->getProxy().delegate(
                                ProxyDef::TYPE_USE_SKILL, bind([this, skillIndex] {
                                  requesting = false;
                                  const Ref<PlayerModel> me = control->getMyPlayerModel();
                                  control->getUILayer().hideSkillList();
                                  control->changePhase(Phase::PHASE_SKILL_TARGET_CHOICE,
                                                       {me->getSkillBook(skillIndex)->getSkillDef(), skillIndex});
                                }));
                          } else if (code == P::RESPONSE_PHASE_MISMATCH) {
                            // With a limit of 5, mismatches one to four each lead to another send
                            // a second later, and the fifth gives up and frees the rows.
                            if (sends >= MAX_SENDS) {
                              requesting = false;
                              return;
                            }
                            control->lockInputForPhase();
                            control->getSceneJuggler().delayCall(bind([this, skillIndex, sends] {
                                                                   control->unlockInputForPhase();
                                                                   sendUseSkill(skillIndex, sends);
                                                                 }),
                                                                 RETRY_TIME);
                          } else {
                            // Any other answer ends the request without a retry, and the row shows
                            // the failure if the list exists.
                            requesting = false;
                            if (const Ref<SkillListUI>& list = layer.getSkillListUI()) list->showFailure(skillIndex);
                          }
                        }));
}

void SkillButtonGroupUI::onDispose() {
  button = nullptr;
  bookMarkGroup = nullptr;
  skillPointGroup = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
