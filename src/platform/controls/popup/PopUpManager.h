#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace vyx {

/// The layer above everything else. A pop-up stops being one when it leaves its parent, by whatever means.
class PopUpManager {
public:
  /// The stage at first. The pop-ups that are shown move to a new one.
  static DisplayObjectContainer& root();
  static void setRoot(const Ref<DisplayObjectContainer>& root);

  /// Puts it on top, also when it is shown already. Beneath a modal one lies an unseen overlay that takes every touch.
  static void addPopUp(const Ref<DisplayObject>& popUp, bool isModal = true, bool isCentered = false);
  /// Does nothing for what is not a pop-up.
  static void removePopUp(const Ref<DisplayObject>& popUp, bool dispose = false);

  static bool isPopUp(const Ref<DisplayObject>& object);
  /// Whether it is a pop-up with no modal one above it.
  static bool isTopLevelPopUp(const Ref<DisplayObject>& object);
  /// From the bottom up.
  static std::vector<Ref<DisplayObject>> popUps();
  /// Brings the middle of its bounds to the middle of the stage.
  static void centerPopUp(DisplayObject& popUp);
};

}  // namespace vyx
