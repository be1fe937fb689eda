/*
 * Runs the party room from entering it until the quest starts or the player leaves. Room data
 * comes in as the answer to a polled request or as a pushed event, and both end in onDetail, which
 * shows the room, starts the quest or sends the player back. updateRoomDetail rebuilds the seats
 * and leaves the rest to an inner task queue, whose end releases the entry's queue or plays the
 * sounds of members coming and going. While leaveRequired_ is set, a readable detail is dropped,
 * so that a late one can't redraw a room being left. The layout must be bound before setup, which
 * uses its slots and buttons at once.
 */
#include "scene/matching/RoomPanel.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/SocialRecords.h"
#include "scene/matching/CreatePanel.h"
#include "scene/matching/MatchingScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;
using C = VyxConstants;

std::int32_t myUid() {
  return UserDataWrapper::data()->encodedUid;
}

// An unchanged state is skipped, so the draw cache is touched only on a real change and callers
// may repeat the call on every detail.
void setEnabled(ContainerButton& button, bool enabled) {
  if (button.enabled() != enabled) button.setEnableWithDrawCache(enabled);
}

}  // namespace

// The two layouts may arrive in either order: the callout is handed to the slots here if they
// exist already, and otherwise by bindLayout when it makes them.
void RoomPanel::load(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "_MatchingRoomLayout", bind(&RoomPanel::bindLayout));
  Engine::setupLayoutForTask(queue, "_AbilityListCallout", bind([this](const Ref<BuiltLayout>& layout) {
                               abilityCallout_ = make<AbilityCalculatdInfoCallout>(layout->root());
                               for (const auto& slot : playerSpriteList_) {
                                 if (slot) slot->setCallout(abilityCallout_);
                               }
                             }));
}

void RoomPanel::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  pageSprite = layout->get<Sprite>("page");
  partyInfo_ = layout->get<Sprite>("partyInfoSprite");
  playStyleImage_ = DisplayTreeUtil::get<Image>(*partyInfo_, "playstyle");
  changeButton_ = DisplayTreeUtil::get<ContainerButton>(*partyInfo_, "btn_change");
  roomNumber_ = layout->get<ColorTextField>("roomNumber");
  backButton_ = layout->get<ContainerButton>("btn_back");
  readyButton_ = layout->get<ContainerButton>("btn_ready");
  ticketSprite_ = layout->get("ticketSprite");
  const auto seats = layout->get<Sprite>("playerSprite");
  // Read once, when the slots are made: outside rental mode the first slot is the player's own
  // kind, and it stays so for as long as this layout is bound.
  const bool rental = UserDataWrapper::wrapper().isRentalMode();
  for (int i = 0; i < SEATS; ++i) {
    const auto slot = DisplayTreeUtil::get<Sprite>(*seats, "player" + std::to_string(i));
    playerSpriteList_[static_cast<std::size_t>(i)] =
        i == 0 && !rental ? make<MyPlayerSprite>(slot, scene) : make<PlayerSprite>(slot, scene);
    if (abilityCallout_) playerSpriteList_[static_cast<std::size_t>(i)]->setCallout(abilityCallout_);
  }
  communityMenu_ = make<CommunityMenu>(layout->get<Sprite>("communityMenu"), scene);
  emotionManager_ = make<EmotionManager>(pageSprite);
  changeButton_->addEventListener(Event::TRIGGERED, bind(&RoomPanel::onEdit));
  backButton_->addEventListener(Event::TRIGGERED, bind(&RoomPanel::backAction));
  layout->get("btn_chat")->addEventListener(Event::TRIGGERED, bind([this] { communityMenu_->switchMenu(); }));
  readyButton_->addEventListener(Event::TRIGGERED, bind(&RoomPanel::onReady));
}

// An area without a zone gives 0.
std::int32_t RoomPanel::syncLevel() const {
  const Ref<ZoneDef> zone = scene.areaData->getZone();
  return zone ? zone->syncLevel : 0;
}

