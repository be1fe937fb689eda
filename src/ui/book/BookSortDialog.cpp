/*
 * Lets the player choose one of nine sort keys, a direction and the jobs to show, then hands the
 * caller its list in that form. bindLayout finds the controls and passes the starting choice to
 * apply, whose setters keep order_, filter_ and key_ in step with what the screen shows. ok runs
 * those three values through BookSortUtil::processSort and calls back; cancel calls back without a
 * list. Both end in hideAndPop, which closes the dialog after its tween. The choice is read from
 * and saved to LocalData unless the dialog was opened for deck editing.
 */
#include "ui/book/BookSortDialog.h"

#include "data/master/GameSetting.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/button/ToggleGroup.h"
#include "runtime/EngineCore.h"
#include "sorv/display/ToggleButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr std::uint32_t KEY_OUTLINE = 0x4C4C4C;
constexpr std::uint32_t CHOSEN_KEY_OUTLINE = 0x268026;
// Keys count from 0, so the unique key's value, 9, is also the number of keys before it. It has no
// button and only breaks ties.
constexpr int NUM_KEYS = BookSortUtil::SORTTYPE_UNIQUEKEY;
// The index of a button is used directly as the sort key, so this order must follow the SORTTYPE
// values: "btn_name" at index 3 is SORTTYPE_NAME.
constexpr std::array<const char*, NUM_KEYS> KEY_BUTTONS{"btn_rarity", "btn_job", "btn_level", "btn_name", "btn_hp",
                                                        "btn_atk",    "btn_def", "btn_mnd",   "btn_pp"};
// Toggle i stands for filter bit 1 << i, so the order must follow FILTER_BRAVE (1), FILTER_LOVE
// (2), FILTER_LOGIC (4) and FILTER_STRANGE (8).
constexpr std::array<const char*, 4> FILTER_TOGGLES{"toggle_brave", "toggle_love", "toggle_logic", "toggle_strange"};

}  // namespace

Ref<BookSortDialog> BookSortDialog::show(BookSortUtil::BookList books, SortCallback callback) {
  auto dialog = make<BookSortDialog>(std::move(books), std::move(callback), false);
  Engine::pushScene(dialog, 0, true);
  return dialog;
}

Ref<BookSortDialog> BookSortDialog::showAtDeckEdit(BookSortUtil::BookList books, std::int32_t order,
                                                   std::int32_t filter, std::int32_t key, SortCallback callback) {
  auto dialog = make<BookSortDialog>(std::move(books), std::move(callback), true);
  // These fields carry the preset to bindLayout, so they are filled before the scene is pushed.
  dialog->order_ = order;
  dialog->filter_ = filter;
  dialog->key_ = key;
  Engine::pushScene(dialog, 0, true);
  return dialog;
}

BookSortDialog::BookSortDialog(BookSortUtil::BookList books, SortCallback callback, bool fromDeckEdit)
    : LayoutDialog("BookSortDialogLayout", TYPE_CAPTURED_COVER),
      books_(std::move(books)),
      callback_(std::move(callback)),
      fromDeckEdit_(fromDeckEdit) {}

void BookSortDialog::bindLayout(const BuiltLayout& layout) {
  const std::int32_t presetOrder = order_, presetFilter = filter_, presetKey = key_;
  const auto sort = layout.get<Sprite>("sort");
  keyGroup_ = make<ToggleGroup>();
  for (int i = 0; i < NUM_KEYS; ++i) {
    const auto button = DisplayTreeUtil::get<Sprite>(*sort, KEY_BUTTONS[i]);
    sortButtonList_[i] = DisplayTreeUtil::get<ToggleButton>(*button, "toggle_btn");
    sortTextList_[i] = DisplayTreeUtil::get<ColorTextField>(*button, "text");
    keyGroup_->addItem(sortButtonList_[i]);
  }
  const auto order = layout.get("order");
  orderText_ = DisplayTreeUtil::get<ColorTextField>(*order, "text");
  order->addEventListener(Event::TRIGGERED, bind([this] {
                            setOrder(order_ == BookSortUtil::ORDER_DESCENDING ? BookSortUtil::ORDER_ASCENDING
                                                                              : BookSortUtil::ORDER_DESCENDING);
                          }));
  for (int i = 0; i < 4; ++i) {
    filterToggles_[i] = layout.get<ToggleButton>(FILTER_TOGGLES[i]);
    // flipFilter turns the selection over itself, so the toggle must not do so as well on a tap,
    // or the two would cancel out.
    filterToggles_[i]->setIsToggle(false);
    filterToggles_[i]->addEventListener(Event::TRIGGERED, bind([this, i] { flipFilter(i); }));
  }
  layout.get("btn_activeAll")->addEventListener(Event::TRIGGERED, bind([this] {
                                                  setFilter(BookSortUtil::FILTER_ALL);
                                                }));
  layout.get("btn_ok")->addEventListener(Event::TRIGGERED, bind(&BookSortDialog::ok));
  layout.get("btn_cancel")->addEventListener(Event::TRIGGERED, bind(&BookSortDialog::cancel));

  if (fromDeckEdit_) return apply(presetOrder, presetFilter, presetKey);
  const LocalData& stored = *DataStorage::getLocalData();
  apply(stored.isBookSortDescending() ? BookSortUtil::ORDER_DESCENDING : BookSortUtil::ORDER_ASCENDING,
        stored.getBookSortFilterBit(), stored.getBookSortCategory());
}

