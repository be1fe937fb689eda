/*
 * Forwards each call to the place that holds the value and keeps no copy, so an answer is as
 * current as its source.
 */
#include "data/VyxClientState.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"

namespace vyx {

std::int32_t VyxClientState::getUid() const {
  return UserDataWrapper::wrapper().getUid();
}

std::int32_t VyxClientState::getTimeZoneOffset() const {
  return UserDataWrapper::wrapper().getTimeZoneOffset();
}

std::string VyxClientState::getUiid() const {
  return DataStorage::getUiid();
}

std::string VyxClientState::getLastConnectedServletHost() const {
  return DataStorage::getLastConnectedServletHost();
}

void VyxClientState::setLastConnectedServletHost(const std::string& host) {
  DataStorage::setLastConnectedServletHost(host);
}

std::string VyxClientState::getRuleLocale() const {
  return GameSetting::getRuleLocale();
}

ClientState::PacketDelays VyxClientState::getPacketDelays() const {
  // The delays may be asked for before the master data is there. The rule must not be dereferenced
  // then, and a default PacketDelays is returned.
  if (!GameSetting::def()) return {};
  const RuleDef& rule = *GameSetting::rule();
  return {rule.delayedPacketConnectingTime, rule.delayedPacketCautionTime, rule.delayedPacketDisconnectTime};
}

}  // namespace vyx
