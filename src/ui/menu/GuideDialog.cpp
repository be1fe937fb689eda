/*
 * Shows a guide as a modal dialog whose pages turn at a touch, and runs a callback once it is
 * closed or cannot be shown. Loading goes in two stages, first the pictures and then the layout,
 * because onBuilt fills in the first page at once. After that onTouch drives everything: page_
 * selects the picture and text, and remaining_ counts the turns left before a touch closes the
 * dialog.
 */
#include "ui/menu/GuideDialog.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/input/TouchEvent.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

bool slides(const GuideDef& def) {
  return def.type == GuideDef::LAYOUT_IMAGE_TEXT;
}

std::string pageName(const GuideDef& def, std::int32_t imageId) {
  // Guide 7 with image 2 gives "guide-7_2".
  return "guide-" + std::to_string(def.id) + "_" + std::to_string(imageId);
}

Ref<GuideDialog> push(const Ref<GuideDef>& def, int startPage, const Action& callback, bool notice) {
  // A guide that cannot be shown counts as finished: the callback runs at once and the caller gets
  // null instead of a dialog.
  if (!def || !GuideDialog::hasLayout(*def)) {
    callback();
    return nullptr;
  }
  auto dialog = make<GuideDialog>(def, startPage, callback, notice);
  Engine::pushScene(dialog);
  return dialog;
}

}  // namespace

Ref<GuideDialog> GuideDialog::show(const Ref<GuideDef>& def, int startPage, const Action& callback) {
  return push(def, startPage, callback, false);
}

Ref<GuideDialog> GuideDialog::showNotice(std::int32_t noticeId, int startPage, const Action& callback) {
  return push(GameSetting::getGuide(noticeId), startPage, callback, true);
}

std::string GuideDialog::getGuideLayoutName(const GuideDef& /*def*/) {
  return std::string(LAYOUT_NAME);
}

// Pages of text alone, and others, have no layout: such a guide is passed over rather than left as an empty dim.
bool GuideDialog::hasLayout(const GuideDef& def) {
  return def.type == GuideDef::LAYOUT_IMAGE_TEXT || def.type == GuideDef::LAYOUT_IMAGE_TEXT_LIST ||
         def.type == GuideDef::LAYOUT_IMAGE_TEXT_LIST_CLEARED;
}

GuideDialog::GuideDialog(Ref<GuideDef> def, int startPage, Action callback, bool notice)
    : BaseScene(TYPE_MODAL),
      def_(std::move(def)),
      page_(startPage),
      remaining_(def_->guideCount),
      callback_(std::move(callback)),
      notice_(notice) {}

void GuideDialog::setupProgress(const ProgressCallback& onProgress) {
  const auto loads = make<TaskQueue>();
  for (int i = 0; i < def_->rsrcIds.size(); ++i) {
    loads->addTask(bind([this, loads, i] {
      TextureCollector::loadTextureRsrc(pageName(*def_, def_->rsrcIds[i]),
                                        bind([this, loads, i](const Ref<Texture>& texture) {
                                          // A picture that fails to load still finishes its task,
                                          // so it cannot hold up the dialog; its page simply has
                                          // no entry in pages_.
                                          if (texture) pages_[i] = texture;
                                          loads->taskDone();
                                        }));
    }));
  }
  loads->startTask(bind([this, onProgress](double ratio) {
    // onProgress hears nothing while the pictures load; only the layout's queue reports to it.
    if (ratio >= 1) loadPages(onProgress);
  }));
}

void GuideDialog::loadPages(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, getGuideLayoutName(*def_), bind(&GuideDialog::onBuilt));
  queue->startTask(onProgress);
}

void GuideDialog::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  // Stays hidden until addedToContainer() shows it together with its opening tween.
  displaySprite->setVisible(false);
  background_ = layout->get("bg");
  background_->setTouchable(true);
  background_->addEventListener(TouchEvent::TOUCH, bind(&GuideDialog::onTouch));
  // panel_ stays null for the other types, and onTouch() takes that as a sign to turn pages
  // without sliding.
  if (slides(*def_)) panel_ = layout->get<Sprite>("dialogSprite");
  image_ = layout->get<Image>("image");
  message_ = layout->get<ColorTextField>("message");
  if (notice_ && slides(*def_)) layout->get<ColorTextField>("title")->setText(GameSetting::getUIText("guide.notice"));
  showPage();
  addChild(displaySprite);
}

void GuideDialog::showPage() {
  // A page without a loaded picture or without text keeps what the page before it showed.
  if (const auto page = pages_.find(page_); page != pages_.end() && page_ < def_->rsrcIds.size()) {
    image_->setTexture(page->second);
  }
  if (page_ < def_->text.size()) message_->setText(def_->text[page_]);
}

void GuideDialog::addedToContainer() {
  Engine::addSequentialCallback(bind([this] {
    displaySprite->setVisible(true);
    TweenAnimator::startItself(displaySprite, "show");
  }));
}

void GuideDialog::onTouch(Event& event) {
  // Only the end of a touch counts, so one tap turns one page.
  if (!event.as<TouchEvent>().getTouch(*background_, TouchPhase::Ended)) return;
  if (remaining_ <= 0) return closeDialog();
  // The page slides only while more pictures are loaded than turns remain: with three pictures and
  // remaining_ at 2 it slides, at 3 it changes at once.
  if (static_cast<int>(pages_.size()) <= remaining_ || !panel_) {
    ++page_;
    --remaining_;
    return showPage();
  }
  slide();
}

void GuideDialog::slide() {
  // Input stays locked until the second tween ends. A touch in between would start another slide
  // from a panel that is out of place.
  Engine::lockTouchInput(displaySprite.get());
  SoundManager::playEffect(SoundEffectConstants::BUTTON_OPEN);
  // Out to the left, and in again from the right to where it stood.
  const double delta = -panel_->width() / 2;
  TweenAnimator::startTween(panel_, "FADEOUT_MOVE_X", {{"time", SLIDE_TIME}, {"deltaX", delta}}, bind([this, delta] {
                              // With a width of 400 delta is -200: the panel ends 200 to the left,
                              // jumps 400 to the right, and the second tween brings it back by
                              // 200.
                              panel_->setX(panel_->x() - 2 * delta);
                              // The page changes between the two tweens, while the panel is faded
                              // out, so the swap is not seen.
                              ++page_;
                              --remaining_;
                              showPage();
                              TweenAnimator::startTween(
                                  panel_, "FADEIN_MOVE_X", {{"time", SLIDE_TIME}, {"deltaX", delta}},
                                  bind([this] { Engine::unlockTouchInput(displaySprite.get()); }));
                            }));
}

void GuideDialog::closeDialog() {
  // Further touches during the hide tween must not close the dialog a second time.
  background_->removeEventListeners(TouchEvent::TOUCH);
  SoundManager::playEffect(SoundEffectConstants::BUTTON_CLOSE);
  const Action pop = bind([this] {
    // Copied first, since popping the scene may release this dialog and its members. The callback
    // runs last, so it finds the dialog already off the stack and can push a scene of its own.
    const Action callback = callback_;
    Engine::popScene(this);
    callback();
  });
  // When no tween starts, nothing would call pop later, so it is run directly.
  if (!TweenAnimator::startItself(displaySprite, "hide", false, pop)) pop();
}

}  // namespace vyx