// Brings a choice from outside into range: an order other than ascending becomes descending, bits
// above the four jobs are dropped, and a key without a button becomes rarity. Order -1, filter 31
// and key 9 thus give descending, 15 and key 0.
void BookSortDialog::apply(std::int32_t order, std::int32_t filter, std::int32_t key) {
  setOrder(order == BookSortUtil::ORDER_ASCENDING ? order : BookSortUtil::ORDER_DESCENDING);
  setFilter(filter & BookSortUtil::FILTER_ALL);
  selectKey(key >= 0 && key < NUM_KEYS ? key : BookSortUtil::SORTTYPE_RARITY);
  // Added last, so that neither the selection made here nor one the group made while being filled
  // counts as a player's change and plays the sound.
  keyGroup_->addEventListener(Event::CHANGE, bind(&BookSortDialog::onKeyChange));
}

void BookSortDialog::setOrder(std::int32_t order) {
  order_ = order;
  orderText_->setText(GameSetting::getUIText(order == BookSortUtil::ORDER_DESCENDING ? "sort.order.descending"
                                                                                     : "sort.order.ascending"));
}

void BookSortDialog::setFilter(std::int32_t filter) {
  filter_ = filter;
  // Filter 5, for example, selects toggles 0 and 2, brave and logic.
  for (int i = 0; i < 4; ++i) filterToggles_[i]->setIsSelected((filter & 1 << i) != 0);
}

// Changes one bit and leaves the rest: from 15, flipping index 1 gives 13. With all four off the
// filter is 0, which lets no book through.
void BookSortDialog::flipFilter(int index) {
  const bool selected = !filterToggles_[index]->isSelected();
  filterToggles_[index]->setIsSelected(selected);
  selected ? filter_ |= 1 << index : filter_ &= ~(1 << index);
}

void BookSortDialog::selectKey(int index) {
  // On the first call the index is still -1, and there is no earlier text to set back.
  if (currentSelectSortIndex_ >= 0) sortTextList_[currentSelectSortIndex_]->setOutlineColor(KEY_OUTLINE);
  currentSelectSortIndex_ = index;
  key_ = index;
  sortTextList_[index]->setOutlineColor(CHOSEN_KEY_OUTLINE);
  // currentSelectSortIndex_ is already updated here, so a change event raised by this call finds
  // its own index current and onKeyChange returns.
  if (keyGroup_->selectedIndex() != index) keyGroup_->setSelectedIndex(index);
}

void BookSortDialog::onKeyChange() {
  const int index = keyGroup_->selectedIndex();
  if (index < 0 || index == currentSelectSortIndex_) return;
  selectKey(index);
  SoundManager::playEffect(SoundEffectConstants::BUTTON_PUSH);
}

void BookSortDialog::addedToContainer() {
  // The "show" tween starts only in the later callback; hidden until then, the dialog cannot be
  // drawn in its resting state first.
  displaySprite->setVisible(false);
  addChild(displaySprite);
  EngineCore::addSequentialCallback(bind([this] {
    displaySprite->setVisible(true);
    TweenAnimator::startItself(displaySprite, "show");
  }));
}

void BookSortDialog::ok() {
  if (closing_) return;
  // Sorts books_ in place, and the callback gets a pointer to that member, so a caller that needs
  // the list beyond the dialog's life must copy it.
  BookSortUtil::processSort(books_, order_ == BookSortUtil::ORDER_DESCENDING, filter_, key_);
  callback_(key_, &books_);
  if (!fromDeckEdit_) {
    DataStorage::getLocalData()->setBookSortConfig(order_ == BookSortUtil::ORDER_DESCENDING, key_);
    DataStorage::getLocalData()->setBookSortFilterBit(filter_);
    DataStorage::saveLocalData();
  }
  hideAndPop();
}

void BookSortDialog::cancel() {
  if (closing_) return;
  callback_(-1, nullptr);
  hideAndPop();
}

/// Further taps on OK or cancel are ignored from the first on, so the caller hears once and the dialog pops once.
void BookSortDialog::hideAndPop() {
  closing_ = true;
  // If no "hide" tween starts, nothing would call close later, so it is called at once.
  if (!TweenAnimator::startItself(displaySprite, "hide", false, bind([this] { close(); }))) close();
}

void BookSortDialog::onDispose() {
  // Drops the callback along with whatever it captured. keyGroup_ is still null if the layout was
  // never bound.
  callback_ = nullptr;
  if (keyGroup_) keyGroup_->removeAllItems();
  LayoutDialog::onDispose();
}

}  // namespace vyx
