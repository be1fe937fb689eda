/*
 * Shows a sub slot's book and weighs it against the deck's current job and the average level of
 * its main books. The marks come from a sprite of their own, so hiding the slot has to hide them
 * as well.
 */
#include "scene/formation/SubBookUI.h"

#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Sprite.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

SubBookUI::SubBookUI(const Ref<Sprite>& display, PressListener::Report callback, const DeckContext& deck,
                     const Ref<Sprite>& marks)
    : InventoryBookUI(display, std::move(callback)), deck_(deck) {
  levelMark_ = DisplayTreeUtil::get(*marks, "0");
  jobMark_ = DisplayTreeUtil::get(*marks, "1");
}

void SubBookUI::setBookInfo(const Ref<BookData>& book) {
  showIcon(book);
  if (book) showFigure();
  updateSkillPowerPercent();
}

void SubBookUI::setVisible(bool visible) {
  InventoryBookUI::setVisible(visible);
  if (visible) return;
  levelMark_->setVisible(false);
  jobMark_->setVisible(false);
}

// Without a book both marks go. At a deck level of 40, a book of level 39 and another job gets
// both marks at "pos1"; at level 40 it gets the job mark alone, at "pos0".
void SubBookUI::updateSkillPowerPercent() {
  const bool mismatch = book_ && !VyxUtil::checkSameJob(*book_, deck_.getCurrentDeckJob());
  const bool shortage = book_ && book_->level < deck_.getAverageMainDeckLevel();
  jobMark_->setVisible(mismatch);
  levelMark_->setVisible(shortage);
  const char* place = mismatch && shortage ? "pos1" : "pos0";
  if (mismatch) TweenAnimator::startItself(jobMark_, place, true);
  if (shortage) TweenAnimator::startItself(levelMark_, place, true);
}

}  // namespace vyx
