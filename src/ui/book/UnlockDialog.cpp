/*
 * Lists the unlock steps of a book, filters them and carries an unlock through to the updated
 * list. Setup first gathers the steps, the row layout and the icon, and only then builds the main
 * layout. entries_ and rows_ run in parallel, so one position names both a step and its tile. A
 * press on a tile goes through processUnlock, the confirmation, sendUnlock, onUnlocked, the result
 * presentation and refreshAfterUnlock. executingUnlock_ is held along that whole path and keeps
 * out a second unlock and the closing of the dialog.
 */
#include "ui/book/UnlockDialog.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/BookImageCreator.h"
#include "layout/SpriteExtractor.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/button/ToggleGroup.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/Image.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ToggleButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/book/UnlockConfirmDialog.h"
#include "ui/book/UnlockItemUI.h"
#include "ui/book/UnlockResultUI.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

constexpr std::uint32_t FILTER_OUTLINE = 0x8A9199;
constexpr std::uint32_t CHOSEN_FILTER_OUTLINE = 0x8C994C;
constexpr double SHOW_DELAY = 0.2;
constexpr int LIST_COLUMNS = 3;
constexpr double ROW_GAP = 12;
constexpr double COLUMN_GAP = 6;
constexpr double LIST_TOP = 14;
constexpr double LIST_LEFT = 7;
constexpr int NOTICE_UNLOCK_LIST = 3;
constexpr std::array<const char*, 3> FILTER_BUTTONS{"btn_all", "btn_possible", "btn_unlocked"};

// Counts the set bits among the lowest `count` ones. Bits 11 (binary 1011) with a count of 3 give
// 2, as the fourth bit is not looked at. The cap of 32 keeps the shift within the width of the
// integer.
int countBits(std::int32_t bits, int count) {
  int set = 0;
  for (int i = 0; i < std::min(count, 32); ++i) set += (bits >> i) & 1;
  return set;
}

}  // namespace

Ref<UnlockDialog> UnlockDialog::show(const Ref<BookData>& book, const BookSkeleton& skeleton) {
  auto dialog = make<UnlockDialog>(book, skeleton);
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

UnlockDialog::UnlockDialog(Ref<BookData> book, BookSkeleton skeleton)
    : BaseScene(TYPE_CAPTURED_COVER), book_(std::move(book)), skeleton_(std::move(skeleton)) {}

void UnlockDialog::setupProgress(const ProgressCallback& onProgress) {
  // A queue of its own for what bindLayout depends on: the steps, the row layout and the icon. The
  // dialog's main queue starts only after all three are done.
  prepare_ = make<TaskQueue>();
  prepare_->addTask(bind([this] {
    const auto onList = [this](const Value& answer) {
      // An answer without the steps leaves the setup unfinished, for the engine's time-out to end.
      if (!answer.isObjectArray()) return;
      // The answer's first element holds the ability steps, the second the level steps.
      unlockList_ = answer.getOr(0).records<UnlockParam>();
      levelUnlockList_ = answer.getOr(1).records<UnlockParam>();
      prepare_->taskDone();
    };
    HttpConnector::main().sendRequest(PacketUtil::createWithInt(Requests::HOME_GET_UNLOCKLIST, {book_->uniqueKey}),
                                      bind(onList));
  }));
  Engine::setupLayoutForTask(prepare_, "_UnlockListItem",
                             bind([this](const Ref<BuiltLayout>& layout) { rowLayout_ = layout; }));
  prepare_->addTask(bind([this] {
    BookImageCreator::createIconTexture(GameSetting::getBook(book_->bookId), bind([this](const Ref<Texture>& texture) {
                                          // The callback may come again with another texture; only
                                          // the first one may report the task as done.
                                          const bool first = !icon_;
                                          icon_ = texture;
                                          if (first) prepare_->taskDone();
                                        }));
  }));
  prepare_->registerOnProgress(bind([this, onProgress](double ratio) {
    // Partial progress is not passed on; onProgress hears of the second stage alone.
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, "UnlockLayout",
                               bind([this](const Ref<BuiltLayout>& layout) { bindLayout(*layout); }));
    queue->registerOnProgress(bind([this](double done) {
      // Filters count from one and the buttons from zero, hence the difference of one. This waits
      // for the end of the queue because filters_ is made in bindLayout.
      if (done >= 1) filters_->setSelectedIndex(currentFilter_ - 1);
    }));
    queue->startTask(onProgress);
  }));
  prepare_->startTask();
}

