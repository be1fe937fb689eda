/*
 * Shows what an unlock would cost and passes the user's choice to the caller exactly once. show
 * pushes the scene, the setup binds the layout while it is hidden, and a delayed call reveals it.
 * Both buttons lead to closeWith, which answers after the hide tween and then pops the scene.
 * callback_ is emptied when used, which is how onDispose knows whether an answer is still owed.
 */
#include "ui/book/UnlockConfirmDialog.h"

#include "base/StringUtil.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "sorv/text/ColorTextField.h"
#include "ui/book/UnlockItemUI.h"

namespace vyx {
namespace {

constexpr double SHOW_DELAY = 0.2;

}  // namespace

Ref<UnlockConfirmDialog> UnlockConfirmDialog::show(const Ref<UnlockParam>& unlock, const Ref<BookData>& book,
                                                   Answer callback) {
  auto dialog = make<UnlockConfirmDialog>(unlock, book, std::move(callback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

UnlockConfirmDialog::UnlockConfirmDialog(Ref<UnlockParam> unlock, Ref<BookData> book, Answer callback)
    : BaseScene(TYPE_CAPTURED_COVER),
      unlock_(std::move(unlock)),
      book_(std::move(book)),
      callback_(std::move(callback)) {}

void UnlockConfirmDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "UnlockConfirmDialogLayout",
                             bind([this](const Ref<BuiltLayout>& layout) { bindLayout(*layout); }));
  queue->startTask(onProgress);
}

void UnlockConfirmDialog::bindLayout(const BuiltLayout& layout) {
  root_ = layout.root();
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  const auto fill = [&layout](const char* side, std::int64_t points, std::int64_t gold) {
    const auto group = layout.get(side);
    DisplayTreeUtil::get<ColorTextField>(*group, "ulp")->setText(std::to_string(points));
    DisplayTreeUtil::get<ColorTextField>(*group, "money")->setText(StringUtil::getNumStringCommas(gold));
  };
  fill("before", book_->unlockPoint, money);
  // Widened to 64 bits before subtracting, so the difference cannot overflow. Money of 5000 and a
  // price of 1200 give 3,800.
  fill("after", std::int64_t{book_->unlockPoint} - unlock_->unlockPoint, std::int64_t{money} - unlock_->price);
  item_ = make<UnlockItemUI>(layout.get<Sprite>("UnlockListItem"));
  item_->updateForConfirmUI(*unlock_);
  layout.get("btn_unlock")->addEventListener(Event::TRIGGERED, bind([this] { closeWith(true); }));
  layout.get("btn_close")->addEventListener(Event::TRIGGERED, bind([this] { closeWith(false); }));
  root_->setVisible(false);
  addChild(root_);
}

void UnlockConfirmDialog::addedToContainer() {
  // bindLayout left the root hidden, so nothing is seen until the delay is over.
  juggler->delayCall(bind([this] {
                       root_->setVisible(true);
                       TweenAnimator::startItself(root_, "show");
                     }),
                     SHOW_DELAY);
}

void UnlockConfirmDialog::closeWith(bool result) {
  // The first press decides; another one during the hide tween is ignored.
  if (closing_) return;
  closing_ = true;
  Engine::lockTouchInput(this);
  const auto done = [this, result] {
    DisplayTreeUtil::get(*root_, "dialogSprite")->setScale(1);
    // Taken out before the call, so that disposing the scene afterwards does not answer a second
    // time.
    const Answer callback = std::exchange(callback_, nullptr);
    callback(result);
    // The caller has handled the answer by now, while this scene was still in place.
    Engine::popScene(this);
    Engine::unlockTouchInput(this);
  };
  if (!TweenAnimator::startItself(root_, "hide", false, bind(done))) done();
}

/// A confirmation taken away unanswered counts as a refusal, so that the list does not wait for it.
void UnlockConfirmDialog::onDispose() {
  if (const Answer callback = std::exchange(callback_, nullptr)) callback(false);
  // Null when the scene is disposed before its layout was bound.
  if (item_) item_->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
