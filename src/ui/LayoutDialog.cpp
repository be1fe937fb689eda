/*
 * Builds a dialog's named layout as a task of the scene's queue, hands it to the subclass, and
 * shows it once the scene is on stage.
 */
#include "ui/LayoutDialog.h"

#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"

namespace vyx {

LayoutDialog::LayoutDialog(std::string layoutName, Type type) : BaseScene(type), layoutName_(std::move(layoutName)) {}

void LayoutDialog::setupProgress(const ProgressCallback& onProgress) {
  // `displaySprite` is set before `bindLayout`, so the subclass can already use it there.
  Engine::setupLayoutForTask(queue, layoutName_, bind([this](const Ref<BuiltLayout>& layout) {
                               displaySprite = layout->root();
                               bindLayout(*layout);
                             }));
  queue->startTask(onProgress);
}

void LayoutDialog::addedToContainer() {
  addChild(displaySprite);
  TweenAnimator::startItself(displaySprite, "show");
}

void LayoutDialog::close() {
  Engine::popScene(this);
}

}  // namespace vyx
