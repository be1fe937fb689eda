#pragma once

#include "base/Callback.h"
#include "protocol/Value.h"

namespace vyx {

/// Opens a session, brings the master data up to date and fills the player model.
class Login : public Object {
public:
  /// The loading overlay is still up for the callback. A failure shows its own dialog and never calls back.
  void processLogin(Action callback);

private:
  void onSession(std::int32_t serverSettingVersion);
  void requestPlayer();
  void onPlayer(const Value& answer);

  Action callback_;
};

}  // namespace vyx