void UnlockDialog::bindLayout(const BuiltLayout& layout) {
  root_ = layout.root();
  const auto sprite = layout.get<Sprite>("sprite");
  layout.get("btn_back")->addEventListener(Event::TRIGGERED, bind(&UnlockDialog::close));
  layout.get<Image>("book")->setTexture(icon_);
  filters_ = make<ToggleGroup>();
  for (int i = 0; i < 3; ++i) {
    const auto button = DisplayTreeUtil::get<Sprite>(*sprite, FILTER_BUTTONS[i]);
    filters_->addItem(DisplayTreeUtil::get<ToggleButton>(*button, "toggle_btn"));
    filterTexts_[i] = DisplayTreeUtil::get<ColorTextField>(*button, "text");
  }
  filters_->addEventListener(Event::CHANGE, bind(&UnlockDialog::onFilterChange));
  ulp_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "ulp");
  money_ = layout.get<ColorTextField>("money");
  number_ = layout.get<ColorTextField>("number");
  layout.get<ColorTextField>("denom")->setText(std::to_string(book_->numUnlocks));
  // Both kinds of steps, as the count's rise after each unlock has it: the bits hold the abilities alone.
  unlockedShown_ = countBits(book_->unlockedIndicesBits, book_->numUnlocks) + std::max(0, book_->levelUnlockedCount);
  list_ = layout.get<ScrollContainer>("list");
  setupList();
  // Only builds the tiles; refreshRows is what puts them into the list.
  makeEntries();
  updateFigures();
  root_->setVisible(false);
  addChild(root_);
}

/// Rows of three tiles, each step's tile at the left of its cell.
void UnlockDialog::setupList() {
  const auto tiles = make<TiledRowsLayout>();
  tiles->setRequestedColumnCount(LIST_COLUMNS);
  tiles->setVerticalGap(ROW_GAP);
  tiles->setHorizontalGap(COLUMN_GAP);
  tiles->setPadding({.top = LIST_TOP, .bottom = ROW_GAP, .left = LIST_LEFT});
  tiles->setTileVerticalAlign(VAlign::Center);
  tiles->setTileHorizontalAlign(HAlign::Left);
  tiles->setUseSquareTiles(false);
  list_->setLayout(tiles);
  list_->setHasElasticEdges(false);
  list_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
}

/// Ability steps first; a book without them shows an empty list, its level-cap steps included.
void UnlockDialog::makeEntries() {
  entries_.clear();
  // Returning here leaves entries_ and rows_ both empty, which refreshRows handles as nothing to
  // show.
  if (unlockList_.empty()) {
    list_->setVisible(false);
    return;
  }
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  for (int i = 0; i < unlockList_.size(); ++i) {
    const Ref<UnlockParam> step = unlockList_[i];
    if (!step) continue;
    // The entry keeps the step's place in its own list, which is what the server is asked with.
    // That differs from the place in entries_: after four ability steps, the first level step is
    // entry 4 but has index 0. Skipped null steps shift the two apart as well.
    UnlockEntry entry{step, book_, i, UnlockEntry::abilityFlags(*step, *book_, i, money)};
    if (entry.has(UnlockEntry::FILTER_UNLOCKED_CONDITION))
      entry.conditionUnlockedParam = unlockList_.getOr(step->conditionUnlockedIndex);
    entries_.push_back(entry);
  }
  for (int i = 0; i < levelUnlockList_.size(); ++i) {
    const Ref<UnlockParam> step = levelUnlockList_[i];
    if (!step) continue;
    UnlockEntry entry{step, book_, i, UnlockEntry::levelFlags(*step, *book_, i, money)};
    // A level step depends on the one just before it, whereas an ability step names its condition
    // by index.
    if (entry.has(UnlockEntry::FILTER_UNLOCKED_CONDITION)) entry.conditionUnlockedParam = levelUnlockList_.getOr(i - 1);
    entries_.push_back(entry);
  }
  const auto extractor = SpriteExtractor::forGross(rowLayout_->object, rowLayout_);
  // Made in the order of the entries, one row for each, since the press handler and refreshRows
  // use the same position for both. Changing entries_ later without rows_ would unlock the wrong
  // step.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const auto row = make<UnlockItemUI>(extractor->duplicateAll<Sprite>());
    row->button()->addEventListener(Event::TRIGGERED, bind([this, i] { processUnlock(i); }));
    rows_.push_back(row);
  }
}

