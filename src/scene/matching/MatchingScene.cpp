/*
 * Drives the matching screen: it loads the area, switches between pages, and keeps the room's
 * socket, ping checks and leaving in one place for the pages to use. Loading runs through
 * setupProgress(), init() and setup() to start(), which opens the first page. From then on
 * movePanel() prepares a page and showPanel() reveals it. Two pointers track this: currentPanel_
 * is the page that receives pushes, displayPanel_ the one on the screen, and they differ while a
 * move is under way. A room ends either in startQuest() or in a return to the list page.
 */
#include "scene/matching/MatchingScene.h"

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/matching/CreatePanel.h"
#include "scene/matching/RoomPanel.h"
#include "scene/matching/StoryListPanel.h"
#include "scene/matching/StoryPanel.h"
#include "scene/matching/ZonePanel.h"
#include "sound/SoundManager.h"
#include "ui/FriendDataManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/room/RoomDetail.h"
#include "ui/social/UserProfileDialog2.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

constexpr std::int32_t MATCHING_MUSIC = 1;
constexpr double PAGE_STEP = 0.1;
constexpr double LEAVE_WAIT = 0.5;
constexpr int LAG_DISCONNECTED = 10;
constexpr std::int32_t STATE_STARTED = 2;
constexpr int BACKGROUND_DIGITS = 3;

// Without a rule record the watch gets default Rules; otherwise the values must stand in the order
// of the fields of PingWatch::Rules.
PingWatch::Rules pingRules() {
  const Ref<RuleDef>& rule = GameSetting::rule();
  if (!rule) return {};
  return {rule->delayedPingThreshold, rule->delayedPingCountPerDialog, rule->forcedLeaveByDelayedPingDialog,
          rule->delayedPingCountResetTimeSecs};
}

}  // namespace

void MatchingScene::enter(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info, const Action& callback,
                          int transition) {
  Engine::switchScene(make<MatchingScene>(isStory, areaId, info, callback), transition);
}

MatchingScene::MatchingScene(bool isStory, std::int32_t areaId, Ref<MatchingRoomInfo> info, Action callback)
    : BaseScene(TYPE_COVER_ALL),
      areaData(MatchingAreaData::createMatchingRoomData(isStory, areaId)),
      info_(std::move(info)),
      callback_(std::move(callback)),
      pingWatch_(pingRules()) {
  // The listener is set before any socket is opened; onPacketReceived() drops what arrives before
  // a page is current.
  webSocketRequestor_->setPacketListener(Servlet::GENERAL_MATCHING_PUSH, bind(&MatchingScene::onPacketReceived));
}

// init() runs only when the queue reports a ratio of 1, so the layout is bound and the area's
// answer is in before either is used.
void MatchingScene::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "MatchingLayout", bind(&MatchingScene::bindLayout));
  queue->addTask(bind(&MatchingScene::loadArea));
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) init();
  }));
  queue->startTask(onProgress);
}

void MatchingScene::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  backgroundImage_ = layout->get<Image>("bg");
  areaNameImage_ = layout->get<Image>("areaName");
  rankingButton_ = layout->get("btn_ranking");
  pageContainer_ = layout->get<Sprite>("pageContainer");
  // The order matters: showPanel() compares positions in this list to decide whether a move goes
  // forward or back.
  panelList_ = {make<StoryPanel>(*this), make<StoryListPanel>(*this), make<ZonePanel>(*this), make<CreatePanel>(*this),
                make<RoomPanel>(*this)};
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

// Each branch has to report taskDone() when its answer arrives, or the queue would never reach 1
// and the scene would not start. A zone only tells the server which one is current and ignores the
// answer; a story group needs the answer for its entries.
void MatchingScene::loadArea() {
  if (!areaData->isStory()) {
    const auto packet = PacketUtil::createWithInt(Servlet::QUEST_SET_CURRENT_ZONE, {0, 0, areaData->id()});
    HttpConnector::main().sendRequest(packet, bind([this](const Value&) { queue->taskDone(); }));
    return;
  }
  const auto packet = PacketUtil::createWithInt(Servlet::QUEST_GET_CHALLENGEABLE_STORY, areaData->id());
  HttpConnector::main().sendRequest(packet, bind([this](const Value& answer) {
                                      areaData->setChallengeableStory(answer);
                                      queue->taskDone();
                                    }));
}

