/*
 * Shows the owned books in a grid and lets the player re-sort them or open one. The constructor
 * takes the books from the player data and orders them by the stored choice; `setEntries` turns
 * that order into list entries, now and after each use of the sort dialog. The tiles share one
 * `TileSheet`, which `tileBuilt` creates, `render` refreshes and `onDispose` frees.
 */
#include "scene/archive/ArchiveListScene.h"

#include <algorithm>

#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "platform/controls/list/List.h"
#include "scene/archive/ArchiveItem.h"
#include "sorv/display/TileSheet.h"
#include "ui/book/BookDetailDialog.h"
#include "ui/book/BookSortDialog.h"

namespace vyx {
namespace {

constexpr TileGridScene::Grid GRID{.tileLayout = "_ArchiveListItem",
                                   .screenLayout = "ArchiveListLayout",
                                   .rowGap = 10,
                                   .columnGap = 3,
                                   .edge = 20,
                                   .barWidth = 10,
                                   .squareTiles = true};
/// Enough for the tiles of a grid in view and those it keeps aside while it scrolls; more draw as they are.
constexpr int SHEET_SLOTS = 64;
/// Room around each tile's picture for its book's face, which a press makes 16 points longer.
constexpr double PRESSED_REACH = 9;

}  // namespace

Ref<ArchiveListScene> ArchiveListScene::show() {
  auto scene = make<ArchiveListScene>();
  Engine::pushScene(scene, TransitionEffect::TYPE_FADE, true);
  return scene;
}

ArchiveListScene::ArchiveListScene() : TileGridScene(GRID) {
  for (const auto& [key, book] : UserDataWrapper::wrapper().getBooks()) {
    if (book) myBooks_.push_back(book);
  }
  // Highest `uniqueKey` first: 3, 9, 5 becomes 9, 5, 3. `myBooks_` keeps this full list for the
  // sort dialog, while only the copy is sorted and filtered.
  std::ranges::sort(myBooks_, std::greater{}, [](const auto& book) { return book->uniqueKey; });
  sortedBooks_ = myBooks_;
  const LocalData& stored = *DataStorage::getLocalData();
  sortKey_ = stored.getBookSortCategory();
  BookSortUtil::processSort(sortedBooks_, stored.isBookSortDescending(), stored.getBookSortFilterBit(), sortKey_);
}

void ArchiveListScene::tileBuilt(const Ref<BuiltLayout>& layout) {
  TileGridScene::tileBuilt(layout);
  const Rect tile = layout->object->getBounds(layout->object.get());
  // Sized by the right and bottom edges, not the width and height, because a slot starts at the
  // tile's origin: contents from x = 2 to 102 need 102 points.
  sheet_ = make<TileSheet>(Point(tile.right(), tile.bottom()), SHEET_SLOTS, TileSheet::Look::Whole, PRESSED_REACH);
}

void ArchiveListScene::bindGrid(const BuiltLayout& layout) {
  layout.get("btn_sort")->addEventListener(Event::TRIGGERED, bind(&ArchiveListScene::processShowSortDialog));
  list_->setItemRendererFactory(bind([this] {
    // `sheet_` is read when a renderer is made, not when the factory is set. A null sheet only
    // means that the tile gets no slot.
    const auto renderer = make<ArchiveItemRenderer>(tiles_, sheet_);
    renderer->addEventListener(Event::TRIGGERED, bind(&ArchiveListScene::processPressItemEvent));
    return Ref<ItemRenderer>(renderer);
  }));
  // Must exist before `setEntries`, which writes through it.
  collection_ = make<ListCollection>();
  setEntries(sortKey_);
  list_->setDataProvider(collection_);
}

void ArchiveListScene::setEntries(std::int32_t key) {
  std::vector<ListItem> entries;
  entries.reserve(sortedBooks_.size());
  // Each entry holds the book record itself and the sort key, so committing a tile again shows the
  // record's present values.
  for (const auto& book : sortedBooks_) entries.emplace_back(ArchiveEntry{book, key});
  collection_->data() = std::move(entries);
  // The list was replaced through `data()`, so the update is announced separately.
  collection_->updateAll();
}

void ArchiveListScene::processShowSortDialog() {
  BookSortDialog::show(myBooks_, bind([this](std::int32_t key, const BookSortUtil::BookList* sorted) {
                         // Null means that no new order was chosen; the list and key stay as they
                         // are.
                         if (!sorted) return;
                         sortedBooks_ = *sorted;
                         sortKey_ = key;
                         setEntries(key);
                       }));
}

/// Taps that a tile reports itself; the detail pages through the books as they are shown.
void ArchiveListScene::processPressItemEvent(Event& event) {
  const auto* renderer = dynamic_cast<ArchiveItemRenderer*>(event.target());
  const ArchiveEntry* entry = renderer ? renderer->data().get<ArchiveEntry>() : nullptr;
  // Ignores empty tiles and taps while the scene is closing.
  if (!entry || !entry->book || closing_) return;
  if (bookDetailDialog_ && bookDetailDialog_->isBusy()) return;
  std::vector<std::int32_t> keys;
  for (const auto& book : sortedBooks_) {
    // Books with a negative key are left out of the paging, so the index must be sought in `keys`,
    // not in `sortedBooks_`. With keys 7, -1, 4, a tap on 4 gives {7, 4} and index 1.
    if (book->uniqueKey >= 0) keys.push_back(book->uniqueKey);
  }
  const auto found = std::ranges::find(keys, entry->book->uniqueKey);
  // A tapped book that was left out is not found, and the detail then opens at the first one.
  const int index = found == keys.end() ? 0 : static_cast<int>(found - keys.begin());
  // Must come before `keys[index]`, as index 0 does not exist in an empty list.
  if (keys.empty()) return;
  bookDetailDialog_ = BookDetailDialog::show(keys[index], index, keys, bookDetailDialog_);
  // Commits the tiles again, so that changes made to a book while the detail was open show in the
  // grid.
  bookDetailDialog_->addEventListenerOnce(BookDetailDialog::CLOSED_EVENT, bind([this] { collection_->updateAll(); }));
}

/// The tiles that changed are drawn into the sheet together, before the grid draws them from it.
void ArchiveListScene::render(Painter& painter) {
  // The sheet exists only after `tileBuilt`, and a frame may come earlier.
  if (sheet_) sheet_->drawAsked();
  TileGridScene::render(painter);
}

void ArchiveListScene::onDispose() {
  // Disposed before the base class runs; a renderer that is disposed later sees this and does not
  // release its slot.
  if (sheet_) sheet_->dispose();
  if (bookDetailDialog_) bookDetailDialog_->dispose();
  BookSortUtil::dispose();
  TileGridScene::onDispose();
}

}  // namespace vyx
