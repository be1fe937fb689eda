/*
 * Handles the member's answer after a battle: a vote for or against a chain battle, or a plain
 * check, each beside a leave button. A tap only asks: it readies the next scene, starts waiting
 * and sends a packet once the re-entry check lets it through. The button is switched on later, in
 * processChoose, which also ends the wait. The marks on the vote buttons follow a separate path,
 * choose, which takes the player and the opinion. Leaving goes through a confirmation dialog,
 * except in a zone for one player.
 */
#include "scene/quest/result/VotePanels.h"

#include "base/Number.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "runtime/DialogTypes.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ResultPhase.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The second button of the confirmation dialog keeps the player in the result.
constexpr int BUTTON_CANCEL = 1;

void play(const Ref<DisplayObject>& object, std::string_view tween) {
  TweenAnimator::startItself(object, tween, true);
}

/// The question before leaving the result names where the leave leads: a guest with a lent deck and a player of an
/// event room go to the title whatever the room's kind, a story's party to its rooms, any other to the map.
const char* leaveQuestion(const QuestSceneControl& control) {
  if (control.finishesAtTheTitle()) return "%result.info.leavecheck.logout";
  // A zone that can't be found gets the quest question.
  const Ref<ZoneDef> zone = GameSetting::getZone(control.getZoneId());
  return zone && zone->isStory() ? "%result.info.leavecheck.story" : "%result.info.leavecheck.quest";
}

}  // namespace

// The base class gets an empty sprite, since the mark is an Image that stays inside its button and
// is animated directly. restX reads the member because the parameter has been moved from by then;
// this relies on mark being declared before restX.
ChoiceMark::ChoiceMark(Ref<Image> image, QuestSceneControl& control)
    : QuestUIBase(make<Sprite>(), &control), mark(std::move(image)), restX(mark->x()) {}

void ChoiceMark::show(std::int32_t playerIndex) {
  // Holding a player is what makes the mark taken; usable() is false from here until hide().
  playerModel = control->getPlayerModel(playerIndex);
  // A mark that hid after stepping aside comes back as the newest, which stands where it was laid out.
  mark->setX(restX);
  play(mark, VyxUtil::getJobTweenName(playerModel->getPlayerJob()));
  play(mark, "show");
}

void ChoiceMark::hide() {
  // The mark is free at once, before its hide tween has ended, so the next vote may take it again.
  playerModel = nullptr;
  play(mark, "hide");
}

void ChoiceMark::shift() {
  play(mark, "shift");
}

void ChoiceMark::unshift() {
  play(mark, "unshift");
}

std::int32_t ChoiceMark::playerIndex() const {
  return playerModel ? playerModel->getPlayerIndex() : -1;
}

std::vector<std::int32_t> ConfirmationPanel::markedPlayers(bool approve) const {
  std::vector<std::int32_t> players;
  // No -1 gets into the result: a mark enters an ordered list after show() has given it a player,
  // and leaves it in the same step as hide().
  for (const Ref<ChoiceMark>& mark : approve ? orderedApproveChoiceMarks : orderedOpposeChoiceMarks) {
    players.push_back(mark->playerIndex());
  }
  return players;
}

bool ChoiceMark::equalsPlayer(std::int32_t playerIndex) const {
  return playerModel && playerModel->getPlayerIndex() == playerIndex;
}

ConfirmationPanel::ConfirmationPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                                     ResultTouchField& touchableField, Action callback)
    : ChoicePanel(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  leaveButton = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "btn_leave");
  approveButton = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "btn_ok");
  opposeButton = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "btn_no");
  for (int i = 0; i < NUM_MARKS; ++i) {
    const std::string name = "ChoiceMark" + std::to_string(i);
    // Each button has its own four marks, named ChoiceMark0 to ChoiceMark3 in the layout, so the
    // whole party can stand on either button.
    approveChoiceMarks.push_back(make<ChoiceMark>(DisplayTreeUtil::get<Image>(*approveButton, name), control));
    opposeChoiceMarks.push_back(make<ChoiceMark>(DisplayTreeUtil::get<Image>(*opposeButton, name), control));
  }
  leaveButton->addEventListener(Event::TRIGGERED, bind(&ConfirmationPanel::onLeave));
  approveButton->addEventListener(Event::TRIGGERED, bind([this] { send(P::CHAIN_BATTLE_APPROVE); }));
  opposeButton->addEventListener(Event::TRIGGERED, bind([this] { send(P::CHAIN_BATTLE_OPPOSE); }));
}

void ConfirmationPanel::setup(const Ref<TaskQueue>& /*queue*/) {
  const ResultInfo& info = resultData();
  const Ref<RuleDef>& rule = GameSetting::rule();
  DisplayTreeUtil::get<ColorTextField>(*displaySprite, "chainNumText")
      ->setText(StringUtil::format(GameSetting::getUIText("%result.caption.possibleChallengeNumber"),
                                   rule->maxChainBattleCount - info.chainBattleCount));
  // A count beyond the end of the bonus table leaves the rate text as the layout has it.
  if (rule->chainBattleRareQuestAppearBonus.hasIndex(info.chainBattleCount)) {
    // The bonus is a percentage on top of 100 and is shown as a factor: a bonus of 50 gives 150 /
    // 100 = 1.5. The 100.0 keeps the division from dropping the fraction.
    const double rate = (100.0 + rule->chainBattleRareQuestAppearBonus[info.chainBattleCount]) / 100;
    DisplayTreeUtil::get<ColorTextField>(*displaySprite, "rareEnemyRateText")
        ->setText(StringUtil::format(GameSetting::getUIText("%result.caption.rareEnemyRate"), numberText(rate)));
  }
}

