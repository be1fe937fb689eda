/*
 * Shows one owned book full screen and lets the player page through a list, zoom in on the figure,
 * lock the book and trade materials for unlock points. show() builds the dialog or reuses a
 * finished one; the first opening loads the small parts and the skeleton before the main layout, a
 * later one loads the skeleton alone. A further book passes through setBook, loadSkeleton and
 * showFurtherSkeleton, while refreshPanels redraws the panels from book_ and def_. The flags
 * opening_, paging_, zooming_ and closing_ keep these flows from overlapping, so a change to one
 * flow has to respect the others' flags.
 */
#include "ui/book/BookDetailDialog.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/display/gestures/SwipeGesture.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/host/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxServletConstants.h"
#include "resources/ResourcePath.h"
#include "runtime/EngineCore.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ToggleButton.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/book/BookAbilityCallout.h"
#include "ui/book/BookInfoTabs.h"
#include "ui/book/MaterialExchangeUI.h"
#include "ui/book/StatusInfo.h"
#include "ui/book/UnlockDialog.h"
#include "ui/book/UnlockInfo.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

// Zooming in sets the back quad to black at alpha 0.7; zooming out sets it to white at 0.3.
constexpr std::uint32_t BACK_WHITE = 0xFFFFFF;
constexpr std::uint32_t BACK_BLACK = 0x000000;
constexpr double BACK_ALPHA = 0.3;
constexpr double ZOOMED_ALPHA = 0.7;
constexpr const char* IDLE = "talk_idle_loop";
// An index into a book's uiVoices. The element there is itself a list of voices, from which
// playVoice draws one at random.
constexpr int PROFILE_VOICES = 0;
constexpr int NOTICE_BOOK_DETAIL = 2;

}  // namespace

Ref<BookDetailDialog> BookDetailDialog::show(std::int32_t uKey, int currentIndex, std::vector<std::int32_t> keyList,
                                             const Ref<BookDetailDialog>& cachedScene, bool result) {
  Ref<BookDetailDialog> dialog = cachedScene;
  // A second tap while the dialog is on its way, or on show, opens nothing more.
  if (dialog && dialog->isBusy()) return dialog;
  // A cached dialog whose building never reached its end is not permanent, so it is dropped here
  // and a new one is built.
  const bool reused = dialog && dialog->isPermanentScene();
  if (reused) {
    // The key is read before the list is moved away. The index is clamped into the list, so index
    // 7 in a list of three opens the third book; an empty list falls back to uKey.
    const std::int32_t key = keyList.empty() ? uKey : keyList.at(std::clamp<int>(currentIndex, 0, keyList.size() - 1));
    dialog->setBookListData(key, currentIndex, std::move(keyList));
  } else {
    dialog = make<BookDetailDialog>(uKey, currentIndex, std::move(keyList), result);
  }
  // Set before the state change is sent, because the dialog joins the scene stack only in the
  // callback. Until then this flag alone makes isBusy() true and stops a second tap from pushing
  // the same dialog twice.
  dialog->opening_ = true;
  Hub::get().pushSendChangeState(Hub::STATE_HOME, bindStatic([dialog, reused] {
                                   dialog->opening_ = false;
                                   Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, !reused);
                                 }));
  return dialog;
}

BookDetailDialog::BookDetailDialog(std::int32_t uKey, int currentIndex, std::vector<std::int32_t> keyList, bool result)
    : BaseScene(TYPE_COVER_ALL), result_(result) {
  setBookListData(uKey, currentIndex, std::move(keyList));
}

// Two phases count as busy: waiting for the state change, which opening_ covers, and being on the
// scene stack, which is looked up each time and so needs no flag of its own.
bool BookDetailDialog::isBusy() const {
  const auto scenes = Engine::getScenes();
  return opening_ || std::ranges::any_of(scenes, [this](const Ref<BaseScene>& scene) { return scene.get() == this; });
}

// A list of one book is stored as no list, so an empty keyList_ means that there is nothing to
// page through. Both updatePaging and the slide code test for at least two keys.
void BookDetailDialog::setBookListData(std::int32_t uKey, int currentIndex, std::vector<std::int32_t> keyList) {
  if (keyList.size() > 1) {
    keyList_ = std::move(keyList);
    currentIndex_ = std::clamp<int>(currentIndex, 0, static_cast<int>(keyList_.size()) - 1);
  } else {
    keyList_.clear();
    currentIndex_ = 0;
  }
  setBook(uKey);
  // In the constructor the layout is not bound yet and there are no panels to fill; bindLayout
  // does it later. On reuse the panels exist and are redrawn at once, starting from the skill tab.
  if (root_) {
    refreshPanels();
    tabs_->changeTab(BookInfoTabs::SKILL);
  }
}

