#pragma once

#include "engine/Diagnostics.h"
#include "engine/FocusReturn.h"
#include "engine/InputLocks.h"
#include "engine/SceneStack.h"
#include "engine/ScreenCover.h"
#include "engine/ScreenFit.h"
#include "engine/ServerReports.h"
#include "engine/StageInput.h"
#include "layout/LayoutLoader.h"

namespace vyx {

/// The one name under which screens reach the engine. Each subject is a base class with a file of its own.
class Engine : public FocusReturn,
               public SceneStack,
               public ScreenCover,
               public ScreenFit,
               public InputLocks,
               public StageInput,
               public LayoutLoader,
               public ServerReports,
               public Diagnostics {
public:
  /// Starts the display on the open window, loads the package's assets and shows the boot scene. Throws when the
  /// package lacks what the engine itself needs.
  static void init(const SceneFactory& boot, const SceneFactory& recovery, int width, int height, int margin,
                   const std::string& assetsDir = "assets");

  /// The pop-up layer lies on the stage, above the canvas and outside its offset and mask.
  static void addPopUp(const Ref<DisplayObject>& popup, bool isModal = true);
  /// Without a pop-up, the topmost. With `all`, every one that is a scene; permanent ones are then not disposed.
  static void removePopUp(const Ref<DisplayObject>& popup = nullptr, bool dispose = true, bool all = false);

private:
  static void startServices();
  static void listenToHost();
};

}  // namespace vyx
