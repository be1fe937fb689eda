/*
 * Runs the screen on which a player fills the deck of each job from a paged inventory of owned
 * books. Keys tie the parts together: deckList_ holds what the stored deck names, currentBookKey_
 * the book being dragged, and myBooks_ which books may still be taken. Setup reads the deck, binds
 * the layout out of sight, and shows it once the queue is done. A drag calls back into the scene,
 * which closes main slots to unfit books and frees books that return to the inventory.
 */
#include "scene/formation/FormationScene.h"

#include <algorithm>
#include <climits>

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/dnd/DragDropManager.h"
#include "platform/display/Image.h"
#include "platform/display/gestures/SwipeGesture.h"
#include "platform/host/Window.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/Navigator.h"
#include "ui/book/BookDetailDialog.h"
#include "ui/book/BookSortDialog.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

constexpr std::uint32_t RANK_OFF_COLOR = 0x4C4C4C;
constexpr std::uint32_t RANK_ON_COLOR = 0xFFFFFF;
// Scales the swipe threshold with the screen's density: 250 dpi gives 0.5, 500 dpi gives 1.0.
constexpr double SWIPE_VELOCITY_PER_DPI = 1.0 / 500;

bool isJob(std::int32_t job) {
  return job >= 0 && job < VyxConstants::NUM_JOBS;
}

/// A deck's own job; its place when the record names none of the jobs, as the tabs, the job and the place are one.
std::int32_t jobOf(const Ref<JobData>& deck, std::int32_t index) {
  return deck && isJob(deck->job) ? deck->job : index;
}

BookSortUtil::BookList ownedBooks() {
  BookSortUtil::BookList books;
  for (const auto& [key, book] : UserDataWrapper::wrapper().getBooks()) {
    if (book) books.push_back(book);
  }
  return books;
}

}  // namespace

FormationScene::FormationScene(bool jobChangeDisabled, bool pushedScene)
    : BaseScene(TYPE_COVER_ALL),
      jobChangeDisabled_(jobChangeDisabled),
      pushedScene_(pushedScene),
      myBooks_(ownedBooks()) {
  // The list is sorted before the layout exists, so the first page that bindLayout asks for
  // already follows the default filter and sort key.
  BookSortUtil::BookList sorted = myBooks_.getSortBookDataList();
  BookSortUtil::processSort(sorted, true, sortFilter_, sortCategory_);
  myBooks_.applySortedBook(sorted);
}

Ref<FormationScene> FormationScene::switchScene() {
  auto editor = make<FormationScene>(false, false);
  Engine::switchScene(editor, TransitionEffect::TYPE_FADE);
  return editor;
}

Ref<FormationScene> FormationScene::pushScene() {
  auto editor = make<FormationScene>(false, true);
  Engine::pushScene(editor, TransitionEffect::TYPE_FADE, true);
  return editor;
}

void FormationScene::setupProgress(const ProgressCallback& onProgress) {
  currentDeckIndex_ = UserDataWrapper::wrapper().getCurrentDeckIndex();
  if (!isJob(currentDeckIndex_)) currentDeckIndex_ = 0;
  // The tabs compare themselves with this job in bindTabs, so it has to be set before the layout
  // is bound. An index outside the jobs has just become 0.
  currentDeckJob_ = jobOf(UserDataWrapper::wrapper().getJobDeck(currentDeckIndex_), currentDeckIndex_);
  // With false only the keys are read; the slots and entries do not exist until bindLayout, which
  // takes the keys from deckList_.
  setupDeckInfo(false);

  Engine::setupLayoutForTask(queue, "_BookStatusCallout", bind([this](const Ref<BuiltLayout>& layout) {
                               statusCallout_ = make<BookStatusCallout>(layout->root());
                             }));
  Engine::setupLayoutForTask(queue, "DeckEdit", bind([this](const Ref<BuiltLayout>& layout) { bindLayout(*layout); }));
  Engine::setupLayoutForTask(queue, "_CircleGauge",
                             bind([this](const Ref<BuiltLayout>& layout) { gauge_->setupLayout(layout->root()); }));
  int i = 0;
  for (const char* name : {"deck0@arrow0_up", "deck0@arrow0_down", "deck0@arrow1_up", "deck0@arrow1_down"}) {
    // The copy of i fixes the place of each texture, whatever order they arrive in:
    // deck0@arrow1_up lands at 2.
    TextureCollector::loadTextureForTask(queue, name,
                                         bind([this, i](const Ref<Texture>& texture) { arrowTextures_[i] = texture; }));
    ++i;
  }
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) start();
  }));
  queue->startTask(onProgress);
}

