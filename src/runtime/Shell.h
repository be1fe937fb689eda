#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Seam.h"
#include "runtime/DialogTypes.h"

namespace vyx {

/// What the layers below `engine/` and `ui/` need of the screen: dialogs, texts, the loading overlay and recovery.
class Shell : public Seam<Shell> {
public:
  /// The callback gets the index of the chosen button.
  virtual void showMessage(int /*type*/, const std::string& /*message*/, Callback<void(int)> /*callback*/) {}
  /// The dialog on screen stays.
  virtual void dropWaitingMessages() {}
  virtual void showWebPage(const std::string& /*pathOrUrl*/, Callback<void(int)> /*callback*/) {}

  virtual std::string getUIText(std::string_view key) const { return "?" + std::string(key); }
  virtual std::string getOtherText(std::string_view /*key*/) const { return {}; }

  // Under the default loading key.
  virtual void showLoading() {}
  virtual void hideLoading() {}
  /// Drops every loading key.
  virtual void hideLoadingForce(bool /*withTips*/) {}

  /// Those on show and those in the pool.
  virtual void disposeBalloons() {}
  virtual void recoverScene() {}
};

}  // namespace vyx
