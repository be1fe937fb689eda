/*
 * Forwards the calls of `Shell` to static functions of the engine, the master data and the
 * dialogs, and keeps no state of its own.
 */
#include "ui/UiShell.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "ui/MessageDialog.h"
#include "ui/PopupBalloon.h"
#include "ui/WebViewDialog.h"

namespace vyx {

void UiShell::showMessage(int type, const std::string& message, Callback<void(int)> callback) {
  MessageDialog::show(type, message, std::move(callback));
}

void UiShell::dropWaitingMessages() {
  MessageDialog::removeAllStackedDialog();
}

void UiShell::showWebPage(const std::string& pathOrUrl, Callback<void(int)> callback) {
  WebViewDialog::show(pathOrUrl, std::move(callback));
}

std::string UiShell::getUIText(std::string_view key) const {
  return GameSetting::getUIText(key);
}

std::string UiShell::getOtherText(std::string_view key) const {
  return GameSetting::getOtherText(key);
}

void UiShell::showLoading() {
  Engine::showLoading();
}

void UiShell::hideLoading() {
  Engine::hideLoading();
}

void UiShell::hideLoadingForce(bool withTips) {
  Engine::hideLoadingForce(withTips);
}

// Balloons on show go too, not just the pooled ones. The pool is empty afterwards, so the next
// request for a balloon makes and builds a new one.
void UiShell::disposeBalloons() {
  PopupBalloon::disposeCache();
}

void UiShell::recoverScene() {
  Engine::recoverScene();
}

}  // namespace vyx