void FormationScene::bindLayout(const BuiltLayout& layout) {
  displaySprite = layout.root();
  for (int i = 0; i < NUM_MAIN; ++i) {
    mainSlots_[i] = make<DeckBook>(layout.get<DragSourceComponent>("main" + std::to_string(i)), *this, true);
    mainSlots_[i]->setCallback(bind([this] { updateStatus(); }));
    mainSlots_[i]->updateJobInfo(currentDeckJob_);
    mainSlots_[i]->setBookInfo(deckList_[i]);
  }
  for (int i = 0; i < NUM_SUB; ++i) {
    // The sub slots' keys follow the main ones in deckList_: sub0 reads index 3 and sub3 index 6.
    subSlots_[i] = make<DeckBook>(layout.get<DragSourceComponent>("sub" + std::to_string(i)), *this, false,
                                  deckList_[NUM_MAIN + i]);
  }
  const auto group = layout.get<Sprite>("selectionGroup");
  selection_ = layout.get<Sprite>("selection");
  inventoryListener_ = make<DeckDropTargetListener>();
  inventoryListener_->setCallback(bind(&FormationScene::onInventoryDrop), bind(&FormationScene::onInventoryEnter),
                                  bind(&FormationScene::onInventoryExit));
  layout.get<DragDropComponent>("selection")->setDropTargetListener(inventoryListener_.get());
  swipe_ = make<SwipeGesture>(*group);
  swipe_->setMinOffset(INT_MAX);
  swipe_->setMinVelocity(Window::dpi() * SWIPE_VELOCITY_PER_DPI);
  swipe_->addEventListener(Gesture::RECOGNIZED, bind(&FormationScene::onSwipe));
  for (int i = 0; i < MyBookList::DISPLAY_BOOKS_NUM; ++i) {
    // Runs when a drop from this entry pushed a book out of a slot. The key is used first and
    // cleared after, since clearing sets it to -1 and the pushed-out book would stay locked.
    entries_[i] = make<InventoryBook>(layout.get<DragSourceComponent>("sel" + std::to_string(i)), *this, bind([this] {
                                        restoreMyBook(oldBookKey_);
                                        removeOldBookKey();
                                      }));
    entries_[i]->setBookData(myBooks_.getDisplayBook(i));
  }

  backButton_ = layout.get<ContainerButton>("btn_close");
  backButton_->addEventListener(Event::TRIGGERED, bind(&FormationScene::backScene));
  layout.get("btn_sort")->addEventListener(Event::TRIGGERED, bind(&FormationScene::showSortDialog));
  layout.get("btn_check")->addEventListener(Event::TRIGGERED, bind(&FormationScene::showDeckSkills));
  arrowLeft_ = layout.get<ContainerButton>("btn_arrowL");
  arrowRight_ = layout.get<ContainerButton>("btn_arrowR");
  arrowLeft_->addEventListener(Event::TRIGGERED, bind([this] { turnPageMyBooks(false); }));
  arrowRight_->addEventListener(Event::TRIGGERED, bind([this] { turnPageMyBooks(true); }));
  bindTabs(layout);

  const auto pages = layout.get<Sprite>("pageSprite");
  pageNumber_ = DisplayTreeUtil::get<ColorTextField>(*pages, "number");
  pageDenom_ = DisplayTreeUtil::get<ColorTextField>(*pages, "denom");
  statusTexts_[0] = layout.get<ColorTextField>("deckLevel");
  statusArrows_[0] = layout.get<Image>("deckArrow");
  for (int i = 0; i < 4; ++i) {
    statusTexts_[i + 1] = layout.get<ColorTextField>("statusText" + std::to_string(i));
    statusArrows_[i + 1] = layout.get<Image>("statusArrow" + std::to_string(i));
  }
  for (const auto& arrow : statusArrows_) arrow->setVisible(false);
  DisplayTreeUtil::get<ColorTextField>(*layout.get("bookNumSprite"), "number")
      ->setText(std::to_string(myBooks_.getBookNum()));
  updatePageInfo();
  updateStatus();
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

void FormationScene::bindTabs(const BuiltLayout& layout) {
  const auto menu = layout.get<Sprite>("UpperMenu");
  for (int job = 0; job < 4; ++job) {
    jobTabs_[job] = DisplayTreeUtil::get<ContainerButton>(*menu, "btn_" + std::to_string(job));
    rankTexts_[job] = DisplayTreeUtil::get<ColorTextField>(*jobTabs_[job], "rank");
    const Ref<JobData> deck = UserDataWrapper::wrapper().getJobDeck(job);
    rankTexts_[job]->setText(std::to_string(deck ? deck->jobRank : 0));
    if (job != currentDeckJob_) {
      TweenAnimator::startItself(jobTabs_[job], "off", true);
      rankTexts_[job]->setColor(RANK_OFF_COLOR);
    }
    jobTabs_[job]->setEnabled(!jobChangeDisabled_);
    jobTabs_[job]->addEventListener(Event::TRIGGERED, bind([this, job] { changeDeck(job); }));
  }
}

// Runs when the queue reports a progress of 1; until then the tree added by bindLayout stays
// hidden. The request for the start of the edit goes out only now, with the screen ready.
void FormationScene::start() {
  displaySprite->setVisible(true);
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Requests::GENERAL_START_EDIT_DECK, {0}));
}

