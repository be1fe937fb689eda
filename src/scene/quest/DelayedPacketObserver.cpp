/*
 * Takes the delay of each packet it is handed, keeps the statistics and counts the late ones.
 * Reaching the limit asks for the exit when more than one real player takes part, and ends the
 * measuring in either case.
 */
#include "scene/quest/DelayedPacketObserver.h"

#include <algorithm>

#include "base/Clock.h"
#include "data/master/GameSetting.h"

namespace vyx {

std::int32_t DelayedPacketObserver::now() {
  return static_cast<std::int32_t>(Clock::millis());
}

void DelayedPacketObserver::check(std::int32_t receivedTime, std::int32_t serverTime) {
  if (!timeManager_ || !timeManager_->isSyncDone() || !enabled_ || held_) return;
  const Ref<RuleDef>& rule = GameSetting::rule();
  const std::int32_t time = now();
  // After a late packet, those of the next interval are not measured.
  if (lastDelayedTime_ != 0 && std::int64_t{time} - lastDelayedTime_ <= rule->checkDelayedPacketInterval) return;
  lastDelayedTime_ = 0;
  // Time adds up only while late packets are on the count, and another late one sets it back to 0.
  // With a reset time of 60 seconds, the count is dropped once the sum passes 60000 ms.
  if (delayedCount_ > 0) accumulatedTime_ += std::int64_t{time} - lastCheckTime_;
  lastCheckTime_ = time;
  if (accumulatedTime_ > std::int64_t{rule->delayedPingCountResetTimeSecs} * 1000) {
    delayedCount_ = 0;
    accumulatedTime_ = 0;
  }

  const std::int32_t delay = timeManager_->getDelayedTime(receivedTime, serverTime);
  delayMin_ = std::min(delayMin_, delay);
  delayMax_ = std::max(delayMax_, delay);
  delayTotal_ += delay;
  ++delayCount_;
  if (delay <= rule->delayedPingThreshold) return;

  ++delayedCount_;
  held_ = true;
  if (std::int64_t{delayedCount_} >=
      std::int64_t{rule->delayedPingCountPerDialog} * rule->forcedLeaveByDelayedPingDialog) {
    // Held for good: alone, a slow connection only spoils the player's own battle.
    if (control_ && control_->getNumRealPlayers() > 1) {
      control_->forceExitWithoutLeaveQuest(GameSetting::getUIText("matching.ping.move.title"));
    }
    return;
  }
  held_ = false;
  lastDelayedTime_ = time;
  accumulatedTime_ = 0;
}

std::int32_t DelayedPacketObserver::getConnectionState() const {
  const Ref<RuleDef>& rule = GameSetting::rule();
  const std::int64_t limit = std::int64_t{rule->delayedPingCountPerDialog} * rule->forcedLeaveByDelayedPingDialog;
  if (limit <= 0) return delayedCount_ > 0 ? 2 : 0;
  // With 3 late packets per dialog and 2 dialogs the limit is 6: one late packet gives 3 * 1 / 6 =
  // 0, two give 1, four give 2, and six would give 3 but are capped at 2.
  return static_cast<std::int32_t>(std::min<std::int64_t>(3 * std::int64_t{delayedCount_} / limit, 2));
}

std::optional<std::string> DelayedPacketObserver::createDelayText() const {
  if (delayMax_ <= 0 || delayCount_ == 0) return std::nullopt;
  return std::to_string(delayMin_) + "," + std::to_string(delayMax_) + "," + std::to_string(delayTotal_ / delayCount_);
}

void DelayedPacketObserver::onDispose() {
  timeManager_ = nullptr;
  control_ = nullptr;
  Object::onDispose();
}

}  // namespace vyx
