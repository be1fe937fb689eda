#pragma once

#include <algorithm>

#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// Looks once a second at how long the battle's requests have waited for their answers, and ends the quest the
/// first time one has waited too long.
class ConnectionObserver : public Object {
public:
  static constexpr std::uint32_t OBSERVE_INTERVAL = 1000;

  explicit ConnectionObserver(QuestSceneControl& control) : control_(&control) {}

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  /// Each frame; it looks only once the interval has passed on the game's clock.
  void update();
  /// The last state seen, at most 2; -1 before the first look.
  std::int32_t getConnectionState() const { return std::min(lastState_, 2); }

protected:
  void onDispose() override;

private:
  QuestSceneControl* control_;
  std::int32_t lastState_ = -1;
  std::uint32_t nextLookTime_ = 0;
  bool enabled_ = false;
};

}  // namespace vyx
