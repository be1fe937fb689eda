/*
 * Hands the toolkit's requests on to the static functions of ScreenFit, TweenAnimator and
 * SoundManager, and keeps no state of its own.
 */
#include "engine/ToolkitServices.h"

#include "engine/ScreenFit.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Sprite.h"
#include "sound/SoundManager.h"

namespace vyx {

Rect ToolkitServices::getSceneBounds() const {
  return ScreenFit::getSceneBounds();
}

// Wraps the address of ScreenFit's own container, so callers work on the live object.
Ref<DisplayObject> ToolkitServices::getSceneContainer() const {
  return &ScreenFit::getSceneContainer();
}

bool ToolkitServices::startItselfWithoutFinish(DisplayObject& object, std::string_view name) {
  return TweenAnimator::startItselfWithoutFinish(&object, name);
}

void ToolkitServices::finishTween(DisplayObject& object) {
  TweenAnimator::finishTween(&object);
}

void ToolkitServices::playEffect(const std::string& name) {
  SoundManager::playEffect(name);
}

}  // namespace vyx
