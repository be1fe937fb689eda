/*
 * Draws a book as an icon with a single figure, which the last sort key selects, and dims it while
 * it is used or dragged. Both ways of setting a book go through showIcon, which stores it, and
 * then showFigure, which reads the stored book and key, so that order matters. The key outlives a
 * change of book, which lets a turned page keep the figure of the last sort.
 */
#include "scene/formation/InventoryBookUI.h"

#include "data/master/GameSetting.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/book/BookSortUtil.h"

namespace vyx {
namespace {

constexpr std::uint32_t USED_TINT = 0x808080;
constexpr std::uint32_t NO_TINT = 0xFFFFFF;

}  // namespace

InventoryBookUI::InventoryBookUI(const Ref<Sprite>& display, PressListener::Report callback)
    : BookUIBase(display, std::move(callback)) {
  icon_ = DisplayTreeUtil::get<Image>(*display, "book");
  levelNum_ = DisplayTreeUtil::get<ColorTextField>(*display, "level_num");
  statusNum_ = DisplayTreeUtil::get<ColorTextField>(*display, "status_num");
  name_ = DisplayTreeUtil::get<ColorTextField>(*display, "name");
  statusImage_ = DisplayTreeUtil::get<Image>(*display, "status_image");
  used_ = DisplayTreeUtil::get(*display, "set");
  // This class keeps no field for "new" and "key" and does not show them again; the others come
  // back through setUsed and showFigure.
  for (const auto& hidden : {used_, DisplayTreeUtil::get(*display, "new"), DisplayTreeUtil::get(*display, "key"),
                             Ref<DisplayObject>(name_), Ref<DisplayObject>(statusNum_)}) {
    hidden->setVisible(false);
  }
}

void InventoryBookUI::setBookInfo(const Ref<BookData>& book) {
  showIcon(book);
  showFigure();
}

void InventoryBookUI::setBookInfoBySort(const Ref<BookData>& book, std::int32_t sortType) {
  sortType_ = sortType;
  showIcon(book);
  showFigure();
  const std::string mark = BookSortUtil::statusMark(sortType);
  // The figure is shown at once and again when the mark's texture arrives, because the mark may
  // then change its size and has to be placed anew.
  TextureCollector::loadTexture("common0@" + mark, bind([this](const Ref<Texture>& texture) {
                                  statusImage_->setTexture(texture);
                                  statusImage_->readjustSize();
                                  showFigure();
                                }));
}

void InventoryBookUI::init() {
  setAlpha(1);
  used_->setVisible(false);
  icon_->setColor(NO_TINT);
}

void InventoryBookUI::setUsed(bool used) {
  used_->setVisible(used);
  icon_->setColor(used ? USED_TINT : NO_TINT);
}

// Only dims the icon; the used mark stays as it was until setUsed sets both at the end of the
// drag.
void InventoryBookUI::startDrag() {
  icon_->setColor(USED_TINT);
}

void InventoryBookUI::showIcon(const Ref<BookData>& book) {
  book_ = book;
  if (!book) return;
  if (const Ref<BookDef> def = GameSetting::getBook(book->bookId)) {
    BookImageCreator::createIconFromAtlas(def,
                                          bind([this](const Ref<Texture>& texture) { icon_->setTexture(texture); }));
  }
  levelNum_->setText(std::to_string(book->level));
}

void InventoryBookUI::showFigure() {
  if (!book_) return;
  const bool showsLevel = BookSortUtil::showsLevel(sortType_);
  const bool showsName = sortType_ == BookSortUtil::SORTTYPE_NAME;
  levelNum_->setVisible(showsLevel);
  name_->setVisible(showsName);
  // The status number is left for keys that ask for neither level nor name. A name goes without
  // the mark and returns early.
  statusNum_->setVisible(!showsLevel && !showsName);
  statusImage_->setVisible(!showsName);
  if (showsName) {
    const Ref<BookDef> def = GameSetting::getBook(book_->bookId);
    name_->setText(BookSortUtil::shortName(def ? def->name : ""));
    return;
  }
  const std::string mark = BookSortUtil::statusMark(sortType_);
  ColorTextField& figure = showsLevel ? *levelNum_ : *statusNum_;
  if (!showsLevel) {
    statusNum_->setText(std::to_string(BookSortUtil::statusValue(*book_, sortType_)));
    TweenAnimator::startItself(statusNum_, mark, true);
  }
  // The text has to be set before this point, as the mark's place depends on the measured width of
  // the figure.
  placeMark(*statusImage_, icon_->width(), figure.textBounds().width);
  TweenAnimator::startItself(statusImage_, mark, true);
}

}  // namespace vyx