void FormationScene::transitionOpenFinished() {
  processTutorial(TUTORIAL_OPENED);
}

// Reads the current deck into deckList_ and, for a changed deck, passes it on to the tabs, slots
// and page. The marks of the previous deck are reset first and then set for the books of this one.
// Without a deck every slot gets -1.
void FormationScene::setupDeckInfo(bool changedDeck) {
  myBooks_.initEditable();
  const Ref<JobData> deck = UserDataWrapper::wrapper().getJobDeck(currentDeckIndex_);
  for (int slot = 0; slot < NUM_SLOTS; ++slot) {
    const std::int32_t key = deck ? deck->bookKeys.getOr(slot, -1) : -1;
    // A stored 0 stands for an empty slot and becomes -1 here, so keys 12, 0, 7 end as 12, -1, 7.
    deckList_[slot] = key == 0 ? -1 : key;
    myBooks_.setUnEditable(deckList_[slot]);
  }
  currentDeckIconKey_ = deck ? deck->deckIconKey : -1;
  if (!changedDeck) return;
  updateJobInfo(jobOf(deck, currentDeckIndex_));
  for (int i = 0; i < NUM_MAIN; ++i) {
    mainSlots_[i]->updateJobInfo(currentDeckJob_);
    mainSlots_[i]->setBookInfo(deckList_[i]);
  }
  for (int i = 0; i < NUM_SUB; ++i) subSlots_[i]->setBookInfo(deckList_[NUM_MAIN + i]);
  // The page is filled after the books are marked, as each entry asks isEditableMyBook whether to
  // show its book as used.
  fillPage();
  initBaseMainStatus();
  updateStatus();
}

// Moves the highlight between tabs. The old tab is dimmed while currentDeckJob_ still names it; if
// the new job were stored first, the old tab would stay lit. When the job stays the same, its tab
// goes off and on again.
void FormationScene::updateJobInfo(std::int32_t job) {
  if (jobTabs_.at(currentDeckJob_)) {
    TweenAnimator::startItself(jobTabs_[currentDeckJob_], "off", true);
    rankTexts_[currentDeckJob_]->setColor(RANK_OFF_COLOR);
  }
  currentDeckJob_ = job;
  TweenAnimator::startItself(jobTabs_.at(job), "on", true);
  rankTexts_[job]->setColor(RANK_ON_COLOR);
}

void FormationScene::fillPage(std::int32_t sortType) {
  for (int i = 0; i < MyBookList::DISPLAY_BOOKS_NUM; ++i)
    entries_[i]->setBookData(myBooks_.getDisplayBook(i), sortType);
}

