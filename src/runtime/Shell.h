#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Seam.h"

namespace vyx {

/// The kinds of message dialog that the layers below `ui/` show. `MessageDialog` inherits the names.
struct DialogTypes {
  static constexpr int TYPE_CHECK = 1;
  static constexpr int TYPE_ERROR = 10;
  static constexpr int TYPE_CONNECTION_ERROR = 11;
  static constexpr int TYPE_LOGIN_ERROR = 12;
  static constexpr int TYPE_LOAD_TIMEOUT = 13;
};

/// What the layers below `engine/` and `ui/` need of the screen: dialogs, texts, the loading overlay and recovery.
class Shell : public Seam<Shell> {
public:
  /// The callback gets the index of the chosen button.
  virtual void showMessage(int /*type*/, const std::string& /*message*/, Callback<void(int)> /*callback*/) {}
  virtual void showWebPage(const std::string& /*pathOrUrl*/, Callback<void(int)> /*callback*/) {}

  virtual std::string getUIText(std::string_view key) const { return "?" + std::string(key); }
  virtual std::string getOtherText(std::string_view /*key*/) const { return {}; }

  // Under the default loading key.
  virtual void showLoading() {}
  virtual void hideLoading() {}

  virtual void recoverScene() {}
};

}  // namespace vyx