/// A key that names no owned book ends in the error dialog.
void BookDetailDialog::setBook(std::int32_t key) {
  book_ = UserDataWrapper::wrapper().getBook(key);
  def_ = book_ ? GameSetting::getBook(book_->bookId) : nullptr;
  if (!def_) throw ResponseMismatchError("no owned book of key " + std::to_string(key));
}

// Loading runs in two stages. The prepare_ queue brings the ability row, the callout, the material
// item and the skeleton, all of which bindLayout uses; only when it reports 1 does the main layout
// start on the scene's own queue. The caller's onProgress follows the second stage alone.
void BookDetailDialog::setupProgress(const ProgressCallback& onProgress) {
  prepare_ = make<TaskQueue>();
  const Ref<TaskQueue>& prepare = prepare_;
  Engine::setupLayoutForTask(prepare, "_AbilityListItem",
                             bind([this](const Ref<BuiltLayout>& layout) { abilityRow_ = layout; }));
  Engine::setupLayoutForTask(prepare, "_AbilityInfoCallout", bind([this](const Ref<BuiltLayout>& layout) {
                               abilityCallout_ = make<BookAbilityCallout>(layout->root());
                             }));
  exchange_ = make<MaterialExchangeUI>();
  Engine::setupLayoutForTask(prepare, "_RequestMaterial",
                             bind([this](const Ref<BuiltLayout>& layout) { exchange_->setItemLayout(layout); }));
  // The task ends when loadSkeleton calls back, not when this function returns, so skeleton_ is
  // filled before the second stage begins.
  prepare->addTask(bind([this] { loadSkeleton(prepare_->doneCallback()); }));
  prepare->registerOnProgress(bind([this, onProgress](double ratio) {
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, "StatusLayout",
                               bind([this](const Ref<BuiltLayout>& layout) { bindLayout(*layout); }));
    queue->registerOnProgress(bind([this](double done) {
      // The scene becomes permanent only when the whole second queue is done, so a half-built
      // dialog is not taken for a reusable one.
      if (done >= 1) scenePermanent = true;
    }));
    queue->startTask(onProgress);
  }));
  prepare->startTask();
}

