// The deck editor's status panel, its saving and leaving, its pages, its sort and what it opens over itself.
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/dnd/DragDropManager.h"
#include "platform/display/Image.h"
#include "platform/display/gestures/SwipeGesture.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/formation/AbilitySkillConfirmDialog.h"
#include "scene/formation/FormationScene.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/book/BookDetailDialog.h"
#include "ui/book/BookSortDialog.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

constexpr double PAGE_SHIFT = 200;
constexpr double PAGE_SECONDS = 0.15;
constexpr int LEVEL = 0;
// The steps of the first deck edit's guide and callouts.
constexpr int GUIDE_FIRST_DECK = 1;
constexpr int CALLOUT_SUB_SLOT = 1;
constexpr int CALLOUT_BACK = 2;

// Returns exactly -1, 0 or 1; showStatusArrow adds one and uses the result as an index.
int compare(std::int32_t value, std::int32_t base) {
  return value > base ? 1 : value < base ? -1 : 0;
}

void failDeck() {
  MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUIText("message.error.response_mismatch"),
                      bindStatic(&Engine::recoverScene));
}

}  // namespace

// Main slots come first, then sub slots, with -1 for an empty one. It reads the placed books and
// ignores previews, so a drag in progress does not count as an edit.
FormationScene::Keys FormationScene::createTempDeckList() const {
  Keys keys{};
  for (int i = 0; i < NUM_MAIN; ++i) keys[i] = mainSlots_[i]->getBookKey();
  for (int i = 0; i < NUM_SUB; ++i) keys[NUM_MAIN + i] = subSlots_[i]->getBookKey();
  return keys;
}

bool FormationScene::isSetMainDeck() const {
  return std::ranges::any_of(mainSlots_, [](const auto& slot) { return slot->getBookKey() > 0; });
}

// Position counts: swapping two books makes the deck edited even though it holds the same books.
bool FormationScene::isEditedDeck() const {
  return createTempDeckList() != deckList_;
}

// Totals the main slots as they would look with the current preview, then compares them with
// baseDeckStatus_. `isReset` makes the shown values the new base, which clears the arrows.
void FormationScene::updateStatus(bool isReset) {
  std::array<std::int64_t, 5> sums{};
  int count = 0;
  for (const auto& slot : mainSlots_) {
    // An empty preview has no temporary book, so getBookData would fall back to the placed one and
    // count it; the slot has to be skipped here.
    if (slot->getTempBookKey() == DeckBook::PREVIEW_EMPTY) continue;
    const Ref<BookData> book = slot->getBookData();
    if (!book) continue;
    const StatusParam none;
    const StatusParam& status = book->status ? *book->status : none;
    const std::array<std::int32_t, 5> values{book->level, status.maxHp, status.atk, status.def, status.mnd};
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += values[i];
    ++count;
  }
  // The level is an average rounded down, unlike the other values, which are sums: levels 10 and
  // 15 give 25 / 2 = 12. With no book the level is 0, which also avoids dividing by zero.
  shownStatus_[LEVEL] = count > 0 ? static_cast<std::int32_t>(sums[LEVEL] / count) : 0;
  for (std::size_t i = 1; i < sums.size(); ++i) {
    // The sums are kept in 64 bits and clamped, so large values stop at the 32-bit limit instead
    // of wrapping.
    shownStatus_[i] = static_cast<std::int32_t>(std::clamp<std::int64_t>(sums[i], INT32_MIN, INT32_MAX));
  }
  // Stored before the sub slots refresh below, so a refresh that asks for the average level can
  // get the new one.
  avarageMainDeckLevel_ = shownStatus_[LEVEL];
  for (std::size_t i = 0; i < shownStatus_.size(); ++i) statusTexts_[i]->setText(std::to_string(shownStatus_[i]));
  for (const auto& slot : subSlots_) slot->updateSkillPowerPercent();

  // While the base holds no main book, every change takes a new base.
  const bool takesBase = baseDeckStatus_[LEVEL] == 0 || isReset;
  // With a base attack of 100, a shown 120 gives an up arrow; once 120 is taken as the base, the
  // comparison is 0 and the arrow goes.
  if (takesBase) baseDeckStatus_ = shownStatus_;
  for (int i = 0; i < static_cast<int>(shownStatus_.size()); ++i) {
    showStatusArrow(i, takesBase ? 0 : compare(shownStatus_[i], baseDeckStatus_[i]));
  }
}