void RoomPanel::setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) {
  PanelBase::setup(queue, args);
  // The slots are emptied on a separate queue that is not started here, so nothing they add to it
  // can hold up the entry.
  const auto none = make<TaskQueue>();
  for (const auto& slot : playerSpriteList_) slot->setup(none, nullptr, C::STATE_MEMBER_LOST, syncLevel());
  seats_ = {};
  // With no room known, updateEditButton keeps the change button off, although enter enables the
  // buttons before the first detail.
  currentInfo_ = nullptr;
  communityMenu_->hideMenu();
  // Still set from the last leave, this flag would make onDetail drop every readable detail of the
  // new room.
  leaveRequired_ = false;
  dropReadyRelease();
  const MatchingAreaData& area = *scene.areaData;
  ticketSprite_->setVisible(area.existsRequiredItems());
  if (area.existsRequiredItems()) {
    // Only the first required item is shown, and a null entry gives an empty text.
    const auto& first = area.getRequiredItems()[0];
    DisplayTreeUtil::get<ColorTextField>(*ticketSprite_, "ticketNum0")
        ->setText(first ? std::to_string(first->num) : "");
  }
  TweenAnimator::startItself(readyButton_, "deactivate");
  // Kept because the task added below does not end by itself: completeSetupQueue ends it once the
  // room is shown or the entry has failed.
  queue_ = queue;
  const PanelArgs entry = args.value_or(PanelArgs{});
  queue->addTask(bind([this, entry] { enter(entry); }));
}

void RoomPanel::enter(const PanelArgs& args) {
  allButtonEnabled();
  scene.openWebSocket();
  // A request id of 0 or more means that the room must still be entered. The answer is not read;
  // it only starts the ticks, and a detail, polled or pushed, later brings the room and ends the
  // setup task.
  if (args.requestId >= 0) {
    HttpConnector::main().sendRequest(PacketUtil::createWithInt(args.requestId, args.payload),
                                      bind([this](const Value&) { startDelayedCall(); }));
    return;
  }
  // With the room given, the entry does not wait for the slots' tasks. The call to
  // completeSetupQueue below does nothing if the inner queue has ended the task already.
  if (args.info) updateRoomDetail(args.info, {});
  startDelayedCall();
  completeSetupQueue();
}

// The member is cleared before taskDone runs, so a second call does nothing and code that taskDone
// sets off sees no entry waiting.
void RoomPanel::completeSetupQueue() {
  if (const auto waiting = std::exchange(queue_, nullptr)) waiting->taskDone();
}

// The timer goes first, so that it can't give touches back to the button after the page has ended.
void RoomPanel::finish() {
  dropReadyRelease();
  PanelBase::finish();
}

void RoomPanel::onDelayedCall() {
  // Counts 0, 10 and 20 ask for the detail, while 1 to 9 only ping. The socket check gets the
  // count before it is raised.
  if (delayCallCount_ % DETAIL_TICKS == 0) {
    requestDetail();
  } else {
    scene.ping();
  }
  scene.checkWebSocket(delayCallCount_);
  ++delayCallCount_;
}

void RoomPanel::requestDetail() {
  HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_DETAIL_MATCHING_ROOM),
                                    bind([this](const Value& answer) { onDetail(answer, {}); }));
}

// Asks at once instead of waiting up to ten ticks, as the room may have changed in the meantime.
void RoomPanel::onFocusGainedFinish() {
  requestDetail();
}

// Only a detail uses pushedArgi, which says what caused it. Polled details pass an empty list
// instead.
void RoomPanel::pushReceived(std::int32_t type, const IntList& pushedArgi, const Value& pushedData) {
  switch (type) {
    case Servlet::GENERAL_DETAIL_MATCHING_ROOM: return onDetail(pushedData, pushedArgi);
    case Servlet::GENERAL_START_QUEST: return onStart(pushedData.as<QuestMatchingResult>());
    case Servlet::GENERAL_MATCHING_CHAT: return onChat(pushedData);
    case Servlet::GENERAL_PREPARE_START_QUEST: return onPrepare();
    case Servlet::GENERAL_EMOTION_MATCHING_ROOM: return onStamp(pushedData);
    default: return;
  }
}