void MatchingScene::init() {
  // A story group that offers nothing has no chapter to show: the player is told so and goes back to the map.
  if (areaData->isStory() && areaData->getChallengeableStoryNum() == 0) {
    MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUIText("error.desc.matching.0"),
                        bind([this](int) { exit(); }));
    return;
  }
  // These pictures need a second queue, because a story's background is known only after its
  // entries have been loaded.
  const auto textures = make<TaskQueue>();
  const std::string background =
      "bg-background" + StringUtil::decimalFormat(std::string(BACKGROUND_DIGITS, '0'), areaData->background());
  TextureCollector::loadTextureForTask(textures, background, bind([this](const Ref<Texture>& texture) {
                                         if (texture) backgroundImage_->setTexture(texture);
                                       }));
  // Zone pictures are numbered from 0 while ids start at 1: zone 3 uses "matching0@areaname2". All
  // story groups share one picture.
  const std::string areaName =
      areaData->isStory() ? "matching0@areaname_story" : "matching0@areaname" + std::to_string(areaData->id() - 1);
  TextureCollector::loadTextureForTask(textures, areaName, bind([this](const Ref<Texture>& texture) {
                                         if (texture) areaNameImage_->setTexture(texture);
                                       }));
  textures->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) setup();
  }));
  textures->startTask();
}

void MatchingScene::setup() {
  rankingButton_->setVisible(false);
  // Pages are initialised before start(), which already moves to one of them.
  for (const auto& page : panelList_) page->init();
  start();
}

void MatchingScene::start() {
  displaySprite->setVisible(true);
  // A chapter's result leads back here and may have taken the tutorial on without the map: the bar takes the locks of
  // the step reached, or a lock of an earlier step would stay until the next login.
  if (!UserDataWrapper::wrapper().isCompletedTutorial()) Hub::get().setDisableButtonsForTutorial();
  // At this tutorial step the scene stays invisible and silent, yet the first page is still opened
  // below.
  if (UserDataWrapper::wrapper().equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_STORY)) {
    displaySprite->setVisible(false);
  } else {
    SoundManager::playMusicId(MATCHING_MUSIC, -1);
  }
  // A room handed to the scene skips the list page. There is no page to leave in either case,
  // hence the null first argument.
  if (info_) return movePanel(nullptr, panel<RoomPanel>(), PanelArgs{PanelArgs::GIVEN_ROOM, {}, info_});
  movePanel(nullptr, listPanel());
}

PanelBase* MatchingScene::listPanel() const {
  return areaData->isStory() ? static_cast<PanelBase*>(panel<StoryPanel>()) : panel<ZonePanel>();
}

void MatchingScene::transitionOpenFinished() {
  Hub::get().showClearMissionSkit({});
}

// Moves in stages: load the next page if this is its first use, finish the old one, set up the new
// one, then reveal it once its queue is done. The loading sign put up here is taken down only in
// showPanel(). The same page may be passed as current and next to set it up anew.
void MatchingScene::movePanel(PanelBase* current, PanelBase* next, const std::optional<PanelArgs>& args) {
  if (!next || isDisposed()) return;
  Engine::showLoading();
  // Everything is captured by value because a first load calls this after movePanel() has
  // returned.
  const auto setUp = [this, current, next, args](bool justLoaded) {
    if (justLoaded) next->loaded();
    const auto pageQueue = make<TaskQueue>();
    // The old page finishes before the next is set up, and pushes go to the next page from here
    // on, though the old one is still displayed.
    if (current) current->finish();
    next->setup(pageQueue, args);
    currentPanel_ = next;
    pageQueue->registerOnProgress(bind([this, current, next, justLoaded](double ratio) {
      if (ratio >= 1) showPanel(current, next, justLoaded);
    }));
    pageQueue->startTask();
  };
  // A page that was loaded earlier goes straight to its setup; a first load waits 0.1 seconds
  // before it starts.
  if (next->isLoaded()) return setUp(false);
  juggler->delayCall(bind([this, next, setUp] {
                       const auto loadQueue = make<TaskQueue>();
                       next->load(loadQueue);
                       loadQueue->registerOnProgress(bind([setUp](double ratio) {
                         if (ratio >= 1) setUp(true);
                       }));
                       loadQueue->startTask();
                     }),
                     PAGE_STEP);
}

void MatchingScene::showPanel(PanelBase* last, PanelBase* next, bool justLoaded) {
  const auto reveal = [this, last, next] {
    if (next != displayPanel_) {
      // Forward means a later place in panelList_. From ZonePanel at 2 to CreatePanel at 3 gives
      // TYPE_NEXT; from RoomPanel at 4 to ZonePanel at 2 gives TYPE_BACK. Without a last page the
      // move counts as forward.
      const bool forward = last && std::find_if(panelList_.begin(), panelList_.end(), [next](const auto& page) {
                                     return page.get() == next;
                                   }) > std::find_if(panelList_.begin(), panelList_.end(), [last](const auto& page) {
                                     return page.get() == last;
                                   });
      const int type = !last || forward ? PanelBase::TYPE_NEXT : PanelBase::TYPE_BACK;
      if (last) last->hide(type);
      next->show(type);
    } else {
      // The page was set up again, which hid it: it comes back as it stands.
      next->setVisible(true);
      next->start();
    }
    displayPanel_ = next;
    Engine::hideLoading();
  };
  if (!justLoaded) return reveal();
  juggler->delayCall(bind(reveal), PAGE_STEP);
}