// `comparison` must be -1, 0 or 1, picking "down", "def" or "up". On 0 the tween still starts, so
// the text leaves its earlier state, but the arrow is hidden.
void FormationScene::showStatusArrow(int index, int comparison) {
  static constexpr const char* TWEENS[] = {"down", "def", "up"};
  TweenAnimator::startItself(statusTexts_[index], TWEENS[comparison + 1], true);
  const Ref<Image>& arrow = statusArrows_[index];
  arrow->setVisible(comparison != 0);
  if (comparison == 0) return;
  // Textures 0 and 1 are the level's up and down arrows, 2 and 3 those of the other values. A
  // falling attack gives 2 + 1 = 3.
  const int texture = (index == LEVEL ? 0 : 2) + (comparison > 0 ? 0 : 1);
  if (const Ref<Texture>& picture = arrowTextures_[texture]) {
    arrow->setTexture(picture);
    arrow->readjustSize();
  }
}

// Asks before leaving when the deck has no main book or has unsaved edits. The lock is released
// before a dialog opens, since its buttons need touches.
void FormationScene::backScene() {
  if (leaving_) return;
  Engine::lockTouchInput(this);
  const auto stay = [this] { Engine::unlockTouchInput(this); };
  // Tested before the edits, so a deck without a main book is never offered for saving on the way
  // out.
  if (!isSetMainDeck()) {
    Engine::unlockTouchInput(this);
    MessageDialog::show(
        MessageDialog::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText("%formation.confirm.not.mainDeck"),
        bind([this, stay](int button) { button == MessageDialog::RESULT_POSITIVE ? leave() : stay(); }));
  } else if (isEditedDeck()) {
    Engine::unlockTouchInput(this);
    MessageDialog::show(MessageDialog::TYPE_MESSAGE_THREE_CHOICES, GameSetting::getUIText("%formation.confirm.edited"),
                        bind([this, stay](int button) {
                          // leave runs only as the save's callback, so a failed save does not
                          // leave the editor.
                          if (button == MessageDialog::RESULT_POSITIVE)
                            return sendSaveDack(bind(&FormationScene::leave));
                          button == MessageDialog::RESULT_NEGATIVE ? leave() : stay();
                        }));
  } else {
    leave();
  }
}

/// Tells the server of the deck's job, then goes back to where the editor came from.
void FormationScene::leave() {
  // Reached directly, from dialog buttons and after a save; the flag lets only one request go out.
  if (leaving_) return;
  leaving_ = true;
  Engine::lockTouchInput(this);
  const auto onAnswer = [this] {
    // The player's current deck changes only once the request has been answered.
    UserDataWrapper::wrapper().setCurrentDeckIndex(currentDeckIndex_);
    const UserDataWrapper& player = UserDataWrapper::wrapper();
    if (player.equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT) ||
        player.equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT + 1)) {
      Hub::get().finishGuideCallout();
    }
    // An editor pushed over another scene returns to it by a pop; otherwise there is nothing
    // beneath to return to and it goes home.
    if (pushedScene_) return Engine::popScene(this, TransitionEffect::TYPE_FADE);
    Navigator::get().toHome();
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Requests::GENERAL_FINISH_EDIT_DECK, {currentDeckIndex_}),
                                    bind(onAnswer));
}

// Stores the placed books in the player's data, sends them to the server and runs `callback` only
// after a successful answer. An unchanged deck returns at once without running `callback`, so
// callers test isEditedDeck first.
void FormationScene::sendSaveDack(const Action& callback) {
  const Keys keys = createTempDeckList();
  if (keys == deckList_) return;
  // The first filled slot gives the icon. As main slots lead the list, a sub slot's book is used
  // only when no main book is placed: keys -1, -1, 8 give 8. An empty deck gives -1.
  const auto icon = std::ranges::find_if(keys, [](std::int32_t key) { return key > 0; });
  currentDeckIconKey_ = icon == keys.end() ? -1 : *icon;
  const IntList deck(std::vector<std::int32_t>(keys.begin(), keys.end()));
  if (!UserDataWrapper::wrapper().setDeck(currentDeckIndex_, deck, currentDeckIconKey_)) return failDeck();

  const auto result = make<DeckFormationResult>();
  result->currentDeckIndex = currentDeckIndex_;
  result->deck = deck;
  result->deckIconKey = currentDeckIconKey_;
  Engine::lockTouchInput(this);
  // `keys` is captured by value, so deckList_ becomes exactly what was sent.
  const auto onAnswer = [this, keys, callback](const Value& answer) {
    Engine::unlockTouchInput(this);
    // An answer without the expected integer reads as -1 and fails like any other nonzero result.
    // deckList_ then keeps its old keys, so the deck still counts as edited.
    if (answer.getOr(0).integerOr(-1) != 0) return failDeck();
    deckList_ = keys;
    // The saved deck becomes the base for later comparisons.
    updateStatus(true);
    callback();
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithObject(Requests::GENERAL_SAVE_DECK, result), bind(onAnswer));
}