void RoomPanel::onDetail(const Value& answer, const IntList& cause) {
  // An answer can arrive after the panel was disposed, when its display objects must no longer be
  // used.
  if (isDisposed()) return;
  const auto detail = RoomDetail::read(answer);
  // The setup task ends before the dialog opens, so the loading cover doesn't stay over it.
  // Closing the dialog leaves the room.
  const auto roomGone = [this] {
    completeSetupQueue();
    MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUIText("error.desc.matching.0"),
                        bind([this](int) { backAction(); }));
  };
  if (!detail) return roomGone();
  if (leaveRequired_) return;
  // A detail that names no room, or a start without its quest, tells nothing to wait for: it reads as a missing one,
  // so that an entry still waiting for its room is not left behind the loading cover.
  const bool unreadable = (detail->state == RoomDetail::STATE_IN_ROOM && !detail->info) ||
                          (detail->state == RoomDetail::STATE_STARTED && !detail->quest);
  if (unreadable) {
    // Set before the dialog opens, so that a readable detail arriving while it is up is dropped
    // above and opens no second one.
    leaveRequired_ = true;
    return roomGone();
  }
  switch (detail->state) {
    case RoomDetail::STATE_REFUSED:
      completeSetupQueue();
      leaveRequired_ = true;
      MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUIText("error.desc.matching.failed"),
                          bind([this](int) { backAction(); }));
      return;
    case RoomDetail::STATE_IN_ROOM: return updateRoomDetail(detail->info, cause);
    // A start found by polling works like a pushed one, so a lost push does not strand the player.
    // The check above guarantees the quest.
    case RoomDetail::STATE_STARTED: return scene.startQuest(detail->quest);
    default: return;
  }
}

// `info` must not be null; both callers check it first.
void RoomPanel::updateRoomDetail(const Ref<MatchingRoomInfo>& info, const IntList& cause) {
  currentInfo_ = info;
  UserDataWrapper::wrapper().setQuestRoomType(info->roomType);
  TweenAnimator::startItself(partyInfo_, info->roomType == C::TYPE_ROOM_PUBLIC ? "permit" : "refuse");
  const std::int32_t style = info->playStyle;
  TextureCollector::loadTexture("matching0@playstyle" + std::to_string(style),
                                bind([this](const Ref<Texture>& texture) {
                                  // Without a texture the picture shown before stays.
                                  if (texture) playStyleImage_->setTexture(texture);
                                }));
  roomNumber_->setText(info->roomType == C::TYPE_ROOM_ALL_RENTAL ? "" : std::to_string(info->roomId));

  // The ids are noted seat by seat before the seats are cleared, with 0 for an empty one, for
  // playMemberSounds to compare later.
  std::array<std::int32_t, SEATS> before{};
  for (std::size_t i = 0; i < SEATS; ++i) before[i] = seats_[i] ? seats_[i]->encodedUid() : 0;
  seats_ = {};
  // Seat 0 is reserved for the player and the others follow in the room's order. Profiles A,
  // player, B give the seats player, A, B and an empty one. Others beyond the third are left out,
  // and without the player's profile seat 0 stays empty.
  std::size_t next = 1;
  const auto& profiles = info->memberProfiles;
  for (int i = 0; i < profiles.size(); ++i) {
    Seat seat{i, profiles[i], info->memberStatus(i)};
    if (seat.profile && seat.profile->encodedUid == myUid() && !seats_[0]) {
      seats_[0] = seat;
    } else if (next < SEATS) {
      seats_[next++] = seat;
    }
  }
  const auto inner = make<TaskQueue>();
  for (std::size_t i = 0; i < SEATS; ++i) {
    const auto& seat = seats_[i];
    playerSpriteList_[i]->setup(inner, seat ? seat->profile : nullptr, seat ? seat->state : C::STATE_MEMBER_LOST,
                                syncLevel());
  }
  updateEditButton();
  cautionLeader(*info);
  // This task only reports itself done. It keeps the queue from being empty when no slot adds a
  // task, since the work below waits for the progress to reach 1.
  inner->addTask(inner->doneCallback());
  // `before` and `cause` are captured by value, as the callback may run after this method has
  // returned.
  inner->registerOnProgress(bind([this, before, cause](double ratio) {
    if (ratio < 1) return;
    // A waiting entry means the room is shown for the first time: everyone would seem to have just
    // come in, so no sound plays.
    if (queue_) {
      completeSetupQueue();
    } else {
      playMemberSounds(before);
    }
    processArgi(cause);
  }));
  inner->startTask();
}

