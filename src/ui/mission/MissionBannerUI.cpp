/*
 * Shows the primal mission, or the wait for the next daily one, and keeps its remaining time
 * current with two delayed calls. Content comes from updateRecommendMission(), which sets texts
 * and plate and lets refresh() choose a target time for arm(). The flag changingMission_ holds
 * content updates back from the moment a change starts until the old banner has slid out or the
 * change is given up.
 */
#include "ui/mission/MissionBannerUI.h"

#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/animation/Juggler.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ToggleButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/mission/MissionConfirmRewardDialog.h"
#include "ui/mission/MissionListDialog.h"
#include "ui/mission/RemainTime.h"

namespace vyx {
namespace {

constexpr double SLIDE_SECONDS = 0.15;
constexpr double SLIDE_OUT_X = -446;
constexpr double SLIDE_IN_X = 180;

MissionPart& missions() {
  return UserDataWrapper::missionPart();
}

std::int32_t now() {
  return TimeZoneUtil::epochMillisToOffsetSecs();
}

}  // namespace

MissionBannerUI::MissionBannerUI(const Ref<Sprite>& sprite) : MissionItem(sprite) {
  // The body stays disabled, so the alpha for disabled buttons must not dim it.
  missionButton()->setAlphaWhenDisabled(1);
  disableBody();
  progress()->setVisible(false);
  timeLimit()->setVisible(false);
  mark()->setVisible(false);
  // The info button lies inside the mission button; its touches must not travel on to the parent.
  infoButton()->setStopPropagation(true);
  infoButton()->addEventListener(Event::TRIGGERED, bind(&MissionBannerUI::processInfoButton));
  changeButton()->addEventListener(Event::TRIGGERED, bind(&MissionBannerUI::openList));
}

void MissionBannerUI::disableBody() {
  // Disabled only so that it takes no touch: it keeps its look.
  missionButton()->setEnabled(false);
}

void MissionBannerUI::show() {
  setVisible(true);
  setTouchable(true);
}

void MissionBannerUI::hide() {
  setVisible(false);
  setTouchable(false);
}

void MissionBannerUI::updateRecommendMission() {
  if (changingMission_) return;
  // With missions but no primal one, neither branch runs: the banner keeps its content and only
  // the change button is set.
  if (const auto primal = missions().getPrimalMission()) {
    // Forgets the previous target. A per-minute call left from it then finds a negative remainder
    // and cancels itself, unless refresh() arms a new target below.
    targetRemainSecs_ = -1;
    text()->setText(primal->title());
    showProgress(*primal);
    title()->setText(categoryTitle(*primal));
    setPlate(primal->category());
    timeLimit()->setVisible(primal->finishSecs() > 0);
    if (primal->finishSecs() > 0) refresh();
    const auto guide = missions().getGuideDef();
    infoButton()->setVisible(!(guide && guide->disableInfo));
  } else if (missions().isEmpty()) {
    title()->setText(GameSetting::getUIText("%mission.title0"));
    progress()->setVisible(false);
    timeLimit()->setVisible(true);
    setPlate(MissionParam::CATEGORY_DAILY);
    refresh();
    infoButton()->setVisible(false);
  }
  setChangeButton();
}

void MissionBannerUI::refresh() {
  // While hidden nothing is armed, so the hourly chain ends here; after show(), another refresh()
  // is needed to start it again.
  if (!isVisible()) return;
  if (missions().isEmpty()) {
    const std::int32_t supply = missions().getNextDailyMissionSupplySecs();
    if (supply > 0) {
      text()->setText(GameSetting::getUIText("%mission.supplyDailyMission.until"));
      arm(supply);
    }
  } else if (const auto primal = missions().getPrimalMission(); primal && primal->finishSecs() > 0) {
    arm(primal->finishSecs());
  }
  setChangeButton();
}

// Picks the next wake-up by the time left. With 9000 seconds, refresh() runs after 3600 and finds
// 5400; that waits 1800 more, and at 3600 the per-minute updates begin. A target already reached
// only gets its text.
void MissionBannerUI::arm(std::int32_t target) {
  targetRemainSecs_ = target;
  // Widened to 64 bits before subtracting, so the difference can't overflow.
  const std::int64_t remain = std::int64_t{target} - now();
  timeLimit()->setText(RemainTime::text(remain, RemainTime::MISSION));
  if (remain >= 2 * HOUR_SECS) {
    cancel(pendingRefresh_);
    pendingRefresh_ = Juggler::global().delayCall(bind(&MissionBannerUI::refresh), HOUR_SECS);
  } else if (remain > HOUR_SECS) {
    cancel(pendingRefresh_);
    pendingRefresh_ = Juggler::global().delayCall(bind([this] {
                                                    startPerMinute();
                                                    // This call has just fired, so the reference is
                                                    // dropped without asking the juggler to remove it.
                                                    pendingRefresh_ = nullptr;
                                                  }),
                                                  static_cast<double>(remain - HOUR_SECS));
  } else if (remain > 0) {
    startPerMinute();
  }
}

void MissionBannerUI::startPerMinute() {
  cancel(perMinute_);
  perMinute_ = Juggler::global().repeatCall(bind(&MissionBannerUI::updateRemainTime), MIN_SECS);
}

void MissionBannerUI::updateRemainTime() {
  // Off the stage a tick is skipped, but the repeating call lives on and resumes the text later.
  if (!displaySprite->stage()) return;
  const std::int64_t remain = std::int64_t{targetRemainSecs_} - now();
  timeLimit()->setText(RemainTime::text(remain, RemainTime::MISSION));
  if (remain <= 0) cancel(perMinute_);
}

// Takes the reference itself and clears it, so cancelling twice does no harm.
void MissionBannerUI::cancel(Ref<DelayedCall>& call) {
  if (call) Juggler::global().remove(call);
  call = nullptr;
}

void MissionBannerUI::setChangeButton() {
  const auto& player = UserDataWrapper::wrapper();
  // The order matters: the login bonus is asked about only once the player's data are initialized.
  changeButton()->setVisible(missions().isExistInactiveMission() && UserDataWrapper::isInitialized() &&
                             player.isGetableLoginBonus());
}

void MissionBannerUI::processInfoButton() {
  const auto primal = missions().getPrimalMission();
  if (!primal) return;
  SoundManager::playEffect(SoundEffectConstants::BUTTON_OPEN);
  if (primal->category() == MissionParam::CATEGORY_TUTORIAL) {
    // A tutorial mission opens its guide at page 0, which needs both a guide and an opener set
    // beforehand.
    if (const auto guide = missions().getGuideDef(); guide && guideOpener_) guideOpener_(guide, 0);
  } else {
    MissionConfirmRewardDialog::show(primal->rewards());
  }
}

void MissionBannerUI::openList() {
  // Set before the list opens. Its result has to come back through processChangedMission(), or the
  // banner would stay frozen on the old mission.
  changingMission_ = true;
  MissionListDialog::show(missions().getInactiveMission(), bind([this](int result) { processChangedMission(result); }));
}

void MissionBannerUI::changeMission() {
  changingMission_ = true;
  processChangedMission(1, true);
}

void MissionBannerUI::processChangedMission(int result, bool noSound) {
  if (result <= 0) {
    changingMission_ = false;
    return;
  }
  if (!noSound) SoundManager::playEffect(SoundEffectConstants::BUTTON_OPEN);
  // From home at -90 the banner leaves to -536. It is then put at -90 - 180 = -270, and moving by
  // 180 brings it back to -90.
  TweenAnimator::startTween(
      displaySprite, "FADEOUT_MOVE_X", {{"time", SLIDE_SECONDS}, {"deltaX", SLIDE_OUT_X}}, bind([this] {
        // The slide in moves by its delta, so it starts that far from home.
        displaySprite->setX(HOME_X - SLIDE_IN_X);
        // Cleared before the update, which would otherwise return at once and slide the old
        // mission back in.
        changingMission_ = false;
        updateRecommendMission();
        TweenAnimator::startTween(displaySprite, "FADEIN_MOVE_X", {{"time", SLIDE_SECONDS}, {"deltaX", SLIDE_IN_X}});
      }));
}

void MissionBannerUI::onDispose() {
  // Both calls go first, as their callbacks write to the display disposed of below.
  cancel(pendingRefresh_);
  cancel(perMinute_);
  displaySprite->dispose();
  MissionItem::onDispose();
}

}  // namespace vyx
