/*
 * Binds the party's models to four fixed panels and passes battle events, modes and target marks
 * on to them, while it animates the shared parts itself: the bar behind the panels, the flash and
 * the group's position. Panels without a model are skipped when the battle starts and when a mode
 * is set, so the players have to be bound before either. Panels are addressed in two ways, by slot
 * on the screen and by the player's index in the battle, and the two need not agree. The
 * remembered move state and the fading flag keep repeated calls from restarting a tween.
 */
#include "scene/quest/ui/PlayerGroupUI.h"

#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Quad.h"
#include "scene/quest/ui/PlayerMyselfUI.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

PlayerGroupUI::PlayerGroupUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  const DisplayObject& root = *displaySprite;
  for (int slot = 0; slot < NUM_SLOTS; ++slot) {
    const Ref<Sprite> panel = DisplayTreeUtil::get<Sprite>(root, "player" + std::to_string(slot));
    panels[static_cast<std::size_t>(slot)] =
        slot == 0 ? make<PlayerMyselfUI>(panel, control, slot) : make<PlayerUI>(panel, control, slot);
  }
  playerGroup = DisplayTreeUtil::get<Sprite>(root, "playerGroup");
  effectContainer = DisplayTreeUtil::get<Sprite>(root, "effectContainer");
  frontestContainer = DisplayTreeUtil::get<Sprite>(root, "frontestContainer");
  playerBack = DisplayTreeUtil::get(root, "mat_playerback");
  fill = DisplayTreeUtil::get(root, "fill");
  fill->setTouchable(false);
  if (const Ref<Quad> quad = fill.as<Quad>()) quad->setColor(0xFFFFFF);
  displaySprite->setVisible(false);
}

void PlayerGroupUI::initPlayers(const std::vector<Ref<PlayerModel>>& players, const Action& callback) {
  // Stops at the shorter list: with two models slots 2 and 3 stay unbound, and the callback is
  // handed to two panels only, which matters to a caller that counts its runs.
  for (std::size_t slot = 0; slot < players.size() && slot < panels.size(); ++slot) {
    panels[slot]->initPlayer(players[slot], callback);
  }
}

void PlayerGroupUI::startBattle() {
  for (std::size_t slot = 0; slot < panels.size(); ++slot) {
    // Slot 0 starts at once, slot 3 after 0.6.
    if (panels[slot]->getModel()) panels[slot]->startBattle(static_cast<double>(slot) * START_INTERVAL);
  }
  displaySprite->setVisible(true);
  // The panels make their own entrances one after another; the bar rises with the first.
  TweenAnimator::startItself(playerBack, "appear");
}

void PlayerGroupUI::setMode(std::int32_t mode, PlayerUI::TouchCallback triggered) {
  for (const Ref<PlayerUI>& panel : panels) {
    if (panel->getModel()) panel->setMode(mode, triggered);
  }
  // The hidden mode takes the bar away and the transparent one leaves it as it is; any other
  // brings it back.
  if (mode == PlayerUI::MODE_HIDDEN) {
    hideBackBar();
  } else if (mode != PlayerUI::MODE_TRANSPARENCE) {
    showBackBar();
  }
}

void PlayerGroupUI::showBackBar() {
  // A fade-out under way would hide the bar after this showing: it is dropped, hide and all.
  if (backFading) {
    backFading = false;
    TweenAnimator::cancel(playerBack);
    playerBack->setAlpha(1);
  } else if (playerBack->visible()) {
    // Already shown and staying: another fade-in would make the bar blink.
    return;
  }
  playerBack->setVisible(true);
  TweenAnimator::startTween(playerBack, "FADEIN_ALPHA");
}

void PlayerGroupUI::hideBackBar() {
  // The bar stays visible until the fade ends, so visibility alone would not stop a second
  // fade-out.
  if (!playerBack->visible() || backFading) return;
  backFading = true;
  TweenAnimator::startTween(playerBack, "FADEOUT_ALPHA", {}, bind([this] {
                              backFading = false;
                              playerBack->setVisible(false);
                            }));
}