// Compares seat by seat. If the second seat changes from id 5 to id 7, both sounds play; from 0 to
// 7, only the entry sound. Each plays at most once, however many seats changed.
void RoomPanel::playMemberSounds(const std::array<std::int32_t, SEATS>& before) {
  bool entry = false;
  bool leave = false;
  for (std::size_t i = 0; i < SEATS; ++i) {
    const std::int32_t now = seats_[i] ? seats_[i]->encodedUid() : 0;
    if (now == before[i]) continue;
    if (now > 0) entry = true;
    if (before[i] > 0) leave = true;
  }
  if (entry) SoundManager::playEffect("matching_entry");
  if (leave) SoundManager::playEffect("matching_leave");
}

void RoomPanel::processArgi(const IntList& cause) {
  RoomEvent event;
  event.args = cause;
  // Another member's change leaves the button waiting.
  if (event.isReadyChangeOf(myUid())) releaseReady();
}

void RoomPanel::releaseReady() {
  dropReadyRelease();
  readyButton_->setTouchable(true);
}

void RoomPanel::armReadyRelease() {
  // Any earlier timer is removed first, so at most one is pending.
  dropReadyRelease();
  // The room may never tell of the change; the button then takes touches again after a while.
  readyRelease_ = scene.juggler->delayCall(bind([this] {
                                             // The call has fired, so its handle is cleared and
                                             // dropReadyRelease won't remove it again.
                                             readyRelease_ = nullptr;
                                             readyButton_->setTouchable(true);
                                           }),
                                           READY_RELEASE_SECONDS);
}

void RoomPanel::dropReadyRelease() {
  if (readyRelease_) scene.juggler->remove(readyRelease_);
  readyRelease_ = nullptr;
}

// The change button needs a known room led by the player, not of the all-rental type, and a player
// who is not ready.
void RoomPanel::updateEditButton() {
  const bool leader = currentInfo_ && currentInfo_->leaderEncodedUid == myUid();
  const bool allRental = currentInfo_ && currentInfo_->roomType == C::TYPE_ROOM_ALL_RENTAL;
  setEnabled(*changeButton_, leader && !allRental && !ready_);
}

// Warns once for each absence of the leader. Absent, absent, present, absent shows the dialog at
// the first and the last detail, because seeing the leader go rearms it. Outside rental mode the
// flags are kept up but nothing is shown.
void RoomPanel::cautionLeader(const MatchingRoomInfo& info) {
  bool present = false;
  for (const auto& profile : info.memberProfiles) present |= profile && profile->encodedUid == info.leaderEncodedUid;
  if (!enableCautionDialog_ && lastExistsLeader_ && !present) enableCautionDialog_ = true;
  lastExistsLeader_ = present;
  if (!UserDataWrapper::wrapper().isRentalMode() || present || !enableCautionDialog_) return;
  enableCautionDialog_ = false;
  // The leader named the room as any player names itself: markup in the name is shown, not read.
  MessageDialog::show(MessageDialog::TYPE_ERROR,
                      StringUtil::replaceFirst(GameSetting::getUIText("error.desc.matching.leader.notfound"), "%1$s",
                                               plainText(info.leaderName)),
                      {});
}

void RoomPanel::setButtons(bool enabled) {
  // ready_ also stands for locked buttons, and must be set before updateEditButton reads it.
  ready_ = !enabled;
  updateEditButton();
  setEnabled(*readyButton_, enabled);
  setEnabled(*backButton_, enabled);
  for (const auto& slot : playerSpriteList_) slot->setEnabledOrganizeButton(enabled);
}

void RoomPanel::allButtonEnabled() {
  setButtons(true);
}

void RoomPanel::allButtonDisabled() {
  setButtons(false);
}

// The page switches before the server answers. Touches stay off until a detail reports the
// player's change or the timer runs out, so a second tap can't cross the first.
void RoomPanel::onReady() {
  Engine::showLoading(MatchingScene::LOADING_KEY);
  ready_ = !ready_;
  updateEditButton();
  setEnabled(*backButton_, !ready_);
  for (const auto& slot : playerSpriteList_) slot->setEnabledOrganizeButton(!ready_);
  TweenAnimator::startItself(readyButton_, ready_ ? "activate" : "deactivate");
  readyButton_->setTouchable(false);
  const std::int32_t request = ready_ ? Servlet::GENERAL_READY_QUEST : Servlet::GENERAL_UNREADY_QUEST;
  HttpConnector::main().sendRequest(PacketUtil::create(request), bind([this](const Value&) {
                                      Engine::hideLoading(MatchingScene::LOADING_KEY);
                                      // The wait is counted from the answer, not from the tap.
                                      armReadyRelease();
                                    }));
}

