/*
 * Loads the shop's layouts and gacha list, turns its pages, and carries a draw from confirmation
 * to result dialog. Pages are entries of list_, and makeCurrent keeps the current id and index in
 * step with the entry chosen. A page is filled through setup, which runs the view's loads on a
 * queue of its own; view_->start() follows once the ratio reaches 1. A draw passes through
 * playGacha, sendRequestGacha, onPlayAnswer, updateGachaView, showGachaSkit and finishGachaSkit,
 * in that order, each handing on to the next by callback or call.
 */
#include "scene/gacha/GachaScene.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Number.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/gacha/GachaDialogs.h"
#include "scene/gacha/GachaView.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/book/ArchiveGetSkitUI.h"

namespace vyx {
namespace {

using Ids = VyxServletConstants;
using Progress = NoticeFlagData;

// Positions in the answers: the LIST_ pair indexes the answer to the list request, the PLAY_ pair
// the answer to a draw. Both count from 0, so they must not be mixed.
constexpr int LIST_RECORDS = 0;
constexpr int LIST_COUNTERS = 1;
constexpr int PLAY_RESULT = 0;
constexpr int PLAY_LIST = 1;

}  // namespace

GachaScene::GachaScene() : BaseScene(TYPE_COVER_ALL) {}

void GachaScene::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, LAYOUT_NAME, bind(&GachaScene::onBuilt));
  Engine::setupLayoutForTask(queue, "_ArchiveGetSkit", bind([this](const Ref<BuiltLayout>& layout) {
                               skitSprite_ = layout->root();
                               skit_ = make<ArchiveGetSkitUI>(skitSprite_, *this);
                             }));
  // The task counts as done only after onList has filled list_, so the queue cannot complete
  // before getGachaData(0) has its list to read.
  queue->addTask(bind([this, done = queue->doneCallback()] {
    HttpConnector::main().sendRequest(PacketUtil::create(Ids::PACKET_GET_GACHALIST),
                                      bind([this, done](const Value& answer) {
                                        onList(answer);
                                        done();
                                      }));
  }));
  // Ratios below 1 are passed on, but the final 1 is held back: the first page has loads of its
  // own, and the caller hears 1 only when they are finished and the page is visible.
  queue->registerOnProgress(bind([this, onProgress](double ratio) {
    if (ratio < 1) return onProgress(ratio);
    // Added here and not when its layout is built, so that it comes after root_ among the children
    // whichever layout is ready first.
    addChild(skitSprite_);
    const Ref<GachaData> first = getGachaData(0);
    makeCurrent(first);
    setup(first, bind([this, onProgress](double done) {
            if (done < 1) return;
            root_->setVisible(true);
            view_->start();
            backgroundSkeletonModel_->setVisible(true);
            backgroundSkeletonModel_->show();
            backgroundSkeletonModel_->changeAnimation("def_loop", true);
            // Registered last, because refreshView needs a view that has already been set up with
            // an entry.
            addEventListener(Engine::REFRESHED_SCENE_CONTAINER, bind(&GachaScene::refreshView));
            onProgress(1);
          }));
  }));
  queue->startTask();
}

void GachaScene::onBuilt(const Ref<BuiltLayout>& layout) {
  root_ = layout->root();
  backgroundSkeletonModel_ = layout->get<SkeletonModel>("bg");
  view_ = make<GachaView>(queue, layout->get<Sprite>("top"), layout->get<Sprite>("buttonGroup"),
                          layout->get<ContainerButton>("btn_list"),
                          bind([this](std::int32_t id, int priceIndex) { playGacha(id, priceIndex); }),
                          bind([this] { showGachaListDialog(); }), bind([this](int step) { swipeGachaView(step); }));
  leftPlayButton_ = view_->playButton(0)->button();
  layout->get("btn_qta")->setVisible(false);
  const auto rates = layout->get("btn_proportion");
  rates->addEventListener(Event::TRIGGERED, bind(&GachaScene::showRates));
  if (GameSetting::hasScreeningFlag(1)) rates->setVisible(false);
  // Stays hidden until the first page's loads are finished; setupProgress makes it visible again.
  root_->setVisible(false);
  addChild(root_);
}

