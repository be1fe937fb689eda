#pragma once

#include "engine/BaseScene.h"

namespace vyx {

/// The first scene of a run. It shows nothing: it prepares what every screen relies on, and goes to the title.
class InitialScene : public BaseScene {
public:
  InitialScene() : BaseScene(TYPE_COVER_ALL) {}

  /// Until then the title cannot stand, and a recovery has to boot again.
  static bool hasBooted();

protected:
  void setupProgress(const ProgressCallback& onProgress) override;

private:
  void onQueueProgress();
  void setup();
  void onStorageReady();
  void toTitle();
  void onStorageFailure();
  void showUnreadableStore();

  bool setupScheduled_ = false;
};

}  // namespace vyx
