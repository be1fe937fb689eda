/*
 * Follows the party's room by polling and by push while the result is shown. start() asks every
 * second until a room is found or enough answers have been counted, then switchToPoll() slows the
 * timer down. Poll answers and pushed details both end in processDetail(), which compares the
 * member list with lastMatchingInfo to find who has left. Each poll also checks the push channel
 * and reopens it when needed. The same class runs the menu for chat and stamps, whose messages
 * come back through processPush() to the sender's panel.
 */
#include "scene/quest/result/ResultRoomWatch.h"

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "net/WebSocketRequestor.h"
#include "platform/controls/text/TextInput.h"
#include "platform/display/animation/Juggler.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SocialRecords.h"
#include "runtime/DialogTypes.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultPlayerUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

using Ids = VyxServletConstants;

// A detail without a status reads as ROOM_REFUSED, so it takes the same path as a refusal.
constexpr std::int32_t ROOM_REFUSED = 0;
constexpr std::int32_t ROOM_STARTED = 2;

// Empty entries in the member list are skipped.
bool hasMember(const MatchingRoomInfo& room, std::int32_t encodedUid) {
  return std::ranges::any_of(
      room.memberProfiles, [encodedUid](const auto& profile) { return profile && profile->encodedUid == encodedUid; });
}

}  // namespace

ResultRoomWatch::ResultRoomWatch(ResultPhase& phase, Ref<Sprite> communityMenu)
    : QuestUIBase(std::move(communityMenu), &phase.getControl()), phase(&phase) {
  message = DisplayTreeUtil::get<TextInput>(*displaySprite, "message");
  message->setMaxChars(MAX_MESSAGE_LENGTH);
  DisplayTreeUtil::get(*displaySprite, "btn_remark")->addEventListener(Event::TRIGGERED, bind([this] {
                                                                         sendMessage();
                                                                       }));
  for (int i = 0; i < NUM_STAMPS; ++i) {
    DisplayTreeUtil::get(*displaySprite, "btn_stamp" + std::to_string(i))
        ->addEventListener(Event::TRIGGERED, bind([this, i] {
                             // The number sent is the button's own index, 0 for "btn_stamp0" up to
                             // 4 for "btn_stamp4".
                             if (control) control->sendPlayEmotion(i);
                           }));
  }
  displaySprite->setVisible(false);
}

void ResultRoomWatch::start() {
  // An earlier timer is removed first, otherwise two would poll side by side.
  removeTimer();
  pollTimer = Juggler::global().repeatCall(bind([this] { poll(true); }), JOIN_CHECK_INTERVAL);
}

void ResultRoomWatch::removeTimer() {
  if (pollTimer) Juggler::global().remove(pollTimer);
  pollTimer = nullptr;
}

// `joinCheck` travels with the request, so an answer is handled by the mode in which it was asked,
// even if the timer has changed since.
void ResultRoomWatch::poll(bool joinCheck) {
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Ids::GENERAL_DETAIL_MATCHING_ROOM, 0),
                                    bind([this, joinCheck](const Value& answer) {
                                      if (joinCheck) {
                                        processJoinCheck(answer);
                                      } else {
                                        processDetail(answer);
                                      }
                                    }));
  checkChannel();
}

void ResultRoomWatch::processJoinCheck(const Value& answer) {
  if (!phase || phase->disposed) return;
  // Answers that were already under way when the poll slowed down still count here.
  if (++numCheckJoin >= MAX_CHECK_JOIN) return switchToPoll();
  // An empty answer stops here and does not reach processDetail(), which would take it for a lost
  // room in a zone for several players.
  if (answer.isNull() || answer.getOr(1).isNull()) return;
  processDetail(answer);
  switchToPoll();
}

void ResultRoomWatch::switchToPoll() {
  removeTimer();
  pollTimer = Juggler::global().repeatCall(bind([this] { poll(false); }), POLL_INTERVAL);
  // The direct call fetches the room now instead of leaving it to the ten-second timer.
  poll(false);
}