void GachaScene::onList(const Value& answer) {
  // The counters are optional: if they are absent or no int map, the player's counts stay as they
  // are.
  if (const Value counters = answer.getOr(LIST_COUNTERS); counters.isIntMap()) {
    UserDataWrapper::gachaPart().update(counters.recordMap<UserGachaData>());
  }
  // The old entries are disposed before the assignment drops them from list_.
  disposeGachaDataList();
  list_ = GachaData::createGachaDataList(answer.getOr(LIST_RECORDS));
}

// Any position outside the list, including 0 in an empty list, gives the shared EMPTY entry, so
// the result can be used without a null check. The reference may point into list_; keep a Ref copy
// if the list can be replaced meanwhile.
const Ref<GachaData>& GachaScene::getGachaData(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= list_.size()) return GachaData::EMPTY();
  return list_[position];
}

// Gives null for an unknown id, unlike getGachaData. The page-changing callers then fall back to
// position 0, while playGacha does nothing.
Ref<GachaData> GachaScene::getGachaDataById(std::int32_t id) const {
  for (const auto& entry : list_) {
    if (entry->id() == id) return entry;
  }
  return nullptr;
}

void GachaScene::disposeGachaDataList() {
  for (const auto& entry : list_) entry->dispose();
  list_.clear();
}

void GachaScene::makeCurrent(const Ref<GachaData>& gachaData) {
  currentGachaId_ = gachaData->id();
  // A negative index is stored as 0, which keeps currentGachaIndex_ usable as a start for
  // swipeGachaView.
  currentGachaIndex_ = std::max(gachaData->index, 0);
}

// Each page gets a fresh queue, apart from the scene's own. startFunc receives every progress
// ratio, which is why the callers ignore values below 1.
void GachaScene::setup(const Ref<GachaData>& gachaData, const ProgressCallback& startFunc) {
  auto loads = make<TaskQueue>();
  view_->setup(loads, gachaData);
  loads->startTask(startFunc);
}

void GachaScene::addedToContainer() {
  Hub::get().hideMenuBalloon(Hub::BTN_SHOP);
  Hub::get().show(Hub::VISIBLE_ON_WITHOUT_MISSIONBANNER);
  const UserDataWrapper& player = UserDataWrapper::wrapper();
  if (player.isCompletedTutorial()) return;
  Hub::get().setDisableButtonsForTutorial();
  // At this step of the tutorial the left play button is the one left usable in the scene.
  // setupForTutorial also disables the arrows, and with them the swipe, which asks whether an
  // arrow is enabled.
  if (player.equalsTutorialProgress(Progress::PROGRESS_FIRST_GACHA_PLAY)) {
    Hub::get().showGuideCallout(leftPlayButton_, 1, "top");
    Engine::setDisabledExceptSpecificButton(*root_, false, {leftPlayButton_});
    view_->setupForTutorial();
  }
}

void GachaScene::refreshView() {
  // Held until the queue reports 1, so that no button is pressed while its price or icon is being
  // replaced.
  Engine::lockTouchInput(REFRESH_LOCK);
  auto loads = make<TaskQueue>();
  view_->refresh(loads);
  loads->startTask(bindStatic([](double ratio) {
    if (ratio >= 1) Engine::unlockTouchInput(REFRESH_LOCK);
  }));
}

// Page changes.

void GachaScene::swipeGachaView(int step) {
  const int n = static_cast<int>(list_.size());
  if (n <= 1) return;
  Engine::lockTouchInput(SWIPE_LOCK);
  // Wraps at both ends. The added n is needed because % keeps the sign in C++: with 3 pages, index
  // 0 and step -1, -1 % 3 is -1, plus 3 is 2, so the last page follows. Index 2 and step 1 give 3
  // % 3 = 0.
  const Ref<GachaData> target = getGachaData(((currentGachaIndex_ + step) % n + n) % n);
  // The page's slides move "top" and "buttonGroup" alone: the arrows inside carry an "appear" of their own.
  view_->startTween(step > 0 ? "nextPage" : "return", true, bind([this, step, target] {
                      // The data is exchanged between the two slides, when the old page has left.
                      // The current id and index change only after the new page has arrived, and
                      // the lock taken above lasts until then, so a second swipe cannot start from
                      // a stale index.
                      setup(target, bind([this, step, target](double ratio) {
                              if (ratio < 1) return;
                              view_->startTween(step > 0 ? "appear" : "comeBack", true, bind([this, target] {
                                                  view_->start();
                                                  makeCurrent(target);
                                                  Engine::unlockTouchInput(SWIPE_LOCK);
                                                }));
                            }));
                    }));
}

