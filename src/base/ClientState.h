#pragma once

#include <cstdint>
#include <string>

#include "base/Seam.h"

namespace vyx {

/// What the layers below `data/` need of the player model, the device storage and the master data.
class ClientState : public Seam<ClientState> {
public:
  /// The ages in milliseconds at which an unanswered battle request leaves the state of that name.
  struct PacketDelays {
    std::int32_t connectingTime = INT32_MAX;
    std::int32_t cautionTime = INT32_MAX;
    std::int32_t disconnectTime = INT32_MAX;
  };

  virtual std::int32_t getUid() const { return -1; }
  /// The player's time-zone offset in milliseconds.
  virtual std::int32_t getTimeZoneOffset() const { return 0; }
  /// The device id; empty until there is one.
  virtual std::string getUiid() const { return {}; }
  /// Empty stands for none.
  virtual std::string getLastConnectedServletHost() const { return {}; }
  virtual void setLastConnectedServletHost(const std::string& /*host*/) {}
  virtual std::string getRuleLocale() const { return {}; }
  virtual PacketDelays getPacketDelays() const { return {}; }
};

}  // namespace vyx