void ConfirmationPanel::onEnterFrame() {
  // Nothing is revealed step by step here, so the panel is complete from its first frame.
  done = true;
  PanelBase::onEnterFrame();
}

void ConfirmationPanel::send(std::int32_t opinion) {
  // A tap is dropped while an answer is awaited, when all players have chosen, or when it repeats
  // the current choice. The opposite choice passes, so a member can change the vote until then.
  if (!phase || waiting || phase->chosenAllPlayers || select == opinion) return;
  phase->prepareNextScene();
  // The wait starts before the re-entry check, whose callback sends the packet, so the panel is
  // already waiting while the check runs. The selection stays as it is until processChoose.
  waitForConfirmation();
  phase->checkReenterQuest(bind(
      [this, opinion] { control->sendPacket(PacketUtil::createWithInt(P::QUEST_C_CHOOSE_CHAIN_BATTLE, opinion)); }));
}

// select is 0 before the first choice, so at first no button is switched off; on a change the old
// one goes off before the new one goes on. A value that is neither opinion alters nothing, but it
// still ends the wait, or the buttons would stay blocked.
void ConfirmationPanel::processChoose(std::int32_t ret) {
  const Ref<DisplayObject> approveOn = DisplayTreeUtil::get(*approveButton, "on");
  const Ref<DisplayObject> opposeOn = DisplayTreeUtil::get(*opposeButton, "on");
  if (ret == P::CHAIN_BATTLE_APPROVE) {
    if (select == P::CHAIN_BATTLE_OPPOSE) play(opposeOn, "off");
    play(approveOn, "on");
    select = ret;
  } else if (ret == P::CHAIN_BATTLE_OPPOSE) {
    if (select == P::CHAIN_BATTLE_APPROVE) play(approveOn, "off");
    play(opposeOn, "on");
    select = ret;
  }
  stopWaiting();
}

// The list runs from oldest to newest, and each mark has stepped aside once for every newer one.
// Those passed before the match are older, so each steps back once; the newer ones stay. With A,
// B, C and B removed, A goes from two steps to one and C keeps its place. The player must be in
// the list, or all its marks would step back for nothing.
void ConfirmationPanel::removeMark(std::vector<Ref<ChoiceMark>>& ordered, std::int32_t playerIndex) {
  for (auto it = ordered.begin(); it != ordered.end(); ++it) {
    if ((*it)->equalsPlayer(playerIndex)) {
      (*it)->hide();
      // Erasing invalidates the iterator, so the loop must end here.
      ordered.erase(it);
      return;
    }
    (*it)->unshift();
  }
}

// The marks already shown step aside first, which leaves the resting place to the new one. It
// takes the first free mark of the button, so a mark's number says nothing about the order of the
// votes; the ordered list keeps that. A free mark must exist, so a button can hold at most
// NUM_MARKS members.
void ConfirmationPanel::addMark(std::vector<Ref<ChoiceMark>>& marks, std::vector<Ref<ChoiceMark>>& ordered,
                                std::int32_t playerIndex) {
  for (const Ref<ChoiceMark>& shown : ordered) shown->shift();
  for (const Ref<ChoiceMark>& mark : marks) {
    if (!mark->usable()) continue;
    mark->show(playerIndex);
    ordered.push_back(mark);
    return;
  }
}

// Keeps each member to one mark across both buttons. If player 2 approves and then opposes, the
// mark leaves the approve list and a new one joins the oppose list as the newest.
void ConfirmationPanel::choose(std::int32_t playerIndex, std::int32_t opinion) {
  const bool approve = opinion == P::CHAIN_BATTLE_APPROVE;
  if (!approve && opinion != P::CHAIN_BATTLE_OPPOSE) return;
  auto& ownMarks = approve ? approveChoiceMarks : opposeChoiceMarks;
  auto& ownOrdered = approve ? orderedApproveChoiceMarks : orderedOpposeChoiceMarks;
  auto& otherOrdered = approve ? orderedOpposeChoiceMarks : orderedApproveChoiceMarks;
  // A repeated vote is dropped here; otherwise the member would get a second mark on the same
  // button.
  if (std::ranges::any_of(ownOrdered, [playerIndex](const auto& mark) { return mark->equalsPlayer(playerIndex); })) {
    return;
  }
  // removeMark moves the marks it passes, so it may be called only when the player is really in
  // the list.
  if (std::ranges::any_of(otherOrdered, [playerIndex](const auto& mark) { return mark->equalsPlayer(playerIndex); })) {
    removeMark(otherOrdered, playerIndex);
  }
  addMark(ownMarks, ownOrdered, playerIndex);
}

