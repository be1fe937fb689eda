/*
 * Shows the dialogs for refusals, unreadable answers and connection trouble, and decides what
 * follows when they close. An error leads to recover, the way to the title, unless the caller asks
 * to stay. RequestChannel comes here with refused or unreadable answers and for the retry
 * question, HttpConnector when a login needs an update or has failed.
 */
#include "net/ServerDialogs.h"

#include "net/ServletAnswer.h"
#include "platform/host/System.h"
#include "protocol/VyxServletConstants.h"
#include "runtime/EngineCore.h"
#include "runtime/Shell.h"

namespace vyx {
namespace {

constexpr const char* MAINTENANCE_PAGE = "rsrc/html/maintenance.html";

void show(int type, std::string_view textKey, Callback<void(int)> callback) {
  Shell::get().showMessage(type, Shell::get().getUIText(textKey), std::move(callback));
}

void recover() {
  Shell::get().recoverScene();
}

/// What closing an error's dialog does: nothing for a screen that stays, else the way to the title.
Callback<void(int)> afterError(bool stay) {
  if (stay) return bindStatic([] {});
  return bindStatic(&recover);
}

void showError(std::string_view textKey, bool stay = false) {
  show(DialogTypes::TYPE_ERROR, textKey, afterError(stay));
}

// The positive button opens the maintenance page and leaves recover to that page's callback; any
// other button recovers at once.
void showMaintenance() {
  show(DialogTypes::TYPE_CONNECTION_ERROR_ATLOGIN, "message.error.maintenance", bindStatic([](int button) {
         if (button != DialogTypes::RESULT_POSITIVE) return recover();
         Shell::get().showWebPage(MAINTENANCE_PAGE, bindStatic(&recover));
       }));
}

}  // namespace

Action ServerDialogs::toTitle() {
  return bindStatic(&recover);
}

void ServerDialogs::showRefusal(const ServletAnswer& answer, bool stay) {
  switch (answer.code()) {
    // A closed session recovers without a dialog. This case and maintenance ignore `stay`, because
    // they end on the title even for a request sent in place.
    case VyxServletConstants::RESPONSE_SESSION_CLOSED: return recover();
    case VyxServletConstants::RESPONSE_MAINTENANCE: return showMaintenance();
    case VyxServletConstants::RESPONSE_CONGESTION: return showError("message.error.congestion", stay);
    case VyxServletConstants::RESPONSE_INVALID_REQUEST: return showMismatch(stay);
    case VyxServletConstants::RESPONSE_REJECT_WITH_MESSAGE:
      // Here the text comes with the answer itself, not from a UI text key.
      return Shell::get().showMessage(DialogTypes::TYPE_ERROR, answer.message(), afterError(stay));
    default: return showError(stay ? "message.error.server_internal.stay" : "message.error.server_internal", stay);
  }
}

void ServerDialogs::showMismatch(bool stay) {
  // The ".stay" text goes with a dialog that leaves the player on the screen.
  showError(stay ? "message.error.response_mismatch.stay" : "message.error.response_mismatch", stay);
}

// Any button but the positive one gives up waiting and goes to the title. The retry handed in by
// RequestChannel sends the same request again.
void ServerDialogs::confirmRetry(Action retry) {
  show(DialogTypes::TYPE_CONNECTION_ERROR, "message.connection.error",
       bindStatic(
           [retry = std::move(retry)](int button) { button == DialogTypes::RESULT_POSITIVE ? retry() : recover(); }));
}

void ServerDialogs::showUpdateRequired() {
  const bool ios = EngineCore::isIosPlatform();
  Shell::get().hideLoading();
  // Every platform but iOS gets the Android text and store. The callback takes no button, so the
  // store opens whichever one closes the dialog.
  show(DialogTypes::TYPE_MESSAGE_CHECK, ios ? "message.error.needupdate.ios" : "message.error.needupdate.android",
       bindStatic([ios] { System::openUrl(Shell::get().getOtherText(ios ? "url.appstore" : "url.googleplay")); }));
}

void ServerDialogs::showLoginFailure(Action closed) {
  const auto onButton = [closed = std::move(closed)](int button) {
    const bool readsOn = button == DialogTypes::RESULT_POSITIVE;
    // `closed` is either handed to the web page or called below, never both, so what follows the
    // failure is not started twice. The loading display is hidden in both cases.
    if (readsOn) Shell::get().showWebPage(MAINTENANCE_PAGE, bindStatic([closed] { closed(); }));
    Shell::get().hideLoadingForce(true);
    if (!readsOn) closed();
  };
  show(DialogTypes::TYPE_CONNECTION_ERROR_ATLOGIN, "message.connection.error.atlogin", bindStatic(onButton));
}

}  // namespace vyx