void BookDetailDialog::bindLayout(const BuiltLayout& layout) {
  root_ = layout.root();
  quad_ = layout.get("quad");
  character_ = layout.get<SkeletonModel>("character");
  upper_ = layout.get<Sprite>("upperSprite");
  lower_ = layout.get<Sprite>("lowerSprite");
  arrowLeftSprite_ = layout.get<Sprite>("arrowLeftSprite");
  arrowRightSprite_ = layout.get<Sprite>("arrowRightSprite");
  layout.get("btn_back")->addEventListener(Event::TRIGGERED, bind(&BookDetailDialog::close));
  voiceButton_ = layout.get<ContainerButton>("btn_voice");
  voiceButton_->addEventListener(Event::TRIGGERED, bind(&BookDetailDialog::playVoice));
  zoomButton_ = layout.get<ContainerButton>("btn_zoom");
  zoomButton_->addEventListener(Event::TRIGGERED, bind(&BookDetailDialog::processZoomInBook));

  character_->addTouchEvent(bind([this] {
    if (zooming_) processZoomOutBook();
  }));
  // The figure takes taps only while zoomed in, where a tap anywhere on it zooms out again.
  character_->setTouchable(false);
  // This first skeleton becomes the model's own. Books shown later are put over it by
  // showFurtherSkeleton.
  character_->setup(pendingSkeletonName_, skeleton_.resource);
  character_->changeAnimation(IDLE, true);
  TweenAnimator::startItself(character_, "loop", true);

  lock_ = layout.get<ToggleButton>("btn_toggle_lock");
  // The button does not flip by itself. The handler flips it at once, ahead of the server, and
  // setLockToggle later sets it from the state the answer brought.
  lock_->setIsToggle(false);
  lock_->addEventListener(Event::TRIGGERED, bind([this] {
                            if (!lock_->isEnabled()) return;
                            lock_->setIsSelected(!lock_->isSelected());
                            processChangeFavoriteBook(lock_->isSelected());
                          }));

  status_ = make<StatusInfo>(*upper_);
  tabs_ = make<BookInfoTabs>(layout.get<Sprite>("skillSprite"), abilityRow_, abilityCallout_);
  unlockInfo_ =
      make<UnlockInfo>(*layout.get<Sprite>("ulpSprite"), bind(&BookDetailDialog::processExchangeMaterialToUlp),
                       bind(&BookDetailDialog::processOpenUnlockList));
  // Needs status_, tabs_, unlockInfo_, lock_ and both arrow sprites, so it has to stay below their
  // creation.
  refreshPanels();
  tabs_->changeTab(BookInfoTabs::SKILL);

  arrowLeft_ = layout.get("btn_arrowLeft");
  arrowLeft_->addEventListener(Event::TRIGGERED, bind([this] { processSlideBookEvent(PREV_BOOK_EVENT); }));
  arrowRight_ = layout.get("btn_arrowRight");
  arrowRight_->addEventListener(Event::TRIGGERED, bind([this] { processSlideBookEvent(NEXT_BOOK_EVENT); }));
  const auto area = layout.get("swipearea");
  area->setTouchable(true);
  swipe_ = make<SwipeGesture>(*area);
  swipe_->addEventListener(
      Gesture::RECOGNIZED, bind([this] {
        // A swipe is seen even under the loading overlay of a page change.
        if (keyList_.size() < 2 || zooming_ || paging_ || Engine::isTouchInputLocked() || Engine::isLoadingShown())
          return;
        // A finger moving right, with a positive offset, pulls in the previous book; any other
        // offset brings the next.
        processSlideBookEvent(swipe_->offsetX() > 0 ? PREV_BOOK_EVENT : NEXT_BOOK_EVENT);
      }));
  // Stays hidden until addedToContainer starts the appear tween.
  root_->setVisible(false);
  addChild(root_);
}

void BookDetailDialog::refreshPanels() {
  status_->update(*book_, *def_);
  tabs_->update(book_, def_);
  unlockInfo_->update(*book_);
  // Comes after the update, so that a dialog opened from a result ends with its unlock buttons off
  // whatever the update has set.
  if (result_) unlockInfo_->setButtonEnable(false);
  setLockToggle();
  updatePaging();
}

// A forced favorite shows as locked and cannot be switched: it differs from FAVORITE_OFF, so the
// toggle is selected, and it equals FAVORITE_FORCE, so the toggle is disabled.
void BookDetailDialog::setLockToggle() {
  lock_->setIsSelected(book_->favorite != BookData::FAVORITE_OFF);
  lock_->setIsEnabled(book_->favorite != BookData::FAVORITE_FORCE);
}

void BookDetailDialog::updatePaging() {
  const bool pages = keyList_.size() > 1;
  arrowLeftSprite_->setVisible(pages);
  arrowRightSprite_->setVisible(pages);
}

// The reuse path. show() has already set the new book and redrawn the panels through
// setBookListData, which leaves only the figure to load and swap.
void BookDetailDialog::setupProgressForPermanent(const ProgressCallback& onProgress) {
  root_->setVisible(false);
  loadSkeleton(bind([this, onProgress] {
    showFurtherSkeleton();
    onProgress(1);
  }));
}

void BookDetailDialog::loadSkeleton(const Action& done) {
  // Name and id are copied now, since def_ may point to another book by the time the load answers.
  const std::string name = VyxUtil::getBookSkillSkeletonName(def_->id);
  const std::int32_t id = def_->id;
  SkeletonUtil::loadSkeletonAnimation(name, bind([this, name, id, done](const SkeletonResource& resource) {
                                        skeleton_ = {resource, id};
                                        // The book paged away from stays on screen until the page tween ends.
                                        const std::string shown = std::exchange(pendingSkeletonName_, name);
                                        // Runs after skeleton_ and the pending name have changed,
                                        // with both the new and the former name at hand, because
                                        // the former book's textures may still be drawn.
                                        updateSkeletonResourceCache(name, shown);
                                        done();
                                      }));
}

