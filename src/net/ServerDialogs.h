#pragma once

#include "base/Callback.h"

namespace vyx {

class ServletAnswer;

/// What the player sees when the server refuses, makes no sense or cannot be reached.
class ServerDialogs {
public:
  static Action toTitle();

  // These end on the title, unless `stay` keeps the screen; a closed session and a maintenance end there always.
  static void showRefusal(const ServletAnswer& answer, bool stay = false);
  static void showMismatch(bool stay = false);

  /// Offers `retry` or the title.
  static void confirmRetry(Action retry);
  /// Offers the store's page.
  static void showUpdateRequired();
  /// Offers the maintenance page, and takes the loading overlay away. `closed` follows the dialog, or the page.
  static void showLoginFailure(Action closed = {});
};

}  // namespace vyx