void GachaScene::showGachaListDialog() {
  GachaListDialog::show(list_, currentGachaId_, bind([this](std::int32_t id, const Action& callback) {
                          hideGachaListDialogCallback(id, callback);
                        }));
}

// Receives the id on which the list dialog closed. The dialog's callback runs only after the page
// is loaded and started, so the dialog can wait for it. An id no longer in the list leads to the
// first page.
void GachaScene::hideGachaListDialogCallback(std::int32_t gachaId, const Action& callback) {
  Ref<GachaData> target = getGachaDataById(gachaId);
  if (!target) target = getGachaData(0);
  makeCurrent(target);
  setup(target, bind([this, callback](double ratio) {
          if (ratio < 1) return;
          view_->start();
          callback();
        }));
}

void GachaScene::showRates() {
  const std::optional<double> percent = getGachaData(currentGachaIndex_)->rarePercent();
  // Rounds to one decimal: 1.26 becomes 12.6, then 13, then 1.3. Without a percentage the text for
  // unknown rates is shown.
  const std::string text = percent ? StringUtil::replaceFirst(GameSetting::getUIText("gacha.rates"), "%1",
                                                              numberText(std::round(*percent * 10) / 10))
                                   : GameSetting::getUIText("gacha.rates.none");
  MessageDialog::show(MessageDialog::TYPE_MESSAGE, text, {});
}

// Draws.

void GachaScene::playGacha(std::int32_t gachaId, int priceIndex) {
  const Ref<GachaData> entry = getGachaDataById(gachaId);
  const auto payItem = entry ? entry->getPayItemResult(priceIndex) : std::nullopt;
  // Ends silently if the gacha is gone or nothing can be paid for this price; no dialog opens and
  // no request is sent.
  if (!payItem) return;
  // The callback keeps the id and price index and not the entry, since entries are disposed when
  // the list is replaced.
  GachaConfirmDialog::show(payItem->num, payItem->item,
                           bind([this, gachaId, priceIndex] { sendRequestGacha(gachaId, priceIndex); }));
}

void GachaScene::sendRequestGacha(std::int32_t gachaId, int priceIndex) {
  // The hub and view are hidden once the transition has closed, and the request goes out after
  // that. They stay hidden through the reveal until finishGachaSkit shows them again.
  Engine::closeTransition(
      bind([this, gachaId, priceIndex] {
        Hub::get().setVisibleState(Hub::VISIBLE_NONE);
        view_->setVisible(false);
        HttpConnector::main().sendRequest(
            PacketUtil::createWithInt(Ids::PACKET_PLAY_GACHA, {gachaId, priceIndex}),
            bind([this, gachaId, priceIndex](const Value& answer) { onPlayAnswer(gachaId, priceIndex, answer); }));
      }),
      TransitionEffect::TYPE_FADE);
}

void GachaScene::onPlayAnswer(std::int32_t gachaId, int priceIndex, const Value& answer) {
  const Value first = answer.getOr(PLAY_RESULT);
  const auto reward = first.as<GachaResult>();
  // An answer that is no GachaResult is taken as a refusal, with an integer as its code: 7 looks
  // up "error.gacha.7". The way out is a new scene, which requests the list again and replaces
  // this one, whose view is hidden by now.
  if (!reward) {
    // A code that the texts do not know says what a draw that is not available says.
    const std::string notPlayable = "error.gacha." + std::to_string(Ids::ERROR_GACHA_NOT_PLAYABLE);
    const std::string key = first.isInteger() ? "error.gacha." + std::to_string(first.integer()) : notPlayable;
    MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUITextOr(key, notPlayable), bindStatic([](int) {
                          Engine::switchScene(make<GachaScene>(), TransitionEffect::TYPE_FADE, 0.5);
                        }));
    return;
  }
  // Items and params are read in pairs by the same index below, so their lengths must agree. This
  // is checked before the player's data is touched.
  if (!reward->payItem || reward->items.isNull() || reward->param.isNull() ||
      reward->items.size() != reward->param.size()) {
    throw ResponseMismatchError("a draw without its items or cost");
  }
  UserDataWrapper& player = UserDataWrapper::wrapper();
  std::vector<Ref<BookData>> books;
  for (int i = 0; i < reward->items.size(); ++i) {
    const Ref<ItemParam> item = at(reward->items, i);
    if (!item || item->kind != ItemParam::KIND_BOOK || !GameSetting::getBook(item->id)) {
      throw ResponseMismatchError("a drawn item is no known book");
    }
    // The drawn record replaces that of a book already owned.
    const Ref<BookData> book = reward->param[i][0].record<BookData>();
    player.addItem(*item, reward->param[i]);
    books.push_back(book);
  }
  // A free draw costs nothing to take away.
  if (GameSetting::getItemNum(*reward->payItem) > 0) player.useItem(*reward->payItem);
  UserDataWrapper::gachaPart().increasePlayCount(gachaId);
  UserDataWrapper::gachaPart().increasePayCount(gachaId, priceIndex, reward->payIndex);
  // Comes last, so the page is rebuilt only after the books, the payment and the counts have been
  // entered.
  updateGachaView(reward, answer.getOr(PLAY_LIST), books);
}

