/*
 * Adds to a party panel what only the own player sees: the skill and battle item cooldowns, the
 * count of charged skills, the low hit point frame and the connection sign. Both cooldowns run on
 * the frame's elapsed time and stand still during the collaboration quiz, its countdown and skill
 * movies, while the connection sign goes on updating. The skill cooldown is a count of whole
 * periods plus the rest of the current one, with -1 for idle. The cooldown view may be null, so
 * each use tests it.
 */
#include "scene/quest/ui/PlayerMyselfUI.h"

#include "base/Event.h"
#include "data/master/GameSetting.h"
#include "layout/tween/TweenAnimator.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/PlayerDyingOverlayUI.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

constexpr std::int32_t CONNECTION_CAUTION = 1;
constexpr std::int32_t CONNECTION_DISCONNECTED = 2;

}  // namespace

PlayerMyselfUI::PlayerMyselfUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t positionIndex)
    : PlayerUI(std::move(display), control, positionIndex) {
  connection = DisplayTreeUtil::find<Sprite>(*displaySprite, "connection");
}

void PlayerMyselfUI::initPlayer(const Ref<PlayerModel>& player, Action callback) {
  PlayerUI::initPlayer(player, std::move(callback));
  // Both timers are set to idle: a count of -1 for the skill, and for the item an elapsed 1 that
  // is not below a finish of 0, so advance() passes over both.
  skillCooldownCount = -1;
  skillCooldownPeriod = PERIOD;
  itemElapsed = 1;
  itemFinish = 0;
  onSkillPointChanged(true);
  const std::int32_t rest = player->getPlayerInfo()->skillCooldownRestTime;
  // A cooldown still running according to the player's data goes on from its rest, without the
  // ability's cut.
  if (rest > 0) startSkillCooldownTimer(rest);
}

void PlayerMyselfUI::onSkillPointChanged(bool /*myself*/) {
  PlayerUI::onSkillPointChanged(true);
  if (!model || !cooldownView) return;
  // The books are looked at when the count of points ends, so the figures shown are those of that
  // moment.
  cooldownView->countSkillPoints(model->getSkillPoint(), bind([this] {
                                   std::int32_t possessed = 0;
                                   std::int32_t charged = 0;
                                   for (const Ref<SkillBook>& book : model->getSkillBooks()) {
                                     // Used books count neither as possessed nor as charged: of
                                     // three books, one used and one charged, the view gets 1
                                     // charged of 2.
                                     if (!book || book->isUsedSkill()) continue;
                                     ++possessed;
                                     if (book->isCharged()) ++charged;
                                   }
                                   const bool chance = charged > 0 && !isInSkillCooldown() && model->isAlive();
                                   cooldownView->showSkillPossession(charged, possessed, chance);
                                   if (!control || control->isInQuizChoicePhase()) return;
                                   control->getSceneJuggler().delayCall(bind([this] {
                                                                          // Tested again because the panel may have been
                                                                          // disposed during the delay, which sets the view to
                                                                          // null.
                                                                          if (cooldownView)
                                                                            cooldownView->hideStatusBarSkillButton();
                                                                        }),
                                                                        SKILL_BUTTON_HIDE_TIME);
                                 }));
}

void PlayerMyselfUI::updateHpInfo() {
  PlayerUI::updateHpInfo();
  if (!model || !control) return;
  const double ratio = model->getCurrentHpPercent();
  QuestUILayer& layer = control->getUILayer();
  // The limit itself counts as low: 0.3 shows the frame and 0.31 hides it. A dead player has a low
  // ratio too, so being alive is asked separately.
  if (model->isAlive() && ratio <= PlayerDyingOverlayUI::CAUTION_HP_PERCENT) {
    layer.showPlayerCautionFrame(ratio);
  } else {
    layer.hidePlayerCautionFrame();
  }
}

void PlayerMyselfUI::onEnterFrame() {
  PlayerUI::onEnterFrame();
  advance(EngineCore::elapsed);
}

