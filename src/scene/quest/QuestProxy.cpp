/*
 * Answers by running the callback before returning; an empty callback is skipped, and false is
 * returned all the same.
 */
#include "scene/quest/QuestProxy.h"

namespace vyx {

bool QuestProxy::delegate(std::int32_t /*type*/, Action callback, double /*delay*/) {
  if (callback) callback();
  return false;
}

void QuestProxy::delegateAll(Action callback) {
  if (callback) callback();
}

void QuestProxy::onDispose() {
  control = nullptr;
  Object::onDispose();
}

}  // namespace vyx
