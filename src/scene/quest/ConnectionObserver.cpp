/*
 * Reads the connector's state at a fixed interval and forces the exit when the state turns to
 * error; while disabled, disposed or without a connector it does nothing.
 */
#include "scene/quest/ConnectionObserver.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "net/SocketConnector.h"
#include "runtime/EngineCore.h"

namespace vyx {

void ConnectionObserver::update() {
  if (!enabled_ || !control_ || !control_->getSocketConnector() || EngineCore::now < nextLookTime_) return;
  const std::int32_t state = control_->getSocketConnector()->getConnectionState();
  const bool changed = state != lastState_;
  lastState_ = state;
  nextLookTime_ = EngineCore::now + OBSERVE_INTERVAL;
  // An error that lasts over several looks asks for the exit once.
  if (changed && state == SocketConnector::STATE_ERROR) {
    control_->forceExitWithoutLeaveQuest(GameSetting::getUIText("error.desc.delay.packet"));
  }
}

void ConnectionObserver::onDispose() {
  control_ = nullptr;
  Object::onDispose();
}

}  // namespace vyx