// Locks the page, then confirms with the same request id. The answer lists the items to take from
// the player's data; entries of another type are skipped.
void RoomPanel::onPrepare() {
  allButtonDisabled();
  HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_PREPARE_START_QUEST),
                                    bindStatic([](const Value& answer) {
                                      for (int i = 0; i < answer.size(); ++i) {
                                        if (const auto item = answer.getOr(i).as<ItemParam>())
                                          UserDataWrapper::wrapper().useItem(*item);
                                      }
                                    }));
}

void RoomPanel::onStart(const Ref<QuestMatchingResult>& result) {
  // Keeps details from acting while the leave is under way; the quest starts only from its answer.
  leaveRequired_ = true;
  scene.sendLeaveRoomRequest(bind([this, result](const Value& answer) {
    if (result) return scene.startQuest(result);
    // A start whose quest could not be read: the leave's answer may carry it; if not, the room's next detail tells
    // where the player stands.
    const auto detail = RoomDetail::read(answer);
    if (detail && detail->quest) return scene.startQuest(detail->quest);
    leaveRequired_ = false;
  }));
}

void RoomPanel::onChat(const Value& record) {
  SoundManager::playEffect("message_receive");
  const auto mail = record.as<PrivateMailData>();
  if (!mail) return;
  for (const auto& slot : playerSpriteList_) {
    // An empty slot has id 0, so the first test keeps a mail with sender 0 from matching it.
    if (slot->encodedUid() != 0 && slot->encodedUid() == mail->sender) return slot->showMessage(mail->message);
  }
}

// Both forms hold the id and then the stamp's index. Missing values become 0 and -1, which the
// range check drops: a list of just 42 shows nothing.
void RoomPanel::onStamp(const Value& record) {
  std::int32_t uid = 0;
  std::int32_t index = -1;
  if (record.isInts()) {
    const auto ints = record.to<IntList>();
    uid = ints.getOr(0, 0);
    index = ints.getOr(1, -1);
  } else {
    uid = record.getOr(0).integerOr(0);
    index = record.getOr(1).integerOr(-1);
  }
  if (index < 0 || index >= CommunityMenu::STAMPS || uid == 0) return;
  for (const auto& slot : playerSpriteList_) {
    if (slot->encodedUid() != uid) continue;
    const Ref<DisplayObject> place = DisplayTreeUtil::find<DisplayObject>(*slot->displaySprite(), "stampPlace");
    // A slot without a stamp place shows the stamp on its whole sprite.
    return emotionManager_->playEmotion(index, place ? place : Ref<DisplayObject>(slot->displaySprite()));
  }
}

void RoomPanel::backAction() {
  // Read first, because allButtonDisabled sets ready_ to true.
  const bool wasReady = ready_;
  allButtonDisabled();
  leaveRequired_ = true;
  readyButton_->setTouchable(true);
  scene.leaveFromMatchingRoom(bind([this, wasReady] {
    // The server keeps the player in the room: the room stays as it was before the tap.
    leaveRequired_ = false;
    // This clears ready_, so the old value is restored after it and the buttons that depend on it
    // are set again. A ready player gets the ready button back, while back, change and organize
    // stay off.
    allButtonEnabled();
    ready_ = wasReady;
    updateEditButton();
    setEnabled(*backButton_, !ready_);
    for (const auto& slot : playerSpriteList_) slot->setEnabledOrganizeButton(!ready_);
  }));
}

void RoomPanel::onEdit() {
  if (!currentInfo_) return;
  scene.movePanel(this, scene.panel<CreatePanel>(), PanelArgs{PanelArgs::GIVEN_ROOM, {}, currentInfo_});
}

// The members may still be null if the layouts never arrived, hence the checks.
void RoomPanel::onDispose() {
  dropReadyRelease();
  for (auto& slot : playerSpriteList_) {
    if (slot) slot->dispose();
  }
  if (communityMenu_) communityMenu_->dispose();
  if (abilityCallout_) abilityCallout_->dispose();
  if (emotionManager_) emotionManager_->dispose();
  seats_ = {};
  PanelBase::onDispose();
}

}  // namespace vyx