// Switching goes through the same two questions as backScene, in the same order.
void FormationScene::changeDeck(int index) {
  if (!isSetMainDeck()) {
    MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText("%formation.confirm.not.mainDeck"),
                        bind([this, index](int button) {
                          // Going on switches without saving, so edits to the sub slots are
                          // dropped; the other button keeps the current deck.
                          if (button == MessageDialog::RESULT_POSITIVE) switchDeck(index);
                        }));
  } else if (isEditedDeck()) {
    // The second button drops the edits: there is no way to stay.
    MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText("%formation.confirm.edited"),
                        bind([this, index](int button) {
                          if (button != MessageDialog::RESULT_POSITIVE) return switchDeck(index);
                          // The switch waits for the save to succeed, because sendSaveDack reads
                          // the slots that switchDeck is about to refill.
                          sendSaveDack(bind([this, index] { switchDeck(index); }));
                        }));
  } else {
    switchDeck(index);
  }
}

void FormationScene::switchDeck(int index) {
  currentDeckIndex_ = index;
  setupDeckInfo(true);
}

// Slides the old page out, swaps the entries while it is faded, then slides the new page in.
// Touches stay locked on selection_ until the second tween ends, so turns cannot overlap.
void FormationScene::turnPageMyBooks(bool next) {
  if (!myBooks_.canTurnPage(next)) return;
  Engine::lockTouchInput(selection_.get());
  const double deltaX = next ? -PAGE_SHIFT : PAGE_SHIFT;
  // Taken before the tween moves the list. With a rest of 100, the next page leaves towards -100,
  // starts again at 300 and ends at 100; without this value the list would drift with each turn.
  const double restX = selection_->x();
  const auto turned = [this, next, deltaX, restX] {
    // If the turn fails after all, position and opacity are put back, since the first tween has
    // already moved and faded the list.
    if (!myBooks_.turnPage(next)) {
      selection_->setX(restX);
      selection_->setAlpha(1);
      return Engine::unlockTouchInput(selection_.get());
    }
    fillPage();
    // The new page comes in from the other side and stops where the old one stood.
    selection_->setX(restX - deltaX);
    TweenAnimator::startTween(selection_, "FADEIN_MOVE_X", {{"time", PAGE_SECONDS}, {"deltaX", deltaX}},
                              bind([this] { Engine::unlockTouchInput(selection_.get()); }));
    updatePageInfo();
  };
  TweenAnimator::startTween(selection_, "FADEOUT_MOVE_X", {{"time", PAGE_SECONDS}, {"deltaX", deltaX}}, bind(turned));
}

void FormationScene::onSwipe() {
  if (Engine::isTouchInputLocked()) return;
  // A swipe to the left has a negative offset and brings the next page. The arrows' enabled state
  // also limits swipes, so both ways of turning obey the same bounds.
  if (swipe_->offsetX() < 0 && arrowRight_->enabled()) return turnPageMyBooks(true);
  if (swipe_->offsetX() > 0 && arrowLeft_->enabled()) turnPageMyBooks(false);
}

void FormationScene::showSortDialog() {
  BookSortUtil::BookList books;
  for (const auto& [key, book] : UserDataWrapper::wrapper().getBooks()) {
    // Only books that myBooks_ can supply are offered for sorting.
    if (book && myBooks_.getBookData(key)) books.push_back(book);
  }
  const auto onSorted = [this](std::int32_t key, const BookSortUtil::BookList* sorted) {
    // Without a sorted list the entries and the remembered order stay as they were.
    if (!sorted || !sortDialog_) return;
    myBooks_.applySortedBook(*sorted);
    fillPage(key);
    updatePageInfo();
    // Read back from the dialog so that its next opening starts with the same order, filter and
    // category.
    sortOrder_ = sortDialog_->sortOrder();
    sortFilter_ = sortDialog_->sortFilter();
    sortCategory_ = sortDialog_->sortCategory();
  };
  sortDialog_ =
      BookSortDialog::showAtDeckEdit(std::move(books), sortOrder_, sortFilter_, sortCategory_, bind(onSorted));
}

