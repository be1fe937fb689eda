/*
 * Draws one book tile of the archive, live or as a picture from a shared sheet. `commitData` fills
 * the tile from its entry and marks the slot stale through `changed`, as do textures that arrive
 * later. On each `render`, `showsPicture` compares the button's present `Look` with the pictured
 * one and decides whether the slot can stand in for the tile. Without a slot, the tile is drawn
 * live.
 */
#include "scene/archive/ArchiveItem.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/BookImageCreator.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/render/Painter.h"
#include "sorv/display/ImageButton.h"
#include "sorv/display/TileSheet.h"
#include "sorv/text/ColorTextField.h"
#include "ui/book/BookSortUtil.h"

namespace vyx {
namespace {

constexpr double MARK_GAP = 40;

}  // namespace

// A book without a material set gives false, and null materials are skipped. With 4 held of an
// amount of 5, the result is false.
bool ArchiveItemRenderer::exchangeableMaterial(const BookData& book) {
  if (!book.currentUnlockMaterial) return false;
  for (const auto& material : book.currentUnlockMaterial->materials) {
    if (material && UserDataWrapper::wrapper().getMaterial(material->materialId) < material->amount) return false;
  }
  return true;
}

void ArchiveItemRenderer::initialize() {
  ItemRenderer::initialize();
  tile_ = extractor_->duplicateAll<Sprite>();
  book_ = DisplayTreeUtil::get<ImageButton>(*tile_, "book");
  lock_ = DisplayTreeUtil::get(*tile_, "lock");
  infoIcon_ = DisplayTreeUtil::get(*tile_, "info_icon");
  statusImage_ = DisplayTreeUtil::get<Image>(*tile_, "status_image");
  levelNum_ = DisplayTreeUtil::get<ColorTextField>(*tile_, "level_num");
  statusNum_ = DisplayTreeUtil::get<ColorTextField>(*tile_, "status_num");
  name_ = DisplayTreeUtil::get<ColorTextField>(*tile_, "name");
  infoIcon_->setVisible(false);
  addChild(tile_);
  // Taken before any press, as the reference that `showsPicture` and `fitsSlot` compare with.
  resting_ = look();
  if (sheet_) slot_ = sheet_->acquire();
  // Without a sheet or a free slot, `slot_` stays empty and `showsPicture` refuses at once.
  if (!slot_) return;
  picture_ = make<Image>(sheet_->picture(*slot_));
  const double margin = sheet_->margin();
  // In the tile's coordinates: a picture 118 wide with a margin of 9 covers x from -9 to 109.
  slotArea_ = Rect(-margin, -margin, picture_->width(), picture_->height());
}

void ArchiveItemRenderer::commitData() {
  changed();
  // Reset here alone, so once a tween has started, the tile is drawn live until its next commit.
  tweened_ = false;
  const ArchiveEntry* entry = data().get<ArchiveEntry>();
  tile_->setVisible(entry && entry->book);
  if (!entry || !entry->book) return;
  const BookData& book = *entry->book;
  if (const Ref<BookDef> def = GameSetting::getBook(book.bookId)) {
    // The icon may arrive after this commit, so its callback asks for the slot to be drawn again.
    BookImageCreator::createIconFromAtlas(def, bind([this](const Ref<Texture>& texture) {
                                            book_->setTopImage(texture);
                                            changed();
                                          }));
  }
  lock_->setVisible(book.favorite != BookData::FAVORITE_OFF);
  updateDisplaySortParam(book, entry->sortKey);
  // An empty material set passes `exchangeableMaterial`, so the reward points are needed as well
  // to show the icon.
  const bool rewards = book.currentUnlockMaterial && book.currentUnlockMaterial->rewardUnlockPoint > 0;
  infoIcon_->setVisible(rewards && exchangeableMaterial(book));
}

void ArchiveItemRenderer::updateDisplaySortParam(const BookData& book, std::int32_t key) {
  // Keys below 0 or from `SORTTYPE_UNIQUEKEY` upwards have no figure of their own here and fall
  // back to the level.
  const bool showsLevel = BookSortUtil::showsLevel(key) || key < 0 || key >= BookSortUtil::SORTTYPE_UNIQUEKEY;
  const bool showsName = key == BookSortUtil::SORTTYPE_NAME;
  levelNum_->setVisible(showsLevel);
  statusImage_->setVisible(!showsName);
  name_->setVisible(showsName);
  statusNum_->setVisible(!showsLevel && !showsName);
  if (showsName) {
    const Ref<BookDef> def = GameSetting::getBook(book.bookId);
    // Returns without touching `mark_`: the status image is only hidden and keeps its texture for
    // the next key that shows it.
    name_->setText(BookSortUtil::shortName(def ? ColorTextField::getPlainText(def->name) : ""));
    return;
  }
  if (showsLevel) {
    levelNum_->setText(std::to_string(book.level));
    return updateStatusImage("lv", *levelNum_);
  }
  const std::string mark = BookSortUtil::statusMark(key);
  statusNum_->setText(std::to_string(BookSortUtil::statusValue(book, key)));
  // The call stands left of `||` so that it runs even when `tweened_` is already true.
  tweened_ = TweenAnimator::startItself(statusNum_, mark, true) || tweened_;
  updateStatusImage(mark, *statusNum_);
}

void ArchiveItemRenderer::updateStatusImage(const std::string& mark, const ColorTextField& figure) {
  // Placed before the mark is compared, since a new figure changes the text's width even under the
  // same mark. With a tile 140 wide and a text of 30, x is 140 - 30 - 40 = 70. The caller must
  // have set the text first.
  statusImage_->setX(tile_->width() - figure.textBounds().width - MARK_GAP);
  if (mark == mark_) return;
  // Stored before the texture arrives, so commits in the meantime do not load the same mark again.
  mark_ = mark;
  TextureCollector::loadTexture("common0@" + mark, bind([this, mark](const Ref<Texture>& texture) {
                                  statusImage_->setTexture(texture);
                                  tweened_ = TweenAnimator::startItself(statusImage_, mark, true) || tweened_;
                                  changed();
                                }));
}

void ArchiveItemRenderer::changed() {
  if (slot_) sheet_->ask(*slot_, tile_);
  // Remembers that the sheet will draw this slot outside `showsPicture`, which must then update
  // `pictured_`.
  asked_ = slot_.has_value();
  setRequiresRedraw();
}

ArchiveItemRenderer::Look ArchiveItemRenderer::look() const {
  // The button's first child is taken as its face, so the button must have one.
  const DisplayObject& face = *book_->getChildAt(0);
  return {book_->state(), book_->transformationMatrix(), face.transformationMatrix(), book_->alpha() * face.alpha()};
}

bool ArchiveItemRenderer::showsPicture() {
  if (!slot_ || tweened_ || !tile_->visible()) return false;
  // Compared by placement, which is kept, rather than by bounds, which every frame would measure again for each tile.
  const Look now = look();
  // Settled means at rest or unchanged since the last check. A press that moves from look A to B
  // is drawn live in the first frame; if B still holds in the next, it may go into the slot.
  const bool settled = now == resting_ || lastLook_ == now;
  lastLook_ = now;
  // The scene draws asked slots just before the grid renders, so a drawn slot shows the present
  // look. `asked_` is cleared only once the slot is drawn.
  if (sheet_->isDrawn(*slot_) && std::exchange(asked_, false)) pictured_ = now;
  if (sheet_->isDrawn(*slot_) && pictured_ == now) return true;
  // A face that grows or settles after a press moves each frame: drawn as it is until it stands still.
  if (!settled || !fitsSlot(now)) return false;
  sheet_->draw(*slot_, *tile_);
  pictured_ = now;
  asked_ = false;
  return true;
}

bool ArchiveItemRenderer::fitsSlot(const Look& now) {
  if (now == resting_) return true;
  // Keeps the last look that did not fit, so a held press is not measured again in each frame.
  if (unfit_ == now) return false;
  // A pressed face reaches past the button's own box, and a tween of the layout's may reach further.
  const Rect bounds = book_->getBounds(tile_.get());
  const bool fits = bounds.x >= slotArea_.x && bounds.y >= slotArea_.y && bounds.right() <= slotArea_.right() &&
                    bounds.bottom() <= slotArea_.bottom();
  if (!fits) unfit_ = now;
  return fits;
}

void ArchiveItemRenderer::render(Painter& painter) {
  if (!showsPicture()) return ItemRenderer::render(painter);
  const Painter::SavedState saved(painter);
  // The picture is not a child of the tile, so the tile's placement and alpha are applied by hand.
  painter.transform(tile_->transformationMatrix(), tile_->alpha());
  // The picture begins the sheet's margin above and to the left of the tile.
  if (const double margin = sheet_->margin(); margin > 0) painter.transform(Matrix::translation(-margin, -margin));
  painter.snapToPixels();
  picture_->render(painter);
}

void ArchiveItemRenderer::onDispose() {
  extractor_ = nullptr;
  // The scene disposes the sheet before its own base class cleans up, so the sheet may be gone by
  // now; otherwise the slot goes back for another tile.
  if (sheet_ && slot_ && !sheet_->isDisposed()) sheet_->release(*slot_);
  sheet_ = nullptr;
  picture_ = nullptr;
  ItemRenderer::onDispose();
}

}  // namespace vyx
