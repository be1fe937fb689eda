/*
 * Ties a scene to the engine's transition events and lets its permanence choose the setup and
 * whether leaving the stack disposes it.
 */
#include "engine/BaseScene.h"

#include "base/Logger.h"
#include "engine/SceneEvents.h"

namespace vyx {

BaseScene::BaseScene(Type type) : type(type) {
  // The names cross: when the effect has opened, the screen is closed to view.
  addEventListener(SceneEvents::FINISHED_TRANSITION_EFFECT_OPEN, bind(&BaseScene::transitionCloseFinished));
  addEventListener(SceneEvents::ADDED_SCENE_TO_CONTAINER, bind(&BaseScene::addedToContainer));
  addEventListener(SceneEvents::FINISHED_TRANSITION_EFFECT_CLOSE, bind(&BaseScene::transitionOpenFinished));
}

void BaseScene::processSetupProgress(const ProgressCallback& onProgress) {
  if (scenePermanent) return setupProgressForPermanent(onProgress);
  setupProgress(onProgress);
}

void BaseScene::removedFromStack() {
  if (scenePermanent) return;
  // A failing disposal is logged and does not reach the caller.
  try {
    dispose();
  } catch (const std::exception& error) {
    Logger::error("{}", error);
  }
}

void BaseScene::onDispose() {
  juggler->dispose();
  Sprite::onDispose();
}

}  // namespace vyx