void PlayerMyselfUI::startSkillCooldownTimer(std::int32_t time, bool skipCollabo) {
  // A negative time asks for the rule's own length, and only that one is shortened by the passive
  // ability.
  if (time < 0) {
    const Ref<RuleDef>& rule = GameSetting::def()->rule;
    time = skipCollabo ? rule->playerChanceSkillCooldownTime : rule->playerCollaboSkillCooldownTime;
    if (model) {
      const IntList ability = model->getPassiveAbility(ABILITY_SKILL_COOLDOWN_CUT);
      // The second value is a percentage: 20000 with 15 loses 3000 and leaves 17000. The product
      // is formed in 64 bits because time * percent could overflow 32.
      if (ability.size() > 1) time -= static_cast<std::int32_t>(static_cast<std::int64_t>(time) * ability[1] / 100);
    }
  }
  skillCooldownPeriod = PERIOD;
  // Whole periods only; the remainder is dropped, so two and a half periods count down from 2.
  skillCooldownCount = time / PERIOD;
  // A cooldown of under a second has nothing to count down: it is over at once.
  if (skillCooldownCount <= 0) {
    skillCooldownCount = -1;
    return finishSkillCooldown();
  }
  if (cooldownView) cooldownView->showSkillCooldown(skillCooldownCount);
}

void PlayerMyselfUI::resetCooldownTimer() {
  // Without a running cooldown the finish must not be played.
  if (!isInSkillCooldown()) return;
  skillCooldownCount = -1;
  skillCooldownPeriod = PERIOD;
  if (cooldownView) cooldownView->showSkillCooldown(0);
  finishSkillCooldown();
}

void PlayerMyselfUI::finishSkillCooldown() {
  if (cooldownView) cooldownView->finishSkillCooldown(hasChargedSkill());
}

bool PlayerMyselfUI::hasChargedSkill() const {
  if (!model || !model->isAlive()) return false;
  for (const Ref<SkillBook>& book : model->getSkillBooks()) {
    if (book && !book->isUsedSkill() && book->isCharged()) return true;
  }
  return false;
}

void PlayerMyselfUI::startBattleItemCooldownTimer(std::int32_t time) {
  itemFinish = time;
  itemElapsed = 0;
  if (cooldownView) cooldownView->startBattleItemCooldown();
}

void PlayerMyselfUI::advance(std::int32_t elapsed) {
  // Stands before the returns below so that the sign also follows the connection while the timers
  // are held.
  updateConnection();
  if (!control) return;
  if (control->isInCollaboQuizPhase() || control->isInCollaboQuizCountdown() || control->isInSkillMoviePhase()) return;
  if (skillCooldownCount > 0) {
    skillCooldownPeriod -= elapsed;
    if (skillCooldownPeriod <= 0) {
      // One drop a frame at most; the rest of a long frame carries into the next second.
      skillCooldownPeriod += PERIOD;
      --skillCooldownCount;
      if (cooldownView) cooldownView->showSkillCooldown(skillCooldownCount);
      if (skillCooldownCount == 0) {
        // Back to idle before the finish is shown, so the countdown is not entered again.
        skillCooldownCount = -1;
        finishSkillCooldown();
      }
    }
  }
  if (itemElapsed < itemFinish) {
    itemElapsed += elapsed;
    double ratio = static_cast<double>(itemElapsed) / itemFinish;
    if (ratio >= 1) {
      ratio = 1;
      // Ends the timer: elapsed is no longer below finish. The ratio is capped at 1, so a frame
      // that overshoots, such as 3100 of 3000, still draws a full gauge.
      itemFinish = 0;
      if (cooldownView) cooldownView->finishBattleItemCooldown();
    }
    if (cooldownView) cooldownView->updateBattleItemCooldown(ratio);
  }
}

void PlayerMyselfUI::updateConnection() {
  if (!control || !connection) return;
  const std::int32_t state = control->getConnectionState();
  // Runs every frame, so the tween starts only when the state differs from the last one seen.
  if (state == connectionShown) return;
  connectionShown = state;
  if (tweenLocked) return;
  TweenAnimator::startItself(connection, state == CONNECTION_DISCONNECTED ? "disconnected"
                                         : state == CONNECTION_CAUTION    ? "caution"
                                                                          : "connecting");
}

void PlayerMyselfUI::onDispose() {
  // Cleared before the base is disposed; callbacks that come later find null and do nothing with
  // the view.
  cooldownView = nullptr;
  connection = nullptr;
  PlayerUI::onDispose();
}

}  // namespace vyx
