#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ContainerButton;
class DelayedCall;
class ResultPhase;
class TextInput;
class WebSocketRequestor;
struct MatchingRoomInfo;

/// The party's room while the result is shown: a poll of its detail, the room's push channel, members who leave, a
/// room that is lost, the move with the party to its room, and the room chat and stamps.
class ResultRoomWatch : public QuestUIBase {
public:
  /// Answers counted while the poll looks for the room once a second.
  static constexpr int MAX_CHECK_JOIN = 10;
  static constexpr double JOIN_CHECK_INTERVAL = 1;
  static constexpr double POLL_INTERVAL = 10;
  /// Unanswered pings that make the channel open again.
  static constexpr int MAX_UNANSWERED_PINGS = 3;
  static constexpr int MAX_MESSAGE_LENGTH = 28;
  static constexpr int NUM_STAMPS = 5;

  ResultRoomWatch(ResultPhase& phase, Ref<Sprite> communityMenu);

  void start();
  void openChannel();
  void onFocusGained();
  void switchMenu();
  /// Room errors are ignored from now on.
  void disableErrorCheck() { matchingRoomInfoErrorCheckDisabled = true; }
  bool hasNotifiedError() const { return notifiedMatchingRoomInfoError; }
  bool isPollingRooms() const { return static_cast<bool>(pollTimer); }
  int getNumCheckJoin() const { return numCheckJoin; }

  /// A poll's answer or a pushed detail.
  void processDetail(const Value& answer);
  void processJoinCheck(const Value& answer);
  void processPush(const Ref<Packet>& packet);

  Ref<MatchingRoomInfo> lastMatchingInfo;

protected:
  void onDispose() override;

private:
  void poll(bool joinCheck);
  void switchToPoll();
  void removeTimer();
  void noticeError(const std::string& what);
  void checkChannel();
  void sendMessage();

  ResultPhase* phase;
  Ref<WebSocketRequestor> channel;
  bool webSocketConnectionFailed = false;
  Ref<DelayedCall> pollTimer;
  int numCheckJoin = 0;
  bool isCheckedPseudoPlayer = false;
  bool notifiedMatchingRoomInfoError = false;
  bool matchingRoomInfoErrorCheckDisabled = false;
  Ref<TextInput> message;
  bool shown = false;
  bool chatSendabled = true;
};

}  // namespace vyx