void UnlockDialog::refreshRows() {
  // The layout places the tiles in the order of the children, so the shown ones are added again in entry order.
  for (const auto& row : rows_) row->getDisplaySprite()->removeFromParent();
  // Rows outside the filter keep their old contents; they are updated when a filter that includes
  // them is chosen.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!entries_[i].has(currentFilter_)) continue;
    rows_[i]->updateData(entries_[i]);
    list_->addChild(rows_[i]->getDisplaySprite());
  }
  list_->readjustLayout();
}

void UnlockDialog::updateFigures() {
  ulp_->setText(std::to_string(book_->unlockPoint));
  money_->setText(StringUtil::getNumStringCommas(UserDataWrapper::wrapper().getMoney()));
  number_->setText(std::to_string(unlockedShown_));
}

void UnlockDialog::onFilterChange() {
  const int index = filters_->selectedIndex();
  // Without a selection the last filter stays in force.
  if (index < 0) return;
  // The root is still hidden when setup selects the first filter, so that selection makes no
  // sound.
  if (root_->visible()) SoundManager::playEffect(SoundEffectConstants::BUTTON_PUSH);
  // The old button is reset before currentFilter_ changes, as its position comes from there. Going
  // from filter 1 to the third button resets text 0, sets the filter to 3 and marks text 2. If
  // both are the same button, the mark comes last and stays.
  filterTexts_[currentFilter_ - 1]->setOutlineColor(FILTER_OUTLINE);
  currentFilter_ = index + 1;
  filterTexts_[index]->setOutlineColor(CHOSEN_FILTER_OUTLINE);
  refreshRows();
}

void UnlockDialog::addedToContainer() {
  // The root stays hidden from bindLayout until this call, and the two parts then play their own
  // tweens.
  juggler->delayCall(bind([this] {
                       root_->setVisible(true);
                       for (const char* part : {"bg", "sprite"}) {
                         TweenAnimator::startItself(DisplayTreeUtil::get(*root_, part), "show", true);
                       }
                     }),
                     SHOW_DELAY);
}

void UnlockDialog::transitionOpenFinished() {
  if (book_->unlockableCount > 0) Hub::get().showNoticeDialog(NOTICE_UNLOCK_LIST, 0);
}

void UnlockDialog::processUnlock(std::size_t index) {
  const UnlockEntry& entry = entries_.at(index);
  // The flag is set before the confirmation opens, so a press on another tile meanwhile has no
  // effect.
  if (entry.nowUnlocked || executingUnlock_ || closing_ || !entry.canUnlockNow()) return;
  executingUnlock_ = true;
  UnlockConfirmDialog::show(entry.unlock, book_, bind([this, index](bool accepted) {
                              if (!accepted) {
                                // This also comes when the confirmation is disposed unanswered, so
                                // the flag cannot stay set and block the dialog.
                                executingUnlock_ = false;
                                return;
                              }
                              sendUnlock(index);
                            }));
}