void PlayerGroupUI::onAttackSkill(bool targetPlayer) {
  if (!targetPlayer) TweenAnimator::startTween(fill, "BLINK", {{"delay", FLASH_DELAY}, {"time", FLASH_TIME}});
  TweenAnimator::shakeRandom(Ref<DisplayObject>(&Engine::getSceneContainer()), SKILL_SHAKE_REPEATS, SKILL_SHAKE_X,
                             SKILL_SHAKE_MIN_X, SKILL_SHAKE_MAX_Y, SKILL_SHAKE_MIN_Y, SKILL_SHAKE_TIME);
}

void PlayerGroupUI::removeEnterFrame() {
  for (const Ref<PlayerUI>& panel : panels) panel->removeEnterFrame();
}

Ref<PlayerMyselfUI> PlayerGroupUI::getPlayerMyselfUI() const {
  return panels[0].as<PlayerMyselfUI>();
}

Ref<PlayerUI> PlayerGroupUI::getPlayerUI(std::int32_t playerIndex) const {
  for (const Ref<PlayerUI>& panel : panels) {
    // The model is tested first because a slot may be unbound. The search goes by the model's own
    // index, not by the slot.
    if (panel->getModel() && panel->getModel()->getPlayerIndex() == playerIndex) return panel;
  }
  Engine::assertWithError(false, "PlayerUI not found:", playerIndex);
  return nullptr;
}

Ref<PlayerUI> PlayerGroupUI::getPlayerUIAt(std::int32_t slot) const {
  // The range is tested before the cast, which would turn -1 into a huge index.
  return slot >= 0 && slot < NUM_SLOTS ? panels[static_cast<std::size_t>(slot)] : nullptr;
}

void PlayerGroupUI::revivePlayer(std::int32_t playerIndex) {
  // Relies on getPlayerUI() throwing for an unknown index; the result is not tested here.
  getPlayerUI(playerIndex)->onRevived();
}

void PlayerGroupUI::moveTo(std::int32_t next, std::string_view tween) {
  // The state changes when a move starts, not when it ends, so asking again for the same place
  // during the tween does nothing.
  if (moveState == next) return;
  moveState = next;
  TweenAnimator::startItselfWithoutFinish(playerGroup, tween, true);
}

void PlayerGroupUI::moveUpPlayerUIAnswerPhase() {
  moveTo(MOVE_STATE_UP, "move2");
}
void PlayerGroupUI::moveCenterPlayerUIAnswerPhase() {
  moveTo(MOVE_STATE_CENTER, "move3");
}
void PlayerGroupUI::moveDownPlayerUIAnswerPhase() {
  moveTo(MOVE_STATE_DOWN, "return");
}

void PlayerGroupUI::returnFromTarget() {
  // Does not go through moveTo(): the state may already be MOVE_STATE_DOWN here, and the "return"
  // tween would then be skipped.
  moveState = MOVE_STATE_DOWN;
  TweenAnimator::startItselfWithoutFinish(playerGroup, "return", true);
}

void PlayerGroupUI::showTargetMark(std::int32_t slot, bool showAll, bool keepOthers) {
  for (std::int32_t i = 0; i < NUM_SLOTS; ++i) {
    const Ref<PlayerUI>& panel = panels[static_cast<std::size_t>(i)];
    // With slot 2 alone, slot 2 is marked and 0, 1 and 3 are cleared; with keepOthers those three
    // stay as they were. -1 matches no slot, so every mark is cleared unless a flag says
    // otherwise.
    if (showAll || i == slot) {
      panel->showTargetMark();
    } else if (!keepOthers) {
      panel->hideTargetMark();
    }
  }
}

void PlayerGroupUI::hideTargetMark(std::int32_t slot) {
  if (const Ref<PlayerUI> panel = getPlayerUIAt(slot)) panel->hideTargetMark();
}

void PlayerGroupUI::hideThinkingBalloonAllPlayers() {
  for (const Ref<PlayerUI>& panel : panels) panel->hideThinkingBalloon();
}

void PlayerGroupUI::onAllDead() {
  for (const Ref<PlayerUI>& panel : panels) panel->onAllDead();
}

void PlayerGroupUI::resetCorrectQuizShieldEffect() {
  for (const Ref<PlayerUI>& panel : panels) panel->attackedShowShiledEffect = false;
}

void PlayerGroupUI::onDispose() {
  // The panels are separate objects held by this one, so they are disposed here, before the group
  // itself.
  for (const Ref<PlayerUI>& panel : panels) panel->dispose();
  QuestUIBase::onDispose();
}

}  // namespace vyx
