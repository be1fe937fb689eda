#pragma once

#include <vector>

#include "base/Callback.h"

namespace vyx {

class DisplayObject;
class Touch;

/// Input that belongs to no one element: the back key, every touch on the stage, and a screen's buttons as a whole.
class StageInput {
public:
  using TouchCallback = Callback<void(const Touch&)>;

  /// Without one, the back key does nothing.
  static void setHardwareBackKeyFunction(Action function);
  static void removeHardwareBackKeyFunction() { setHardwareBackKeyFunction({}); }

  /// One that is there already moves to the end. Every switch forgets them all.
  static void addTouchStageCallback(const TouchCallback& function);
  static void removeTouchStageCallback(const TouchCallback& function);
  static void removeTouchStageCallbacks();

  /// Sets every button below `parent` to `enabled` and the listed ones to the opposite. What lies inside a listed
  /// object is left alone, and so are toggles.
  static void setDisabledExceptSpecificButton(DisplayObject& parent, bool enabled,
                                              const std::vector<Ref<DisplayObject>>& buttons = {});

protected:
  static void listenToStage();
};

}  // namespace vyx
