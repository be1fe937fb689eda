#pragma once

#include "base/Callback.h"

namespace vyx {

/// Tells the player that the device id of this run could not be stored, so that the next start would not find it, and
/// offers to try again. Whoever gets a new id, from the server or by a takeover, asks it before going on.
class UiidSaveDialog {
public:
  UiidSaveDialog() = delete;

  /// `then` follows once the id is stored, at once when it is, or when the player chooses to play on without it.
  static void showIfUnsaved(Action then);
};

}  // namespace vyx
