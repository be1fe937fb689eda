/*
 * Ties one entry of the inventory page to its book: view_ draws it, dragListener_ lets it be
 * dragged, and the scene keeps whether the book is free. A drag starts by naming the book to the
 * scene and ends by either locking the entry or putting its look back. Presses go to the scene
 * too, which runs the gauge and opens the book's details.
 */
#include "scene/formation/InventoryBook.h"

#include "scene/formation/FormationScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"

namespace vyx {

InventoryBook::InventoryBook(const Ref<DragSourceComponent>& dragSource, FormationScene& scene, Action callback)
    : dragSource_(dragSource), scene_(scene), callback_(std::move(callback)) {
  dragListener_ = make<BookDragSourceListener>(bind(&InventoryBook::onDragStart), bind(&InventoryBook::onDragEnd));
  dragSource_->setDragSourceListener(dragListener_.get());
  dragSource_->setAcceptDrop(false);
  view_ = make<InventoryBookUI>(DisplayTreeUtil::get<Sprite>(*dragSource_, "icon"), bind(&InventoryBook::onPress));
  view_->setVisible(false);
}

void InventoryBook::setBookData(const Ref<BookData>& book, std::int32_t sortType) {
  bookData_ = book;
  if (!book) {
    bookKey_ = -1;
    view_->setVisible(false);
    dragListener_->setDisabled();
    return;
  }
  bookKey_ = book->uniqueKey;
  sortType >= 0 ? view_->setBookInfoBySort(book, sortType) : view_->setBookInfo(book);
  view_->setVisible(true);
  // A book that its definition keeps out of decks shows as used, so that no save is ever refused for it.
  const bool editable = scene_.isEditableMyBook(bookKey_) && scene_.isOrganizable(bookKey_);
  view_->setUsed(!editable);
  editable ? dragListener_->setEnabled() : dragListener_->setDisabled();
  // Takes the key away from a drag that is still running; onDragEnd then finds -1 and counts the
  // drag as not dropped.
  if (scene_.getCurrentBookKey() > 0) scene_.removeCurrentBookKey();
}

void InventoryBook::restore() {
  view_->init();
  if (scene_.isOrganizable(bookKey_)) dragListener_->setEnabled();
  scene_.setEditableMyBook(bookKey_);
}

void InventoryBook::onDragStart() {
  view_->startDrag();
  scene_.setCurrentBookKey(bookKey_);
  scene_.getBookStatusCallout().show(bookData_, dragSource_->getAvatar());
}

void InventoryBook::onDragEnd(bool dropped) {
  // The page was filled anew during the drag.
  if (scene_.getCurrentBookKey() == -1) dropped = false;
  if (dropped) {
    view_->setUsed(true);
    dragListener_->setDisabled();
    scene_.setUnEditableMyBook(bookKey_);
    // A key of 0 or more means that the drop pushed a book out. The callback frees it and clears
    // the key, so the next drop does not free it again.
    if (scene_.getOldBookKey() >= 0) callback_();
  } else {
    // The entry may show another book by now.
    view_->setUsed(bookKey_ > 0 && !(scene_.isEditableMyBook(bookKey_) && scene_.isOrganizable(bookKey_)));
  }
  view_->finishDrag();
  // Cleared last, since the test at the top needs the key. Outside the tutorial step this also
  // reopens the main slots.
  scene_.removeCurrentBookKey();
  SoundManager::playEffect(SoundEffectConstants::DECK_SET);
}

void InventoryBook::onPress(int report) {
  switch (report) {
    case PressListener::BEGAN: return scene_.startBookLongPress(*dragSource_);
    case PressListener::LONG_PRESS:
      if (bookKey_ > 0) scene_.showBookDetail(bookKey_, 2, dragSource_);
      return;
    default: return scene_.finishBookLongPress(true);
  }
}

void InventoryBook::onDispose() {
  // The source was given a bare pointer to the listener, so the link is cut before the listener is
  // disposed.
  dragSource_->setDragSourceListener(nullptr);
  view_->dispose();
  dragListener_->dispose();
  callback_ = nullptr;
  Object::onDispose();
}

}  // namespace vyx
