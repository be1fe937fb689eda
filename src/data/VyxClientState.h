#pragma once

#include "base/ClientState.h"

namespace vyx {

/// Answers the lower layers from the player model, the device storage and the master data, at any stage of the start.
class VyxClientState final : public ClientState {
public:
  std::int32_t getUid() const override;
  std::int32_t getTimeZoneOffset() const override;
  std::string getUiid() const override;
  std::string getLastConnectedServletHost() const override;
  void setLastConnectedServletHost(const std::string& host) override;
  std::string getRuleLocale() const override;
  PacketDelays getPacketDelays() const override;
};

}  // namespace vyx