void GachaScene::updateGachaView(const Ref<GachaResult>& reward, const Value& newList,
                                 const std::vector<Ref<BookData>>& books) {
  // Read before the list is disposed, because the view still shows an entry of the old one. The
  // new list may lack this id, in which case the first page is shown.
  const std::int32_t shownId = view_->currentGachaId();
  disposeGachaDataList();
  list_ = GachaData::createGachaDataList(newList);
  Ref<GachaData> target = getGachaDataById(shownId);
  if (!target) target = getGachaData(0);
  makeCurrent(target);
  setup(target, bind([this, reward, books](double ratio) {
          if (ratio < 1) return;
          view_->start();
          showGachaSkit(reward, books);
        }));
  Hub::get().refresh();
}

void GachaScene::showGachaSkit(const Ref<GachaResult>& reward, const std::vector<Ref<BookData>>& books) {
  Engine::showLoading();
  auto loads = make<TaskQueue>();
  std::vector<ItemParam> items;
  // Dereferenced without a check: onPlayAnswer has already refused a draw with a null item.
  for (const auto& item : reward->items) items.push_back(*item);
  skit_->setup(loads, std::move(items), reward->param, reward->payItem);
  loads->startTask(bind([this, reward, books](double ratio) {
    if (ratio < 1) return;
    Engine::hideLoading();
    skit_->start(bind([this, reward, books] { finishGachaSkit(reward, books); }), true);
  }));
}

void GachaScene::finishGachaSkit(const Ref<GachaResult>& reward, const std::vector<Ref<BookData>>& books) {
  SoundManager::playMusicId(RESULT_MUSIC, SoundManager::ENDLESS);
  // Everything is exchanged while the transition is closed: the hub and page return, the skit ends
  // and the dialog opens, and only then does the transition open on the result.
  Engine::closeTransition(bind([this, reward, books] {
                            Hub::get().setVisibleState(Hub::VISIBLE_ON_WITHOUT_MISSIONBANNER);
                            view_->setVisible(true);
                            skit_->finish();
                            const auto visible = bind([this](bool shown) { setSceneVisible(shown); });
                            // Ten books go to the dialog with slots, a single one to the dialog
                            // for one book. Both receive the callback that hides and shows this
                            // scene.
                            if (reward->items.size() > 1) {
                              GachaResultDialog::show(reward, books, visible);
                            } else {
                              GachaSingleResultDialog::show(reward, books, visible);
                            }
                            Engine::openTransition({}, TransitionEffect::TYPE_FADE);
                          }),
                          TransitionEffect::TYPE_FADE);
}

void GachaScene::setSceneVisible(bool visible) {
  if (root_) root_->setVisible(visible);
}

// The view and skit can still be null if the scene is disposed before its layouts are built. The
// view goes before the list because it holds one of the list's entries.
void GachaScene::onDispose() {
  removeEventListener(Engine::REFRESHED_SCENE_CONTAINER, bind(&GachaScene::refreshView));
  Hub::get().showMenuBalloon(Hub::BTN_SHOP);
  if (view_) view_->dispose();
  if (skit_) skit_->dispose();
  disposeGachaDataList();
  BaseScene::onDispose();
}

}  // namespace vyx
