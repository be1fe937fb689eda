/*
 * Disposes the widget's sprite and clears its pointers before the base's disposal.
 */
#include "scene/quest/QuestUIBase.h"

namespace vyx {

void QuestUIBase::onDispose() {
  if (displaySprite) displaySprite->dispose();
  displaySprite = nullptr;
  control = nullptr;
  baseControl = nullptr;
  UIBase::onDispose();
}

}  // namespace vyx