void MatchingScene::addToPageContainer(const Ref<DisplayObject>& sprite) {
  if (pageContainer_ && sprite) pageContainer_->addChild(sprite);
}

void MatchingScene::exit() {
  Navigator::get().toWorld();
  if (callback_) callback_();
}

void MatchingScene::moveToTitle() {
  Navigator::get().toTitle();
}

// socketOpened_ records that the socket is wanted, not that it is connected: it is set before the
// result is known, which lets checkWebSocket() try again after a failed open.
void MatchingScene::openWebSocket() {
  if (socketOpened_) return;
  webSocketRequestor_->open(bind([this](bool opened) { webSocketConnectionFailed_ = !opened; }));
  socketOpened_ = true;
}

void MatchingScene::closeWebSocket() {
  if (!socketOpened_) return;
  webSocketRequestor_->close();
  socketOpened_ = false;
}

// Acts on even seconds only, and only while the socket is wanted. A ping() result of 10 or more
// reopens the channel, a negative one opens it, and 0 to 9 leaves it alone.
void MatchingScene::checkWebSocket(int second) {
  if (second % 2 != 0 || !socketOpened_) return;
  const int lag = webSocketRequestor_->ping();
  const auto opened = bind([this](bool ok) { webSocketConnectionFailed_ = !ok; });
  if (lag >= LAG_DISCONNECTED) {
    Logger::info("MatchingScene WebSocket disconnected ?");
    webSocketRequestor_->reopen(opened);
  } else if (lag < 0) {
    // A channel that is not connected, whether its last open failed or it was closed under it, is opened again.
    webSocketConnectionFailed_ = false;
    webSocketRequestor_->open(opened);
  }
}

// Packets that RoomEvent cannot read are dropped. The rest go to currentPanel_, so a page being
// set up gets its events before it is visible.
void MatchingScene::onPacketReceived(const Ref<Packet>& packet) {
  if (!packet || !currentPanel_) return;
  if (const auto event = RoomEvent::read(*packet)) currentPanel_->pushReceived(event->type, event->args, event->record);
}

// The page hears of the regained focus only after the socket has been reopened, so that what it
// does then can count on the channel.
void MatchingScene::onFocusGainedFinish() {
  if (!socketOpened_) return;
  webSocketRequestor_->reopen(bind([this](bool opened) {
    if (opened) {
      if (currentPanel_) currentPanel_->onFocusGainedFinish();
    } else {
      Logger::warn("MatchingScene onFocusGainedFinish WebSocket reopen failed. encodedUid:{}",
                   UserDataWrapper::data()->encodedUid);
    }
  }));
}

void MatchingScene::initPing() {
  pingWatch_.reset();
}

// begin() decides whether a ping is due. A ping that could not be sent has no callback to wait
// for, so the watch is told through declined().
void MatchingScene::ping() {
  if (!pingWatch_.begin(Engine::now)) return;
  const bool sent = Engine::ping(bind([this](int millis) { onDelayedPing(pingWatch_.measured(millis)); }));
  if (!sent) pingWatch_.declined();
}

// LEAVE gives no choice: closing the message leaves the room. WARN lets button 0 carry on, and any
// other button leaves. Other verdicts show nothing.
void MatchingScene::onDelayedPing(PingWatch::Verdict verdict) {
  if (verdict == PingWatch::Verdict::LEAVE) {
    MessageDialog::show(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText("matching.ping.leave"), bind([this](int) {
                          Logger::info(
                              "[vyx.scene.world.MatchingScene] Disconnect by delayed ping. pingMin={}, pingMax={}, "
                              "pingAve={}",
                              pingWatch_.minimum(), pingWatch_.maximum(), pingWatch_.average());
                          leaveFromMatchingRoom();
                        }));
  } else if (verdict == PingWatch::Verdict::WARN) {
    MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONNECTION, GameSetting::getUIText("matching.ping.warning"),
                        bind([this](int button) {
                          if (button == 0) return pingWatch_.continueAfterWarning();
                          Logger::info(
                              "[vyx.scene.world.MatchingScene] Warning by delayed ping. pingMin={}, pingMax={}, "
                              "pingAve={}",
                              pingWatch_.minimum(), pingWatch_.maximum(), pingWatch_.average());
                          leaveFromMatchingRoom();
                        }));
  }
}

