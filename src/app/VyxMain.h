#pragma once

namespace vyx {

/// Joins the layers and starts the game.
class VyxMain {
public:
  /// Once, when the folders, the platform and the host are set and the window is open. The frame loop does the rest.
  static void start();
};

}  // namespace vyx