/// The model keeps the first book's own skeleton and shows at most one other in its place.
void BookDetailDialog::showFurtherSkeleton() {
  // Calling changeSkeleton without an argument takes the further skeleton off the model first;
  // disposing it while it is still displayed would leave the model drawing a dead object.
  character_->changeSkeleton();
  if (further_) further_->dispose();
  further_ = make<SkeletonAnimation>(skeleton_.resource.skeleton, skeleton_.resource.state);
  character_->changeSkeleton(further_);
  character_->changeAnimation(IDLE, true);
  character_->setTouchable(false);
}

/// Keeps the textures of the last ten books; neither the one coming nor the one leaving the screen is released.
void BookDetailDialog::updateSkeletonResourceCache(const std::string& name, const std::string& shown) {
  for (const auto& released : enterSkeletonName(loadedSkeletonResourceNames_, name, shown)) {
    TextureCollector::clearAtName(released);
  }
}

std::vector<std::string> BookDetailDialog::enterSkeletonName(std::vector<std::string>& names, const std::string& loaded,
                                                             const std::string& shown) {
  // A name already listed keeps its place, so the order is that of loading and not of last use.
  if (std::ranges::find(names, loaded) == names.end()) names.push_back(loaded);
  std::vector<std::string> released;
  // With ten names a to j listed, a on screen and k just loaded, the list has eleven entries. The
  // search passes over a, releases b and stops at ten.
  while (static_cast<int>(names.size()) > MAX_CACHE_SKELETON_RESOURCE_NUM) {
    const auto oldest =
        std::ranges::find_if(names, [&](const std::string& each) { return each != loaded && each != shown; });
    // Leaves the loop when only the two protected names remain; without it, erase would be called
    // with the end iterator.
    if (oldest == names.end()) break;
    released.push_back(*oldest);
    names.erase(oldest);
  }
  return released;
}

void BookDetailDialog::addedToContainer() {
  // A reused dialog comes back with closing_ still true from its last close, which would block
  // paging and leaving, so both flags are reset on each entry.
  closing_ = false;
  paging_ = false;
  if (result_) setSimple();
  // The reveal waits for a sequential callback instead of running inside the call that adds the
  // scene. Listeners hear of completion only after the root is visible and the figure has been
  // shown.
  EngineCore::addSequentialCallback(bind([this] {
    root_->setVisible(true);
    TweenAnimator::startItselfWithoutFinish(root_, "appear", true);
    character_->show();
    dispatchEventWith(CREATE_COMPLETED_EVENT);
  }));
}

void BookDetailDialog::transitionOpenFinished() {
  // A dialog opened from a result skips the notice.
  if (!result_) Hub::get().showNoticeDialog(NOTICE_BOOK_DETAIL, 0);
}

void BookDetailDialog::setSimple() {
  unlockInfo_->setButtonEnable(false);
  TweenAnimator::startItself(root_, "simple", true);
}

/// One page change at a time: the next begins when the book before has appeared.
void BookDetailDialog::processSlideBookEvent(std::string_view direction) {
  // Arrow taps and swipes both end here, so these checks cover both. paging_ stays true until the
  // new book has replaced the old one on screen.
  if (keyList_.size() < 2 || paging_ || closing_) return;
  paging_ = true;
  stopVoice();
  Engine::showLoadingWithoutLock();
  const int count = static_cast<int>(keyList_.size());
  const bool next = direction == NEXT_BOOK_EVENT;
  // Going back adds count - 1 instead of subtracting 1, which keeps the sum from going negative.
  // With five books, previous from index 0 gives (0 + 4) % 5 = 4, and next from 4 gives 5 % 5 = 0.
  currentIndex_ = (currentIndex_ + (next ? 1 : count - 1)) % count;
  // From here book_ and def_ are the new book while figure and panels still show the old one. The
  // swap waits for the skeleton and then for the end of the disappear tween.
  setBook(keyList_[currentIndex_]);
  loadSkeleton(bind([this, next] {
    TweenAnimator::startItselfWithoutFinish(
        root_, "disappear", true, bind([this, next] {
          showFurtherSkeleton();
          character_->show();
          TweenAnimator::startItselfWithoutFinish(root_, "appear", true);
          // The bob follows the slide, which it would otherwise cut short.
          TweenAnimator::startItself(character_, next ? "appear1" : "appear0", true,
                                     bind([this] { TweenAnimator::startItself(character_, "loop", true); }));
          startArrowLoops();
          Engine::hideLoading();
          // Released together with the loading overlay, once the new figure is in place. Until
          // then close() refuses to leave.
          paging_ = false;
          refreshPanels();
          tabs_->changeTab(BookInfoTabs::SKILL);
        }));
  }));
}

