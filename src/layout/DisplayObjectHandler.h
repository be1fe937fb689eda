#pragma once

#include "platform/display/DisplayObject.h"

namespace vyx {

/// The builder's element hook.
class DisplayObjectHandler {
public:
  /// Copies the element's tween and effect data to its user object, where the animator and effect players look for
  /// them. It runs when the element has its children and before it is added to its parent.
  static void onCreate(DisplayObject& object, const Json& data) {
    for (const std::string_view key : {"tweenData", "effectData"}) {
      if (const Json* value = data.find(key)) object.setUserObject(object.userObject().with(key, *value));
    }
  }
};

}  // namespace vyx