// Acts on the first error only: it is logged and the polling ends. Pushed details are still
// processed afterwards. Once checking is disabled, errors neither log nor stop the timer.
void ResultRoomWatch::noticeError(const std::string& what) {
  if (matchingRoomInfoErrorCheckDisabled || notifiedMatchingRoomInfoError) return;
  Logger::info("{}", what);
  removeTimer();
  notifiedMatchingRoomInfoError = true;
}

void ResultRoomWatch::processDetail(const Value& answer) {
  if (!phase || phase->disposed) return;
  const Ref<ZoneDef> zone = GameSetting::getZone(control->getZoneId());
  // A missing room is an error only where more than one player can join. A zone that is not found
  // counts as 0 and raises none.
  const std::int32_t numJoinable = zone ? zone->numJoinable : 0;
  if (answer.isNull() || answer.getOr(1).isNull()) {
    if (numJoinable > 1)
      noticeError("noticeMatchingRoomInfoError a " + std::to_string(numJoinable) + " " + answer.toString());
    return;
  }
  const std::int32_t status = answer.getOr(0).ints().getOr(0, ROOM_REFUSED);
  if (status == ROOM_REFUSED || status == ROOM_STARTED) {
    return noticeError("noticeMatchingRoomInfoError b " + std::to_string(numJoinable) + " " + std::to_string(status));
  }
  const Ref<MatchingRoomInfo> room = answer[1].as<MatchingRoomInfo>();
  if (!room) return;
  // Runs on the first usable detail only. Members of the battle who are not in the room have no
  // choice to show, so their status picture is hidden.
  if (!isCheckedPseudoPlayer) {
    isCheckedPseudoPlayer = true;
    for (const Ref<PlayerModel>& player : control->getPlayerModels()) {
      if (hasMember(*room, player->getPlayerInfo()->encodedUid)) continue;
      if (const auto panel = phase->getPlayerPanel(player->getPlayerIndex())) panel->hideStatusImage();
    }
  }
  // Whoever was in the previous list but not in this one has left. If it held A, B and C and now
  // holds A and C, B's panel plays its farewell. The first detail has nothing to compare with.
  if (lastMatchingInfo) {
    for (const Ref<UserProfileData>& earlier : lastMatchingInfo->memberProfiles) {
      if (!earlier || hasMember(*room, earlier->encodedUid)) continue;
      for (const Ref<PlayerModel>& player : control->getPlayerModels()) {
        if (player->getPlayerInfo()->encodedUid != earlier->encodedUid) continue;
        if (const auto panel = phase->getPlayerPanel(player->getPlayerIndex())) panel->leaveUser();
        break;
      }
    }
  }
  // Replaced only after the comparison, so that a departure is not found again in the next detail.
  lastMatchingInfo = room;
}

void ResultRoomWatch::checkChannel() {
  if (!channel) return;
  // A negative result means not connected; otherwise it is the number of pings without an answer,
  // and three of them reopen the channel.
  const int unanswered = channel->ping();
  if (unanswered >= MAX_UNANSWERED_PINGS) {
    Logger::info("ResultPhase WebSocket disconnected ?");
    channel->reopen(bind([this](bool opened) { webSocketConnectionFailed = !opened; }));
  } else if (unanswered < 0) {
    // A channel that is not connected, whether its last open failed or it was closed under it, is opened again.
    webSocketConnectionFailed = false;
    channel->open(bind([this](bool opened) { webSocketConnectionFailed = !opened; }));
  }
}

void ResultRoomWatch::openChannel() {
  channel = make<WebSocketRequestor>("ws/match");
  // The listener is set before the channel opens, so that no early push is lost.
  channel->setPacketListener(Ids::GENERAL_MATCHING_PUSH,
                             bind([this](const Ref<Packet>& packet) { processPush(packet); }));
  // The result can be ignored, since the next poll's checkChannel() opens a channel that is not
  // connected.
  channel->open(bind([](bool) {}));
}