/// A sway already under way goes on undisturbed.
void BookDetailDialog::startArrowLoops() {
  for (const auto& arrow : {arrowLeft_, arrowRight_}) {
    if (!TweenAnimator::isRunning(arrow, "loop")) TweenAnimator::startItself(arrow, "loop", true);
  }
}

// Turns off the controls around the figure and turns on the figure itself, which becomes the way
// out. Whatever is switched here has to be switched back in processZoomOutBook.
void BookDetailDialog::processZoomInBook() {
  zooming_ = true;
  character_->setTouchable(true);
  zoomButton_->setTouchable(false);
  voiceButton_->setTouchable(false);
  unlockInfo_->setButtonEnable(false);
  tabs_->setTouchable(false);
  abilityCallout_->close();
  // The color is set only if the layout's element really is a Quad; the alpha works for any
  // display object.
  if (auto* back = dynamic_cast<Quad*>(quad_.get())) back->setColor(BACK_BLACK);
  quad_->setAlpha(ZOOMED_ALPHA);
  for (const auto& part : {upper_, lower_, arrowLeftSprite_, arrowRightSprite_}) {
    TweenAnimator::startItself(part, "disappear", true);
  }
  character_->changeAnimation("center", true);
}

void BookDetailDialog::processZoomOutBook() {
  zooming_ = false;
  character_->setTouchable(false);
  // The unlock buttons of a result dialog stay off, as they were before the zoom.
  if (!result_) unlockInfo_->setButtonEnable(true);
  zoomButton_->setTouchable(true);
  voiceButton_->setTouchable(true);
  tabs_->setTouchable(true);
  if (auto* back = dynamic_cast<Quad*>(quad_.get())) back->setColor(BACK_WHITE);
  quad_->setAlpha(BACK_ALPHA);
  TweenAnimator::startItself(upper_, "appear", true);
  TweenAnimator::startItselfWithoutFinish(lower_, "appear", true);
  for (const auto& part : {arrowLeftSprite_, arrowRightSprite_}) {
    // Both arrows call startArrowLoops when they have appeared. The second call does no harm,
    // since a loop already running is left alone.
    TweenAnimator::startItself(part, "appear", true, bind(&BookDetailDialog::startArrowLoops));
  }
  character_->changeAnimation("center_rev", true);
  // Queues the idle loop behind the reverse animation, so the figure returns to rest without a
  // jump.
  character_->appendAnimation(IDLE);
}

void BookDetailDialog::playVoice() {
  // A book without a profile list, or with an empty one, stays silent. The check also keeps the
  // random draw below from being asked for an index into nothing.
  if (def_->uiVoices.size() <= PROFILE_VOICES || def_->uiVoices[PROFILE_VOICES].empty()) return;
  // One voice at a time: voice_ holds a single handle, so the old voice has to stop before its
  // handle is overwritten.
  stopVoice();
  const IntList& voices = def_->uiVoices[PROFILE_VOICES];
  const std::int32_t voice = voices[Random::below(voices.size())];
  SoundManager::playVoice(makePathFromVoiceName(def_->rsrc, voice), true, 0, 0,
                          bind([this](const SoundHandle& handle) { voice_ = handle; }));
}

void BookDetailDialog::stopVoice() {
  if (voice_ && SoundManager::isPlayingVoice(voice_)) SoundManager::stopVoice(voice_);
  // The handle is cleared even when the voice has already ended by itself.
  voice_ = {};
}

/// The answer goes to the book that was sent, and to the toggle only while that book is still shown.
void BookDetailDialog::processChangeFavoriteBook(bool /*selected*/) {
  const Ref<BookData> book = book_;
  // Only the book's key is sent; the resulting state comes back as the first element of the
  // answer.
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Requests::HOME_SWITCH_FAVORITE, {book->uniqueKey}),
                                    bind([this, book](const Value& answer) {
                                      const Value favorite = answer.getOr(0);
                                      if (!favorite.isInteger()) return;
                                      book->favorite = favorite.integer();
                                      if (book == book_) setLockToggle();
                                    }));
}