// Both page values count from 0, and totalPage() is the last index. With 0 and 2 the panel shows 1
// and 3, the left arrow is off and the right one on.
void FormationScene::updatePageInfo() {
  pageNumber_->setText(std::to_string(myBooks_.currentPage() + 1));
  pageDenom_->setText(std::to_string(myBooks_.totalPage() + 1));
  arrowLeft_->setEnabled(myBooks_.currentPage() > 0);
  arrowRight_->setEnabled(myBooks_.currentPage() < myBooks_.totalPage());
}

void FormationScene::setCurrentBookKey(std::int32_t key) {
  currentBookKey_ = key;
  checkPossibleDroppedMainDeck();
}

void FormationScene::removeCurrentBookKey() {
  currentBookKey_ = -1;
  enableMainDeckDropped();
}

// Shuts the main slots to a dragged book that the current job cannot use; the sub slots are not
// touched. A key without a book or definition counts as no match.
void FormationScene::checkPossibleDroppedMainDeck() {
  if (isMatchDeckJob(currentBookKey_)) return;
  for (const auto& slot : mainSlots_) slot->disableDropped();
}

void FormationScene::enableMainDeckDropped() {
  // During this tutorial step a slot that was shut stays shut, even after the drag ends.
  if (UserDataWrapper::wrapper().equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT)) return;
  for (const auto& slot : mainSlots_) slot->enableDropped();
}

bool FormationScene::isMatchDeckJob(std::int32_t key) const {
  const Ref<BookData> book = myBooks_.getBookData(key);
  const Ref<BookDef> def = book ? GameSetting::getBook(book->bookId) : nullptr;
  // Each job has one bit: job 2 tests 1 << 2, which is 4, so a jobBits of 5 admits jobs 0 and 2
  // but not 1.
  return def && !def->organizeDisabled && (def->jobBits & 1 << currentDeckJob_) != 0;
}

bool FormationScene::isMainBookKey(std::int32_t key) const {
  return std::ranges::any_of(mainSlots_, [key](const auto& slot) { return slot->getBookKey() == key; });
}

bool FormationScene::isOrganizable(std::int32_t key) const {
  const Ref<BookData> book = myBooks_.getBookData(key);
  const Ref<BookDef> def = book ? GameSetting::getBook(book->bookId) : nullptr;
  return def && !def->organizeDisabled;
}

// Only the first main slot that holds the dragged book gets the preview; for a book that stands in
// none of them, nothing changes.
void FormationScene::setTempBookKeyCurrentBook(std::int32_t key) {
  for (const auto& slot : mainSlots_) {
    if (slot->getBookKey() == currentBookKey_) return slot->setTempBookData(key);
  }
}

// Frees a book for use again. The list is updated even for a book on another page, while the look
// changes only in an entry that shows the book right now.
void FormationScene::restoreMyBook(std::int32_t key) {
  myBooks_.setEditable(key);
  for (const auto& entry : entries_) {
    if (entry->hasSameKey(key)) entry->restore();
  }
}

void FormationScene::onInventoryEnter() {
  setTempBookKeyCurrentBook(DeckBook::PREVIEW_EMPTY);
}

void FormationScene::onInventoryExit() {
  setTempBookKeyCurrentBook(DeckBook::PREVIEW_NONE);
}

void FormationScene::onInventoryDrop() {
  restoreMyBook(currentBookKey_);
  setTempBookKeyCurrentBook(DeckBook::PREVIEW_NONE);
}

void FormationScene::startBookLongPress(const DisplayObject& sprite) {
  gauge_->start(*this, sprite);
}

void FormationScene::onDispose() {
  // The scene may be disposed before bindLayout has run, so slots, entries and listeners can still
  // be null; gauge_ exists from construction and needs no test.
  for (const auto& slot : mainSlots_) slot ? slot->dispose() : void();
  for (const auto& slot : subSlots_) slot ? slot->dispose() : void();
  for (const auto& entry : entries_) entry ? entry->dispose() : void();
  for (const auto& owned : {bookDetail_, deckSkills_}) owned ? owned->dispose() : void();
  if (statusCallout_) statusCallout_->dispose();
  if (inventoryListener_) inventoryListener_->dispose();
  if (swipe_) swipe_->dispose();
  gauge_->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