void ResultRoomWatch::processPush(const Ref<Packet>& packet) {
  if (!phase || phase->disposed) return;
  const std::int32_t event = packet->payloadInt.getOr(0, -1);
  if (event == Ids::GENERAL_DETAIL_MATCHING_ROOM) {
    processDetail(packet->payloadObj0);
  } else if (event == Ids::QUEST_MOVE_MATCHING_ROOM) {
    const IntList where = packet->payloadObj0.getOr(0).ints();
    const Ref<MatchingRoomInfo> room = packet->payloadObj0.getOr(1).as<MatchingRoomInfo>();
    // A positive first number is the story group to move to; otherwise the third number is used.
    // So 7, 0, 3 moves with true and 7, while 0, 0, 3 moves with false and 3.
    const std::int32_t storyGroup = where.getOr(0);
    if (storyGroup > 0) {
      control->moveMatchingRoom(true, storyGroup, room);
    } else {
      control->moveMatchingRoom(false, where.getOr(2), room);
    }
  } else if (event == Ids::GENERAL_MATCHING_CHAT) {
    const Ref<PrivateMailData> mail = packet->payloadObj0.as<PrivateMailData>();
    if (!mail) return;
    // The sender is matched by uid to a player of the battle. Without a match or a panel, neither
    // sound nor balloon appears.
    for (const Ref<PlayerModel>& player : control->getPlayerModels()) {
      if (player->getPlayerInfo()->encodedUid != mail->sender) continue;
      const auto panel = phase->getPlayerPanel(player->getPlayerIndex());
      if (!panel) return;
      SoundManager::playEffect("message_receive");
      panel->showMessage(mail->message);
      return;
    }
  }
}

void ResultRoomWatch::onFocusGained() {
  if (!channel) return;
  channel->close();
  channel->open(bind([this](bool opened) {
    if (opened) {
      // Pushes may have been missed while the channel was down, so the timer is moved on by a full
      // interval to poll without waiting. It is null once an error has ended the polling.
      if (pollTimer) pollTimer->advanceTime(POLL_INTERVAL);
    } else {
      Logger::warn("ResultPhase onFocusGainedFinish WebSocket reopen failed. encodedUid:{}",
                   UserDataWrapper::data()->encodedUid);
    }
  }));
}

void ResultRoomWatch::switchMenu() {
  shown = !shown;
  // While it folds in, its stamps and its input are no longer in the way of the result under it.
  displaySprite->setTouchable(shown);
  if (shown) {
    displaySprite->setVisible(true);
    TweenAnimator::startItself(displaySprite, "show");
    return;
  }
  // A folded menu that stayed on the stage, however faint, would still take the taps meant for what lies under it.
  message->clearFocus();
  const bool fades = TweenAnimator::startItself(displaySprite, "hide", false, bind([this] {
                                                  // The menu may have been unfolded again while the
                                                  // tween ran, so `shown` is checked before hiding.
                                                  if (!shown) displaySprite->setVisible(false);
                                                }));
  if (!fades) displaySprite->setVisible(false);
}

void ResultRoomWatch::sendMessage() {
  const std::string text = StringUtil::trim(message->text());
  if (text.empty()) {
    message->setText("");
    return;
  }
  // While the interval runs, nothing is sent and the text stays in the input.
  if (!chatSendabled) return;
  chatSendabled = false;
  Juggler::global().delayCall(bind([this] { chatSendabled = true; }),
                              GameSetting::rule()->matchingChatAndEmotionIntervalTime / 1000.0);
  // The input is cleared only when the answer's first value is not zero. After a refusal the text
  // stays, so the player can change it.
  HttpConnector::main().sendRequest(
      PacketUtil::createWithObject(Ids::GENERAL_MATCHING_CHAT, Value(text)), bind([this](const Value& answer) {
        // No answer counts as refused, though the player is not told so.
        if (answer.getOr(0).integerOr(0) != 0) {
          message->setText("");
        } else if (!answer.isNull()) {
          MessageDialog::show(DialogTypes::TYPE_MESSAGE_CHECK, GameSetting::getUIText("friend.message.badword"), {});
        }
        SoundManager::playEffect("message_send");
      }));
}

void ResultRoomWatch::onDispose() {
  // The timer goes first so that no new poll starts. Answers still under way find `phase` null and
  // return.
  removeTimer();
  if (channel) {
    channel->removePacketListener();
    channel->close();
    channel->dispose();
  }
  channel = nullptr;
  phase = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