// The ping summary goes along with the request if there is one; otherwise a null value takes its
// place.
void MatchingScene::sendLeaveRoomRequest(const Answer& callback) {
  const auto text = pingWatch_.pingText();
  const auto packet =
      PacketUtil::createWithIntAndObject(Servlet::GENERAL_LEAVE_MATCHING_ROOM, {0}, text ? Value(*text) : Value());
  HttpConnector::main().sendRequest(packet, callback);
}

// A null answer means the player is out. Anything else means the room still holds the player: an
// answer of state 2 with a readable quest starts it, while state 1, or state 2 without a quest,
// calls onStay if given.
void MatchingScene::leaveFromMatchingRoom(const Action& onStay) {
  sendLeaveRoomRequest(bind([this, onStay](const Value& answer) {
    if (!answer.isNull()) {
      // A start whose quest cannot be read starts nothing: the player stays as if the server had kept the room, and
      // the room's next detail tells where the player stands.
      const auto quest =
          answer.getOr(0).integerOr(-1) == STATE_STARTED ? answer.getOr(1).as<QuestMatchingResult>() : nullptr;
      if (quest) return startQuest(quest);
      if (onStay) onStay();
      return;
    }
    // Touch is locked for the half second before the page changes, so no button of the old room
    // page can be pressed meanwhile. The lock must be released on the same owner.
    Engine::lockTouchInput(this);
    juggler->delayCall(bind([this] {
                         Engine::unlockTouchInput(this);
                         if (UserDataWrapper::wrapper().isRentalMode()) return moveToTitle();
                         movePanel(displayPanel_, listPanel());
                       }),
                       LEAVE_WAIT);
  }));
}

// A start may be reported more than once, by a push and by a leave answer for example; started_
// lets only the first through. The ping watch is disabled so that it does not interrupt the start.
void MatchingScene::startQuest(const Ref<QuestMatchingResult>& result) {
  if (started_ || !result) return;
  started_ = true;
  pingWatch_.disable();
  // The callback keeps only the quest result and uses nothing of the scene.
  HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_ENTER_QUEST),
                                    bindStatic([result](const Value&) {
                                      SoundManager::playEffect("matching_quest_starting");
                                      Navigator::get().toQuest(result, false);
                                    }));
}

// Only one profile dialog is kept, so an earlier one is disposed first. The player's own entry
// takes its comment from the local data. A friend is shown from the friend record, updated with
// the leader book the room reported.
void MatchingScene::showUserProfile(const Ref<UserProfileData>& profile) {
  if (!profile) return;
  if (userProfileDialog_) userProfileDialog_->dispose();
  // This shares the record instead of copying it, so a comment set below also appears in the
  // caller's profile.
  Ref<UserProfileData> shown = profile;
  if (profile->encodedUid == UserDataWrapper::data()->encodedUid) {
    shown->comment = UserDataWrapper::data()->profileComment;
  } else if (const auto known = UserDataWrapper::friendPart().getProfile(profile->encodedUid)) {
    known->leaderBookId = profile->leaderBookId;
    shown = known;
  }
  userProfileDialog_ = Navigator::get().showUserProfile(
      shown, bind([this](const std::string& action, const Ref<UserProfileData>& who) {
        FriendDataManager::processItemEventHandler(
            action, who, bind([this](const Ref<UserProfileData>& target, bool apply) {
              // Friend requests are answered later, when the dialog may be gone or replaced; the
              // lock and cast give null then, and the refresh is skipped.
              FriendDataManager::processFriendRequest(
                  target, apply, bind([this] {
                    if (const auto dialog = userProfileDialog_.lock().as<UserProfileDialog2>()) dialog->refresh();
                  }));
            }),
            bind([this] {
              if (const auto dialog = userProfileDialog_.lock().as<UserProfileDialog2>()) dialog->refresh();
            }));
      }));
}

// The socket is closed and its listener removed before the pages go, so no push can reach a
// disposed page. The two page pointers do not own their pages and must be cleared along with the
// list.
void MatchingScene::onDispose() {
  closeWebSocket();
  webSocketRequestor_->removePacketListener();
  webSocketRequestor_->dispose();
  for (const auto& page : panelList_) page->dispose();
  panelList_.clear();
  currentPanel_ = displayPanel_ = nullptr;
  userProfileDialog_ = nullptr;
  BaseScene::onDispose();
}

}  // namespace vyx