void FormationScene::showDeckSkills() {
  const Keys keys = createTempDeckList();
  // The previous dialog is passed in for reuse and the returned one kept. The keys are those now
  // in the slots, saved or not.
  deckSkills_ = AbilitySkillConfirmDialog::show(IntList(std::vector<std::int32_t>(keys.begin(), keys.end())),
                                                avarageMainDeckLevel_, currentDeckJob_, deckSkills_);
}

// Opens the details of a long-pressed book, with its neighbours to page through. `type` 0 lists
// the main slots, 1 the sub slots and any other value the inventory entries shown.
void FormationScene::showBookDetail(std::int32_t key, int type, const Ref<DragSourceComponent>& dragSource) {
  std::vector<std::int32_t> keys;
  const auto add = [&keys](std::int32_t each) {
    if (each > 0) keys.push_back(each);
  };
  if (type == 0) {
    for (const auto& slot : mainSlots_) add(slot->getBookKey());
  } else if (type == 1) {
    for (const auto& slot : subSlots_) add(slot->getBookKey());
  } else {
    for (const auto& entry : entries_) add(entry->getBookKey());
  }
  const auto found = std::ranges::find(keys, key);
  // Empty slots are left out of the list, so the index is not the slot's number: slots 5, -1, 9
  // give the list 5, 9, and book 9 has index 1. A key not found opens the first book.
  const int index = found == keys.end() ? 0 : static_cast<int>(found - keys.begin());
  const auto kept = bookDetail_.as<BookDetailDialog>();
  if (keys.empty() || (kept && kept->isBusy())) return;
  // Without a press under way no detail opens, and the book stays free to drag.
  if (!gauge_->isPressing()) return;
  if (DragDropManager::isDragging()) DragDropManager::cancelDrag();
  // The source stays disabled while the details are open, so the press that opened them cannot
  // turn into a drag.
  dragSource->setEnabled(false);
  // Held weakly, because the slot or entry may be gone by the time the dialog closes.
  const Weak<DragSourceComponent> pressed = dragSource;
  gauge_->finish(false, bind([this, keys, index, pressed] {
                   bookDetail_ = BookDetailDialog::show(keys[index], index, keys, bookDetail_.as<BookDetailDialog>());
                   // A one-time listener, since the dialog is reused and lasting listeners would
                   // pile up with each opening.
                   bookDetail_->addEventListenerOnce(BookDetailDialog::CLOSED_EVENT, bind([pressed] {
                                                       if (const auto source = pressed.lock()) source->setEnabled(true);
                                                     }));
                 }));
}

// Guides the first deck edit and does nothing at any other tutorial progress. DeckBook reports
// drops and moves here, so each phase must leave the controls in a state from which the player can
// go on.
void FormationScene::processTutorial(int phase) {
  const UserDataWrapper& player = UserDataWrapper::wrapper();
  if (player.isCompletedTutorial() || !player.equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT)) return;
  switch (phase) {
    case TUTORIAL_OPENED:
      for (const auto& slot : mainSlots_) {
        slot->disableDraged();
        slot->disableDropped();
      }
      // Starts at 1 so that the first sub slot remains a target, the one the callout points to.
      for (int i = 1; i < NUM_SUB; ++i) subSlots_[i]->disableDroppedSub();
      for (const auto& tab : jobTabs_) tab->setEnableWithDrawCache(false);
      backButton_->setEnabled(false);
      Engine::openTransition(bind([this] {
                               Hub::get().showGuideDialog(GUIDE_FIRST_DECK, bind([this] {
                                                            Hub::get().showGuideCallout(subSlots_[0]->getDragSource(),
                                                                                        CALLOUT_SUB_SLOT, "top");
                                                          }));
                             }),
                             TransitionEffect::TYPE_FADE, true);
      return;
    case TUTORIAL_DROPPED:
      // With a book placed, the guide points to the way out and opens it.
      Hub::get().updateGuideCallout(backButton_, CALLOUT_BACK, "top");
      backButton_->setEnabled(true);
      return;
    default:
      // The source slot reports this after its book was dropped elsewhere, so the guide returns to
      // the first sub slot and closes the way back until another drop.
      Hub::get().updateGuideCallout(subSlots_[0]->getDragSource(), CALLOUT_SUB_SLOT, "top");
      backButton_->setEnabled(false);
      return;
  }
}

}  // namespace vyx
