#pragma once

#include "runtime/Shell.h"

namespace vyx {

/// The real shell: the engine, the master data's texts and the pop-ups.
class UiShell : public Shell {
public:
  void showMessage(int type, const std::string& message, Callback<void(int)> callback) override;
  void dropWaitingMessages() override;
  void showWebPage(const std::string& pathOrUrl, Callback<void(int)> callback) override;

  std::string getUIText(std::string_view key) const override;
  std::string getOtherText(std::string_view key) const override;

  void showLoading() override;
  void hideLoading() override;
  void hideLoadingForce(bool withTips) override;

  void disposeBalloons() override;
  void recoverScene() override;
};

}  // namespace vyx
