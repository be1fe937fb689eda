#include "scene/archive/ArchiveListScene.h"

#include <algorithm>

#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/List.h"
#include "scene/archive/ArchiveItem.h"
#include "sorv/display/TileSheet.h"
#include "ui/book/BookDetailDialog.h"
#include "ui/book/BookSortDialog.h"

namespace vyx {
namespace {

constexpr double ROW_GAP = 10;
constexpr double COLUMN_GAP = 3;
constexpr double EDGE = 20;
constexpr double BAR_WIDTH = 10;
constexpr double DECELERATION_RATE = 0.99;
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

ArchiveListScene::ArchiveListScene() : BaseScene(TYPE_COVER_ALL) {
  for (const auto& [key, book] : UserDataWrapper::wrapper().getBooks()) {
    if (book) myBooks_.push_back(book);
  }
  std::ranges::sort(myBooks_, std::greater{}, [](const auto& book) { return book->uniqueKey; });
  sortedBooks_ = myBooks_;
  const LocalData& stored = *DataStorage::getLocalData();
  sortKey_ = stored.getBookSortCategory();
  BookSortUtil::processSort(sortedBooks_, stored.isBookSortDescending(), stored.getBookSortFilterBit(), sortKey_);
}

void ArchiveListScene::setupProgress(const ProgressCallback& onProgress) {
  prepare_ = make<TaskQueue>();
  Engine::setupLayoutForTask(prepare_, "_ArchiveListItem", bind([this](const Ref<BuiltLayout>& layout) {
                               tiles_ = SpriteExtractor::forGross(layout->object, layout);
                               const Rect tile = layout->object->getBounds(layout->object.get());
                               sheet_ = make<TileSheet>(Point(tile.right(), tile.bottom()), SHEET_SLOTS,
                                                        TileSheet::Look::Whole, PRESSED_REACH);
                             }));
  prepare_->registerOnProgress(bind([this, onProgress](double ratio) {
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, "ArchiveListLayout",
                               bind([this](const Ref<BuiltLayout>& layout) { bindLayout(*layout); }));
    queue->registerOnProgress(bind([this](double done) {
      if (done >= 1) root_->setVisible(true);
    }));
    queue->startTask(onProgress);
  }));
  prepare_->startTask();
}

void ArchiveListScene::bindLayout(const BuiltLayout& layout) {
  root_ = layout.root();
  layout.get("btn_back")->addEventListener(Event::TRIGGERED, bind(&ArchiveListScene::close));
  layout.get("btn_sort")->addEventListener(Event::TRIGGERED, bind(&ArchiveListScene::processShowSortDialog));
  list_ = layout.get<List>("list");
  const auto tiled = make<TiledRowsLayout>();
  tiled->setTileVerticalAlign(VAlign::Center);
  tiled->setTileHorizontalAlign(HAlign::Left);
  tiled->setUseSquareTiles(true);
  tiled->setVerticalGap(ROW_GAP);
  tiled->setHorizontalGap(COLUMN_GAP);
  tiled->setPadding({EDGE, 0, EDGE, 0});
  list_->setLayout(tiled);
  list_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  list_->verticalScrollBar().setWidth(BAR_WIDTH);
  list_->setDecelerationRate(DECELERATION_RATE);
  list_->setItemRendererFactory(bind([this] {
    const auto renderer = make<ArchiveItemRenderer>(tiles_, sheet_);
    renderer->addEventListener(Event::TRIGGERED, bind(&ArchiveListScene::processPressItemEvent));
    return Ref<ItemRenderer>(renderer);
  }));
  collection_ = make<ListCollection>();
  setEntries(sortKey_);
  list_->setDataProvider(collection_);
  root_->setVisible(false);
  addChild(root_);
}

void ArchiveListScene::setEntries(std::int32_t key) {
  std::vector<ListItem> entries;
  entries.reserve(sortedBooks_.size());
  for (const auto& book : sortedBooks_) entries.emplace_back(ArchiveEntry{book, key});
  collection_->data() = std::move(entries);
  collection_->updateAll();
}

void ArchiveListScene::processShowSortDialog() {
  BookSortDialog::show(myBooks_, bind([this](std::int32_t key, const BookSortUtil::BookList* sorted) {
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
  if (!entry || !entry->book || closing_) return;
  if (bookDetailDialog_ && bookDetailDialog_->isBusy()) return;
  std::vector<std::int32_t> keys;
  for (const auto& book : sortedBooks_) {
    if (book->uniqueKey >= 0) keys.push_back(book->uniqueKey);
  }
  const auto found = std::ranges::find(keys, entry->book->uniqueKey);
  const int index = found == keys.end() ? 0 : static_cast<int>(found - keys.begin());
  if (keys.empty()) return;
  bookDetailDialog_ = BookDetailDialog::show(keys[index], index, keys, bookDetailDialog_);
  bookDetailDialog_->addEventListenerOnce(BookDetailDialog::CLOSED_EVENT, bind([this] { collection_->updateAll(); }));
}

/// The tiles that changed are drawn into the sheet together, before the grid draws them from it.
void ArchiveListScene::render(Painter& painter) {
  if (sheet_) sheet_->drawAsked();
  BaseScene::render(painter);
}

void ArchiveListScene::close() {
  if (closing_) return;
  closing_ = true;
  Engine::popScene(this, TransitionEffect::TYPE_FADE);
}

void ArchiveListScene::onDispose() {
  if (sheet_) sheet_->dispose();
  if (bookDetailDialog_) bookDetailDialog_->dispose();
  BookSortUtil::dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