void UnlockDialog::sendUnlock(std::size_t index) {
  // Held over the request and the presentation. onUnlocked releases it after a short answer,
  // refreshAfterUnlock after a successful unlock.
  Engine::lockTouchInput(this);
  const UnlockEntry& entry = entries_.at(index);
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(Requests::HOME_UNLOCK, {book_->uniqueKey, entry.unlock->type, entry.index}),
      bind([this, index](const Value& answer) { onUnlocked(index, answer); }));
}

/// Changes the book and the money as the server says, before the presentation opens.
void UnlockDialog::onUnlocked(std::size_t index, const Value& answer) {
  const IntList result = answer.ints();
  // Too few numbers mean that nothing was unlocked: the book and money stay as they are, and the
  // user can try again.
  if (result.size() < 4) {
    executingUnlock_ = false;
    Engine::unlockTouchInput(this);
    return;
  }
  UnlockEntry& entry = entries_.at(index);
  const UnlockParam& step = *entry.unlock;
  BookData& book = *book_;
  // The answer holds, in order, the bit of the unlocked ability, the points spent, the money spent
  // and the number of steps that can still be unlocked.
  book.unlockPoint -= result[1];
  book.unlockableCount = result[3];
  if (result[2] > 0) UserDataWrapper::wrapper().consumeMoney(result[2]);
  std::vector<std::int32_t> values;
  if (step.type == BookDef::UNLOCKTYPE_LEVEL) {
    // Taken before the cap is raised, because the presentation gets the old cap and the increase.
    // With a cap of 40 and a step of 5 it receives 40 and 5, while the book goes on to 45.
    values = {book.level, book.levelCap, step.intParam.getOr(0)};
    ++book.levelUnlockedCount;
    book.levelCap += step.intParam.getOr(0);
  } else {
    // A number outside 0 to 31 has no bit in the field and would make the shift undefined.
    if (result[0] >= 0 && result[0] < 32) book.unlockedIndicesBits |= 1 << result[0];
    if (step.objectParam) {
      // A book that had no abilities may hold a null list, which is replaced before anything is
      // added.
      if (book.abilities.isNull()) book.abilities = RecordList<AbilityParam>::makeEmpty();
      book.abilities.push_back(step.objectParam);
    }
  }
  // From here on processUnlock refuses this step, whatever its flags say.
  entry.nowUnlocked = true;
  UnlockResultUI::show(entry.unlock, values, skeleton_, bind([this, index] { refreshAfterUnlock(index); }));
}

void UnlockDialog::refreshAfterUnlock(std::size_t index) {
  entries_.at(index).filterFlags = 1 << UnlockEntry::FILTER_ALL | 1 << UnlockEntry::FILTER_UNLOCKED;
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  // All entries are judged again, not just the unlocked one: the spent points and money, or the
  // condition now met, can change what the others allow.
  for (UnlockEntry& entry : entries_) {
    entry.filterFlags = entry.unlock->type == BookDef::UNLOCKTYPE_LEVEL
                            ? UnlockEntry::levelFlags(*entry.unlock, *book_, entry.index, money)
                            : UnlockEntry::abilityFlags(*entry.unlock, *book_, entry.index, money);
  }
  refreshRows();
  ++unlockedShown_;
  updateFigures();
  // Listeners are told once the list and figures are up to date; only then are touches and further
  // unlocks let in again.
  dispatchEventWith(UNLOCKED_EVENT);
  Engine::unlockTouchInput(this);
  executingUnlock_ = false;
}

/// Closes once, and not while an unlock is under way.
void UnlockDialog::close() {
  if (closing_ || executingUnlock_) return;
  closing_ = true;
  // If no hide tween starts, its callback will not come, so the scene is popped directly.
  if (!TweenAnimator::startItself(root_, "hide", false, bind([this] { Engine::popScene(this); })))
    Engine::popScene(this);
}

void UnlockDialog::onDispose() {
  // Rows that the filter leaves out are not children of the list, so each one is disposed through
  // rows_.
  for (const auto& row : rows_) row->dispose();
  // Null when the dialog goes before bindLayout has run.
  if (filters_) filters_->removeAllItems();
  BaseScene::onDispose();
}

}  // namespace vyx
