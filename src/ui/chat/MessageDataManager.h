#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "data/storage/LocalMessageData.h"
#include "protocol/Packet.h"

namespace vyx {

class Arfs;
class WebSocketRequestor;

using MessageList = std::vector<Ref<LocalMessageData>>;

/// How far one conversation has been paged in this run. Lists are newest first; a null sequence number is none.
struct MessageMode {
  static constexpr int STATE_INITIAL = 0;
  static constexpr int STATE_NEWER_REMAIN = 1;
  static constexpr int STATE_NEWER_DONE = 2;
  static constexpr int STATE_OLDER = 3;
  static constexpr int STATE_EXHAUSTED = 99;

  int state = STATE_INITIAL;
  IntList newestKeptMessageSeq;
  IntList eldestKeptMessageSeq;
  IntList newestMessageSeq;
  IntList halfwayMessageSeq;
  MessageList localKeptMessages;
  MessageList newlyArrived;
  bool localUpdated = false;
  MessageList localCachedMessages;
};

/// The chat's link to the server: the push channel, sending, and the history of one conversation at a time, merged with
/// what the device keeps of it.
///
/// A conversation is a message type and a target: the other player's public id for one-to-one lines (-1 for the game
/// master), the channel for a room, the guild's id for the guild. Rooms and one-to-one partners page each on their own;
/// the guild and every other type share one state each.
class MessageDataManager : public Object {
public:
  using MessageListener = Callback<void(const Ref<LocalMessageData>&)>;
  /// Empty when there are none.
  using MessagesCallback = Callback<void(const MessageList&)>;
  using ResultCallback = Callback<void(bool)>;
  using SeqCallback = Callback<void(const IntList&)>;

  static constexpr const char* MESSENGER_ENDPOINT = "ws/messenger";
  static constexpr int MAX_NUM_REQUEST = 50;
  static constexpr int MAX_NUM_SAVE = 50;
  static constexpr int CMD_GET_COUNT_NEW = 0;
  static constexpr int CMD_GET_NEW = 1;
  static constexpr int CMD_GET_REMAIN_NEW = 2;
  static constexpr int CMD_GET_MORE_OLD = 3;
  static constexpr int MAX_ARCHIVE_ATTEMPTS = 4;
  static constexpr const char* FILENAME_NEWLY_NORMAL_MESSAGE = "n_messages.bin";
  static constexpr const char* FILENAME_NEWLY_CHANNEL_MESSAGE = "c_messages.bin";
  static constexpr const char* FILENAME_NEWLY_GUILD_MESSAGE = "g_messages.bin";

  MessageDataManager();

  void setMessageListener(MessageListener listener) { listener_ = std::move(listener); }
  void clearMessageListener() { listener_ = {}; }

  /// Opens the push channel; false, doing nothing, while an open one is held. One that has ended is opened again.
  bool connect();
  void close();

  /// After each login: the same player goes on paging where he stood; another player than before pages every
  /// conversation from the start, with his own archive, caches and push channel.
  void startLogin();

  /// The callback gets true when the server took the text.
  void sendMessage(const std::string& text, int type, const IntList& target, ResultCallback callback = {});
  /// The next messages of the conversation, newest first. A step that hands over the cached ones hands them whole.
  void getMessages(int type, MessagesCallback callback, int target = 0, int count = MAX_NUM_REQUEST);
  /// The number of messages newer than the newest one known.
  void checkNewReceivedMessages(int type, int target, Callback<void(int)> callback);
  /// Makes the conversation current and pages it from the start.
  void reset(int type, int target = 0);

  static int compareSeq(const IntList& first, const IntList& second);

  void saveLocalMessageData(int type, ResultCallback callback, int target = 0);
  void loadLocalMessageData(int type, ResultCallback callback, int target = 0);
  void getNewestMessageSeq(int type, int target, SeqCallback callback);

  /// One pushed packet of the channel. A message already heard (the same sequence number) is dropped.
  void onPushPacket(const Ref<Packet>& packet);

  MessageMode* currentMessageMode = nullptr;
  /// Shows a pushed announcement; a message dialog, queued behind one that is open.
  Callback<void(const std::string&)> announce;
  std::int32_t uid() const { return uid_; }
  std::int32_t encodedUid() const { return encodedUid_; }
  /// The conversation of a message: the group for rooms and the guild, else the other player.
  std::int32_t targetOf(const LocalMessageData& message) const;
  /// Where the conversation's cache lies; empty for one that is never cached.
  std::string cacheFile(int type, int target) const;

protected:
  void onDispose() override;

private:
  MessageMode& modeOf(int type, int target);
  void readUid();
  void openArchive(std::shared_ptr<int> failures);
  void closeArchive();
  void keepNewestMessageSeq(int type, int target, const IntList& seq, Action then);
  void keepNext();
  static std::string archiveEntry(int type, int target);
  bool isRepeat(const IntList& seq);

  void step(int type, int target, int wanted, MessagesCallback done);
  void collect(int type, int target, int wanted, std::shared_ptr<MessageList> result, MessagesCallback callback);
  void requestPage(int type, int target, int command, int count, const Value& from, const Value& to,
                   MessagesCallback done);
  void getNewMessages(int type, MessagesCallback callback, int target, int count);
  void getRemainNewMessages(int type, MessagesCallback callback, int target, int count);
  void getMoreOldMessages(int type, MessagesCallback callback, int target, int count);
  void saveCache(int type, int target);
  static MessageList joined(const MessageList& first, const MessageList& second);

  std::int32_t uid_ = -1;
  std::int32_t encodedUid_ = 0;
  Ref<WebSocketRequestor> channel_;
  Ref<Arfs> archive_;
  MessageListener listener_;
  std::map<int, MessageMode> friendModes_;
  std::map<int, MessageMode> roomModes_;
  MessageMode guildMode_;
  MessageMode normalMode_;
  struct Keep {
    std::string entry;
    IntList seq;
    Action then;
  };
  /// One keep step at a time, so that a lower number offered later cannot overtake a higher one.
  std::deque<Keep> keeps_;
  bool keeping_ = false;
  /// Raised by each login, so that answers of an earlier one are dropped.
  int generation_ = 0;
  /// The numbers of the last pushed messages, so that one that the channel brings twice is heard once.
  std::deque<IntList> heard_;
  static constexpr std::size_t HEARD_KEPT = 64;
};

}  // namespace vyx
