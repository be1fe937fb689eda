/*
 * Moves books between deck slots through drag callbacks, while the scene holds the key being
 * dragged and the key it displaces. The target's onDrop notes its old book and takes the dragged
 * one; the source's onDragEnd counts on that having happened and takes the old book, which makes a
 * swap. While a drag hovers, main slots preview the result through tempBookData_ and report it
 * with callback_.
 */
#include "scene/formation/DeckBook.h"

#include "platform/display/Image.h"
#include "scene/formation/FormationScene.h"
#include "scene/formation/MainBookUI.h"
#include "scene/formation/SubBookUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"

namespace vyx {

DeckBook::DeckBook(const Ref<DragSourceComponent>& dragSource, FormationScene& scene, bool isMain, std::int32_t key)
    : dragSource_(dragSource), scene_(scene), isMain_(isMain) {
  dragListener_ = make<BookDragSourceListener>(bind(&DeckBook::onDragStart), bind(&DeckBook::onDragEnd));
  dropListener_ = make<DeckDropTargetListener>();
  dropListener_->setCallback(bind(&DeckBook::onDrop), bind(&DeckBook::onEnter), bind(&DeckBook::onExit));
  dragSource_->setDragSourceListener(dragListener_.get());
  dragSource_->setDropTargetListener(dropListener_.get());
  dragSource_->setAcceptDrop(true);

  const auto icon = DisplayTreeUtil::get<Sprite>(*dragSource_, "icon");
  if (isMain_) {
    view_ = make<MainBookUI>(icon, bind(&DeckBook::onPress), DisplayTreeUtil::get<Image>(*dragSource_, "classIcon"));
  } else {
    view_ =
        make<SubBookUI>(icon, bind(&DeckBook::onPress), scene_, DisplayTreeUtil::get<Sprite>(*dragSource_, "mismatch"));
  }
  view_->setVisible(false);
  if (!isMain_) setBookInfo(key);
}

// A key for which the scene returns no book counts as empty: bookKey_ becomes -1, the view hides
// and nothing can be dragged from here.
void DeckBook::setBookInfo(std::int32_t key) {
  bookData_ = key > 0 ? scene_.getMyBookData(key) : nullptr;
  bookKey_ = bookData_ ? key : -1;
  view_->setBookInfo(bookData_);
  view_->setVisible(static_cast<bool>(bookData_));
  bookData_ ? dragListener_->setEnabled() : dragListener_->setDisabled();
}

void DeckBook::setTempBookData(std::int32_t key) {
  tempBookKey_ = key;
  tempBookData_ = key < 0 ? nullptr : scene_.getMyBookData(key);
  callback_();
}

void DeckBook::disableDropped() {
  dropListener_->setDisabled();
  if (MainBookUI* view = mainView()) view->showFilter();
}

void DeckBook::enableDropped() {
  if (dropListener_->isEnabled()) return;
  dropListener_->setEnabled();
  if (MainBookUI* view = mainView()) view->hideFilter();
}

void DeckBook::onDragStart() {
  view_->startDrag();
  // Slots under the drag learn which book is coming from this key, in onEnter and onDrop.
  scene_.setCurrentBookKey(bookKey_);
  scene_.getBookStatusCallout().show(bookData_, dragSource_->getAvatar());
}

void DeckBook::onEnter() {
  const std::int32_t current = scene_.getCurrentBookKey();
  if (isMain_) {
    // Moving a main book among the main slots leaves their totals unchanged, so there is nothing
    // to preview.
    if (scene_.isMainBookKey(current)) return;
    tempBookData_ = scene_.getMyBookData(current);
    callback_();
  } else if (scene_.isMainBookKey(current)) {
    // The dragged main book would change places with this one.
    const bool fits = bookKey_ > 0 && scene_.isMatchDeckJob(bookKey_);
    // If this slot holds book 7 and it does not fit the deck's job, the main slot previews as
    // empty, matching what onDragEnd does on a real drop.
    scene_.setTempBookKeyCurrentBook(fits ? bookKey_ : PREVIEW_EMPTY);
  }
}

void DeckBook::onExit() {
  if (isMain_) {
    tempBookData_ = nullptr;
    callback_();
  } else if (scene_.isMainBookKey(scene_.getCurrentBookKey())) {
    scene_.setTempBookKeyCurrentBook(PREVIEW_NONE);
  }
}

void DeckBook::onDrop() {
  // Has to precede setBookInfo, which overwrites bookKey_ with the dragged key.
  if (bookKey_ > 0) scene_.setOldBook(bookKey_);
  const std::int32_t dragged = scene_.getCurrentBookKey();
  // The dragged book's slot clears its preview before this one shows the book.
  scene_.setTempBookKeyCurrentBook(PREVIEW_NONE);
  setBookInfo(dragged);
  tempBookData_ = nullptr;
  scene_.processTutorial(FormationScene::TUTORIAL_DROPPED);
  callback_();
}

void DeckBook::onDragEnd(bool dropped) {
  if (dropped) {
    std::int32_t displaced = scene_.getOldBookKey();
    // Only a main slot tests the job. A displaced book that fails goes to restoreMyBook, and this
    // slot ends up empty.
    if (displaced > 0 && isMain_ && !scene_.isMatchDeckJob(displaced)) {
      scene_.restoreMyBook(displaced);
      displaced = -1;
    }
    setBookInfo(displaced);
    // onDrop stores a key only when its slot was filled, so a leftover key would reappear after a
    // later drop on an empty slot.
    scene_.removeOldBookKey();
    scene_.processTutorial(FormationScene::TUTORIAL_MOVED);
    callback_();
  }
  // Needed after a cancelled drag too, because onDragStart changed the view.
  view_->finishDrag();
  scene_.removeCurrentBookKey();
  SoundManager::playEffect(SoundEffectConstants::DECK_SET);
}

void DeckBook::onPress(int report) {
  switch (report) {
    case PressListener::BEGAN: return scene_.startBookLongPress(*dragSource_);
    case PressListener::LONG_PRESS:
      if (bookKey_ > 0) scene_.showBookDetail(bookKey_, isMain_ ? 0 : 1, dragSource_);
      return;
    default: return scene_.finishBookLongPress(true);
  }
}

MainBookUI* DeckBook::mainView() const {
  // The constructor picks the view's class by isMain_, which makes the static cast valid.
  return isMain_ ? static_cast<MainBookUI*>(view_.get()) : nullptr;
}

void DeckBook::onDispose() {
  // Detach first, so that no drag event reaches a listener already disposed.
  dragSource_->setDragSourceListener(nullptr);
  dragSource_->setDropTargetListener(nullptr);
  view_->dispose();
  dragListener_->dispose();
  dropListener_->dispose();
  callback_ = nullptr;
  Object::onDispose();
}

}  // namespace vyx
