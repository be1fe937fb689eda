/*
 * Fills the scene container from the scene stack, leaving out what lies beneath the last scene
 * that covers everything. Scenes beneath a captured cover are drawn once into a still picture,
 * which then stands in for them. After a rebuild or an added scene, announce tells the container's
 * children and drops the touch locks and loading keys.
 */
#include "engine/SceneDisplay.h"

#include "engine/InputLocks.h"
#include "engine/ScreenFit.h"
#include "platform/display/Image.h"
#include "platform/display/texture/RenderTexture.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

/// 0 when there is no scene of that type.
std::size_t lastIndexOf(const SceneList& stack, BaseScene::Type type) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    if (stack[i]->getType() == type) last = i;
  }
  return last;
}

Ref<Quad> blockerFor(const BaseScene& scene) {
  // Fully transparent, so the picture does not change. It takes the scene's x to lie beneath a
  // scene that is shifted sideways.
  const auto blocker = make<Quad>(ScreenFit::sceneWidth, ScreenFit::sceneHeight, 0);
  blocker->setAlpha(0);
  blocker->setX(scene.x());
  return blocker;
}

Ref<Image> captureSceneContainer() {
  const Rect area = ScreenFit::getVisibleArea();
  Sprite& scenes = ScreenFit::getSceneContainer();
  const auto texture = make<RenderTexture>(area.width, area.height);
  // The translation brings the visible area's corner to the texture's origin: with an area that
  // begins at x -50, what stood at -50 is drawn at 0.
  texture->draw(scenes, scenes.transformationMatrix().then(Matrix::translation(-area.x, -area.y)));
  const auto still = make<Image>(texture);
  still->setPosition(area.x - ScreenFit::sceneX, area.y - ScreenFit::sceneY);
  return still;
}

}  // namespace

void SceneDisplay::rebuild(const SceneList& stack, SceneEvents::Refresh cause) {
  clear();
  std::size_t first = lastIndexOf(stack, BaseScene::TYPE_COVER_ALL);
  // With a full cover at index 1 and a captured cover at 3, scenes 1 and 2 go into the still and
  // the loop starts at 3. A captured cover beneath the full one needs no still.
  if (const std::size_t cover = lastIndexOf(stack, BaseScene::TYPE_CAPTURED_COVER); first < cover) {
    showStill(stack, std::exchange(first, cover), cover);
  }
  // The size is read each time, since a scene may change the stack as it enters the stage.
  for (std::size_t i = first; i < stack.size(); ++i) {
    if (stack[i]->getType() == BaseScene::TYPE_MODAL) ScreenFit::getSceneContainer().addChild(blockerFor(*stack[i]));
    ScreenFit::getSceneContainer().addChild(stack[i]);
  }
  announce(cause);
}

void SceneDisplay::addOnTop(const Ref<BaseScene>& scene) {
  ScreenFit::getSceneContainer().addChild(scene);
  announce({scene.get(), false});
}

void SceneDisplay::freezeBelowTop(const SceneList& stack) {
  // The top scene is neither drawn into the still nor put back, so the container holds the still
  // alone afterwards.
  showStill(stack, lastIndexOf(stack, BaseScene::TYPE_COVER_ALL), stack.size() - 1);
}

void SceneDisplay::clear() {
  clearStill();
  ScreenFit::getSceneContainer().removeChildren();
  ScreenFit::getPopupContainer().removeChildren();
}

void SceneDisplay::clearStill() {
  if (still_) std::exchange(still_, nullptr)->removeFromParent(true);
}

void SceneDisplay::showStill(const SceneList& stack, std::size_t first, std::size_t end) {
  Sprite& container = ScreenFit::getSceneContainer();
  clearStill();
  // The scenes become children just for the capture and are taken off again below.
  for (std::size_t i = first; i < end && i < stack.size(); ++i) container.addChild(stack[i]);
  const Ref<Image> still = captureSceneContainer();
  container.removeChildren();
  container.addChild(still_ = still);
}

void SceneDisplay::announce(SceneEvents::Refresh cause) {
  // Guarded, so that a listener's error does not keep the locks below from being released.
  FrameLoop::guard(
      [cause] { ScreenFit::getSceneContainer().broadcastEventWith(SceneEvents::REFRESHED_SCENE_CONTAINER, cause); });
  InputLocks::unlockTouchInputForce();
  InputLocks::hideLoadingForce();
}

}  // namespace vyx
