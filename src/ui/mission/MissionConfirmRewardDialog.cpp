/*
 * Shows a mission's rewards in a scene that the next touch closes. The layout and its slots are
 * built during setup, addedToContainer() fills and reveals them, and a touch plays the hide
 * animation before the scene is popped.
 */
#include "ui/mission/MissionConfirmRewardDialog.h"

#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/Touch.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/MissionRewardItemUI.h"

namespace vyx {

void MissionConfirmRewardDialog::show(const RecordList<ItemParam>& rewards) {
  Engine::pushScene(make<MissionConfirmRewardDialog>(rewards), TransitionEffect::TYPE_NONE, false);
}

MissionConfirmRewardDialog::MissionConfirmRewardDialog(RecordList<ItemParam> rewards)
    : BaseScene(TYPE_CAPTURED_COVER), rewards_(std::move(rewards)) {}

void MissionConfirmRewardDialog::setupProgress(const ProgressCallback& onProgress) {
  // Queued before startTask(), so the queue has the layout to wait for.
  Engine::setupLayoutForTask(
      queue, "_MissionRewardConfirmDialog", bind([this](const Ref<BuiltLayout>& layout) {
        displaySprite = layout->root();
        displaySprite->setVisible(false);
        const auto dialog = layout->get<Sprite>("dialogSprite");
        // The slot sprites are named by index, "0" to "2".
        for (int i = 0; i < SLOTS; ++i)
          slots_[i] = make<MissionRewardItemUI>(DisplayTreeUtil::get<Sprite>(*dialog, std::to_string(i)));
        addChild(displaySprite);
      }));
  queue->startTask(onProgress);
}

void MissionConfirmRewardDialog::addedToContainer() {
  const int count = rewards_.size();
  // Needs the slots from setup. With two rewards the third slot gets null, and each is told the
  // last index, 1.
  for (int i = 0; i < SLOTS; ++i) slots_[i]->setReward(rewards_.getOr(i).get(), count - 1);
  displaySprite->setVisible(true);
  // Listening starts after the animation, so the tap that opened the dialog can't close it.
  TweenAnimator::startItself(displaySprite, "show", false, bind([this] {
                               Engine::addTouchStageCallback(bind(&MissionConfirmRewardDialog::onTouch));
                             }));
}

void MissionConfirmRewardDialog::onTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::Began || closing_) return;
  // Blocks a second pop while the hide animation runs.
  closing_ = true;
  Engine::removeTouchStageCallback(bind(&MissionConfirmRewardDialog::onTouch));
  SoundManager::playEffect(SoundEffectConstants::BUTTON_CLOSE);
  TweenAnimator::startItself(displaySprite, "hide", false, bind([this] { Engine::popScene(this); }));
}

void MissionConfirmRewardDialog::onDispose() {
  Engine::removeTouchStageCallback(bind(&MissionConfirmRewardDialog::onTouch));
  // Slots are null if the scene goes before its layout is built.
  for (const auto& slot : slots_)
    if (slot) slot->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