void ConfirmationPanel::notice() {
  approveButton->setEnableWithDrawCache(false);
  // Keeps a later setButtonEnabled(true) from bringing the approve button back.
  chainBattleDisabled = true;
  // An approval already confirmed turns into an opposition on this side, without sending a packet.
  // A member who has not chosen stays at 0 and can still oppose.
  if (select == P::CHAIN_BATTLE_APPROVE) {
    play(DisplayTreeUtil::get(*approveButton, "on"), "off");
    play(DisplayTreeUtil::get(*opposeButton, "on"), "on");
    select = P::CHAIN_BATTLE_OPPOSE;
  }
}

// The leave button is not switched here, so this call does not take away the way out.
void ConfirmationPanel::setButtonEnabled(bool enabled) {
  opposeButton->setEnableWithDrawCache(enabled);
  if (!chainBattleDisabled) approveButton->setEnableWithDrawCache(enabled);
}

void ConfirmationPanel::onLeave() {
  if (!phase) return;
  MessageDialog::show(DialogTypes::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText(leaveQuestion(*control)),
                      bind([this](int button) {
                        // The phase is tested again because the answer comes later than the tap.
                        // Every button other than the second one leaves.
                        if (button != BUTTON_CANCEL && phase) phase->onLeave();
                      }));
}

void ConfirmationPanel::onDispose() {
  for (const auto& mark : approveChoiceMarks) mark->dispose();
  for (const auto& mark : opposeChoiceMarks) mark->dispose();
  // These lists share their marks with the two lists above, so they are only emptied; the marks
  // are already disposed.
  orderedApproveChoiceMarks.clear();
  orderedOpposeChoiceMarks.clear();
  ChoicePanel::onDispose();
}

CheckPanel::CheckPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                       ResultTouchField& touchableField, Action callback)
    : ChoicePanel(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  checkUnit = DisplayTreeUtil::get<Sprite>(*displaySprite, "checkUnit");
  // The check button lies inside the check unit and the leave button outside it, so hiding the
  // unit for a solo player leaves the way out visible.
  checkButton = DisplayTreeUtil::get<ContainerButton>(*checkUnit, "btn0");
  leaveButton = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "btn_leave");
  checkButton->addEventListener(Event::TRIGGERED, bind(&CheckPanel::onCheck));
  leaveButton->addEventListener(Event::TRIGGERED, bind(&CheckPanel::onLeave));
  zone = GameSetting::getZone(control.getZoneId());
}

// An unknown zone does not count as solo and keeps the check.
bool CheckPanel::isSolo() const {
  return zone && zone->numJoinable == 1;
}

void CheckPanel::show() {
  if (isSolo()) {
    checkUnit->setVisible(false);
    DisplayTreeUtil::get<ColorTextField>(*leaveButton, "text")
        ->setText(GameSetting::getUIText("%result.button.leave.solo"));
    // The rise is taken from the current position, 900 becoming 500, so each further call would
    // lift the button again: show() is meant to run once per panel.
    leaveButton->setY(leaveButton->y() - SOLO_LEAVE_RISE);
    TweenAnimator::startItself(leaveButton, "solo");
  }
  PanelBase::show();
  // A rental room leaves through the check; a solo one keeps its leave button, or the player would have no way on.
  if (control->isRentalRoom() && !isSolo()) leaveButton->setVisible(false);
}

void CheckPanel::onEnterFrame() {
  done = true;
  PanelBase::onEnterFrame();
}

void CheckPanel::onCheck() {
  // Unlike the vote, a confirmed check is final: later taps are ignored.
  if (!phase || checked || waiting) return;
  // In a rental room the check asks about leaving instead: no packet is sent and the panel does
  // not start to wait.
  if (control->isRentalRoom()) {
    MessageDialog::show(DialogTypes::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText(leaveQuestion(*control)),
                        bind([this](int button) {
                          if (button != BUTTON_CANCEL && phase) phase->onLeave();
                        }));
    return;
  }
  phase->prepareNextScene();
  waitForConfirmation();
  phase->checkReenterQuest(bind([this] {
    // The check shares the vote's packet: staying with the party without a chain battle is sent as
    // an opposition.
    control->sendPacket(PacketUtil::createWithInt(P::QUEST_C_CHOOSE_CHAIN_BATTLE, P::CHAIN_BATTLE_OPPOSE));
  }));
}

void CheckPanel::processChoose() {
  play(DisplayTreeUtil::get(*checkButton, "on"), "on");
  // Set by the confirmation and not by the tap, so isChecked() stays false while the answer is
  // awaited.
  checked = true;
  stopWaiting();
}

void CheckPanel::setButtonEnabled(bool enabled) {
  checkButton->setEnableWithDrawCache(enabled);
}

void CheckPanel::onLeave() {
  if (!phase) return;
  // With no other member to leave behind, a solo player goes on without the question.
  if (isSolo()) return phase->onLeave();
  MessageDialog::show(DialogTypes::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText(leaveQuestion(*control)),
                      bind([this](int button) {
                        if (button != BUTTON_CANCEL && phase) phase->onLeave();
                      }));
}

}  // namespace vyx
