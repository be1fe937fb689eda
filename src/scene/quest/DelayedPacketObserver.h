#pragma once

#include <optional>
#include <string>

#include "scene/quest/ServerTimeManager.h"

namespace vyx {

/// Measures how late the battle's packets come, grades the connection by how many were too late, and ends a party
/// battle that has had too many.
class DelayedPacketObserver : public Object {
public:
  DelayedPacketObserver(QuestSceneControl& control, Ref<ServerTimeManager> timeManager)
      : control_(&control), timeManager_(std::move(timeManager)) {}

  void setEnabled(bool enabled) { enabled_ = enabled; }
  /// One dispatched packet: its local time of arrival and the server's time of sending.
  void check(std::int32_t receivedTime, std::int32_t serverTime);
  /// 0 to 2.
  std::int32_t getConnectionState() const;
  /// "minimum,maximum,average" in milliseconds; none while no delay was above 0.
  std::optional<std::string> createDelayText() const;

protected:
  void onDispose() override;

private:
  static std::int32_t now();

  QuestSceneControl* control_;
  Ref<ServerTimeManager> timeManager_;
  bool enabled_ = true;
  bool held_ = false;
  std::int32_t delayedCount_ = 0;
  std::int32_t lastDelayedTime_ = 0;
  std::int64_t accumulatedTime_ = 0;
  std::int32_t lastCheckTime_ = 0;
  std::int32_t delayMin_ = INT32_MAX;
  std::int32_t delayMax_ = 0;
  std::int64_t delayTotal_ = 0;
  std::int32_t delayCount_ = 0;
};

}  // namespace vyx
