#pragma once

#include <array>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "scene/formation/DeckBook.h"
#include "scene/formation/DeckContext.h"
#include "scene/formation/InventoryBook.h"
#include "scene/formation/MyBookList.h"
#include "ui/book/BookStatusCallout.h"
#include "ui/book/LongPressGaugeUI.h"

namespace vyx {

class BookSortDialog;
class ColorTextField;
class ContainerButton;
class SwipeGesture;

/// The deck editor: the deck of each job, three main slots and four sub slots, filled by dragging owned books out of a
/// paged inventory.
class FormationScene : public BaseScene, public DeckContext {
public:
  static constexpr int NUM_MAIN = 3;
  static constexpr int NUM_SUB = 4;
  static constexpr int NUM_SLOTS = NUM_MAIN + NUM_SUB;
  using Keys = std::array<std::int32_t, NUM_SLOTS>;

  // The steps of the first deck edit, and where they come from.
  static constexpr int TUTORIAL_OPENED = 0;
  static constexpr int TUTORIAL_DROPPED = 1;
  static constexpr int TUTORIAL_MOVED = 2;

  /// The owned books are read at once.
  explicit FormationScene(bool jobChangeDisabled = false, bool pushedScene = true);

  /// Replaces the stack; leaving switches to a new home screen.
  static Ref<FormationScene> switchScene();
  /// Over the current scene; leaving pops it.
  static Ref<FormationScene> pushScene();

  // The bookkeeping that slots and entries call.
  void setCurrentBookKey(std::int32_t key);
  std::int32_t getCurrentBookKey() const { return currentBookKey_; }
  void removeCurrentBookKey();
  void checkPossibleDroppedMainDeck();
  void enableMainDeckDropped();
  bool isMatchDeckJob(std::int32_t key) const;
  bool isMainBookKey(std::int32_t key) const;
  void setTempBookKeyCurrentBook(std::int32_t key);
  void setOldBook(std::int32_t key) { oldBookKey_ = key; }
  std::int32_t getOldBookKey() const { return oldBookKey_; }
  void removeOldBookKey() { oldBookKey_ = -1; }
  void restoreMyBook(std::int32_t key);
  Ref<BookData> getMyBookData(std::int32_t key) const { return myBooks_.getBookData(key); }
  bool isEditableMyBook(std::int32_t key) const { return myBooks_.isBookEditable(key); }
  void setEditableMyBook(std::int32_t key) { myBooks_.setEditable(key); }
  void setUnEditableMyBook(std::int32_t key) { myBooks_.setUnEditable(key); }
  /// False for a book whose definition keeps it out of every deck.
  bool isOrganizable(std::int32_t key) const;
  std::int32_t getAverageMainDeckLevel() const override { return avarageMainDeckLevel_; }
  std::int32_t getCurrentDeckJob() const override { return currentDeckJob_; }
  void initBaseMainStatus() { baseDeckStatus_.fill(0); }
  void startBookLongPress(const DisplayObject& sprite);
  void finishBookLongPress(bool canceled) { gauge_->finish(canceled); }
  BookStatusCallout& getBookStatusCallout() { return *statusCallout_; }
  /// After a long press: 0 the main slots' books, 1 the sub slots', 2 the page's.
  void showBookDetail(std::int32_t key, int type, const Ref<DragSourceComponent>& dragSource);
  void processTutorial(int phase);

  /// The keys of the slots as they stand.
  Keys createTempDeckList() const;
  std::int32_t currentDeckIndex() const { return currentDeckIndex_; }
  /// The values of the status panel: deck level, HP, ATK, DEF, MND.
  const std::array<std::int32_t, 5>& shownStatus() const { return shownStatus_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void bindLayout(const BuiltLayout& layout);
  void bindTabs(const BuiltLayout& layout);
  void start();
  void setupDeckInfo(bool changedDeck);
  void updateJobInfo(std::int32_t job);
  void fillPage(std::int32_t sortType = -1);
  void updatePageInfo();
  void updateStatus(bool isReset = false);
  void showStatusArrow(int index, int comparison);
  bool isSetMainDeck() const;
  bool isEditedDeck() const;
  void backScene();
  void leave();
  void sendSaveDack(const Action& callback);
  void changeDeck(int index);
  void switchDeck(int index);
  void turnPageMyBooks(bool next);
  void onSwipe();
  void showSortDialog();
  void showDeckSkills();
  void onInventoryEnter();
  void onInventoryExit();
  void onInventoryDrop();

  const bool jobChangeDisabled_;
  const bool pushedScene_;
  MyBookList myBooks_;
  std::int32_t currentDeckIndex_ = 0;
  std::int32_t currentDeckJob_ = 0;
  Keys deckList_{};
  std::int32_t currentDeckIconKey_ = -1;
  std::int32_t currentBookKey_ = -1;
  std::int32_t oldBookKey_ = -1;
  std::int32_t avarageMainDeckLevel_ = 0;
  std::array<std::int32_t, 5> baseDeckStatus_{};
  std::array<std::int32_t, 5> shownStatus_{};
  std::int32_t sortOrder_ = BookSortUtil::ORDER_DESCENDING;
  std::int32_t sortFilter_ = BookSortUtil::FILTER_ALL;
  std::int32_t sortCategory_ = BookSortUtil::SORTTYPE_LEVEL;
  bool leaving_ = false;

  std::array<Ref<DeckBook>, NUM_MAIN> mainSlots_;
  std::array<Ref<DeckBook>, NUM_SUB> subSlots_;
  std::array<Ref<InventoryBook>, MyBookList::DISPLAY_BOOKS_NUM> entries_;
  Ref<DeckDropTargetListener> inventoryListener_;
  Ref<Sprite> selection_;
  Ref<SwipeGesture> swipe_;
  std::array<Ref<ContainerButton>, 4> jobTabs_;
  std::array<Ref<ColorTextField>, 4> rankTexts_;
  Ref<ContainerButton> arrowLeft_;
  Ref<ContainerButton> arrowRight_;
  Ref<ContainerButton> backButton_;
  Ref<ColorTextField> pageNumber_;
  Ref<ColorTextField> pageDenom_;
  std::array<Ref<ColorTextField>, 5> statusTexts_;
  std::array<Ref<Image>, 5> statusArrows_;
  std::array<Ref<Texture>, 4> arrowTextures_;
  Ref<BookStatusCallout> statusCallout_;
  Ref<LongPressGaugeUI> gauge_ = make<LongPressGaugeUI>();
  Weak<BookSortDialog> sortDialog_;
  Ref<BaseScene> bookDetail_;
  Ref<BaseScene> deckSkills_;
};

}  // namespace vyx