void BookDetailDialog::processExchangeMaterialToUlp() {
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM,
                      GameSetting::getUIText("unlock.message.exchangematerial_confirm"), bind([this](int button) {
                        if (button == MessageDialog::RESULT_POSITIVE) exchange();
                      }));
}

void BookDetailDialog::exchange() {
  Engine::lockTouchInput(OwnerKey::of<BookDetailDialog>());
  // Book, definition and skeleton are held from the moment of sending, so the answer is booked to
  // the book that paid.
  const Ref<BookData> book = book_;
  const Ref<BookDef> def = def_;
  const BookSkeleton skeleton = skeleton_;
  const auto onAnswer = [this, book, def, skeleton](const Value& answer) {
    // Unlocks before the answer is examined, so that the early return below cannot leave the
    // screen locked.
    Engine::unlockTouchInput(OwnerKey::of<BookDetailDialog>());
    const auto next = answer.getOr(0).as<UnlockPointMaterialData>();
    const IntList gains = answer.getOr(1).ints();
    if (!next || gains.size() < 3) return;
    // Taken before currentUnlockMaterial is replaced by the next set; both the stock deduction and
    // the exchange screen need the set just spent.
    const Ref<UnlockPointMaterialData> consumed = book->currentUnlockMaterial;
    UserDataWrapper& player = UserDataWrapper::wrapper();
    if (consumed) {
      for (const auto& material : consumed->materials) player.consumeMaterial(material->materialId, material->amount);
    }
    // The second number is a new total and replaces the old one, while the first and third are
    // gains to add. With gains {30, 4, 15} and 120 points, the book ends at 150 points and a count
    // of 4, and its job receives 15 rank points.
    book->unlockableCount = gains[1];
    book->currentUnlockMaterial = next;
    book->unlockPoint += gains[0];
    book->unlockPointAccum += gains[0];
    JobPart& jobs = UserDataWrapper::jobPart();
    // The rank is recorded before addRankPoint, since afterwards the starting values for the
    // exchange screen would be gone.
    const MaterialExchangeUI::RankBefore rank{def->job, jobs.getRank(def->job), jobs.getRankPointRate(def->job),
                                              jobs.isMaxRank(def->job)};
    jobs.addRankPoint(def->job, gains[2]);
    exchange_->setData(skeleton, consumed ? consumed->materials : RecordList<MaterialAmountData>(), book->unlockPoint,
                       gains[0], next, gains[2], rank);
    exchange_->show(bind([this] { unlockInfo_->update(*book_); }));
  };
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(Requests::HOME_EXCHANGE_UNLOCKMATERIAL, {book->uniqueKey}), bind(onAnswer));
}

void BookDetailDialog::processOpenUnlockList() {
  const auto dialog = UnlockDialog::show(book_, skeleton_);
  // An unlock redraws all panels, where an exchange updates only the unlock panel.
  dialog->addEventListener(UnlockDialog::UNLOCKED_EVENT, bind([this] { refreshPanels(); }));
}

void BookDetailDialog::close() {
  // While zoomed, the back button only leaves the zoom; a second press closes the dialog.
  if (zooming_) return processZoomOutBook();
  if (closing_) return;
  // The change of state shows the loading overlay, which takes every further tap until the dialog has left.
  if (paging_) return;
  // Blocks a second close while the state change is under way. It stays set until addedToContainer
  // runs for the next opening.
  closing_ = true;
  stopVoice();
  abilityCallout_->close();
  Hub::get().popSendChangeState(bind([this] {
    // Listeners are told while the dialog is still on the stack, so isBusy() is still true for
    // them.
    dispatchEventWith(CLOSED_EVENT);
    Engine::popScene(this);
  }));
}

// The members are tested first because the dialog may be disposed before its layouts were built.
void BookDetailDialog::onDispose() {
  stopVoice();
  if (tabs_) tabs_->dispose();
  if (abilityCallout_) abilityCallout_->dispose();
  if (swipe_) swipe_->dispose();
  for (const auto& name : loadedSkeletonResourceNames_) TextureCollector::clearAtName(name);
  if (exchange_) exchange_->dispose();
  if (further_ && character_) {
    // The further skeleton is detached before it is disposed, in the same order as in
    // showFurtherSkeleton.
    character_->changeSkeleton();
    further_->dispose();
    character_->dispose();
  }
  BaseScene::onDispose();
}

}  // namespace vyx
