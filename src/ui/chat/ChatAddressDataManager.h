#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/storage/LocalMessageData.h"
#include "platform/controls/list/HierarchicalCollection.h"
#include "platform/controls/list/ListCollection.h"

namespace vyx {

class IChatControl;

/// One conversation that the chat lists: the game master, the guild, a room slot or a player, with its thread.
class AddressData : public RefCounted {
public:
  static constexpr int TYPE_OPERATOR = 0;
  static constexpr int TYPE_GUILD = 1;
  static constexpr int TYPE_ROOM = 2;
  static constexpr int TYPE_FRIEND = 3;

  /// What a room slot is given: the channel, or none for a free slot.
  struct RoomSlot {
    Ref<ChatGuildInfo> info;
    int index = -1;
  };

  explicit AddressData(int type);
  AddressData(int type, const Ref<UserProfileData>& profile) : AddressData(type) { updateData(profile); }

  /// The game master and the guild.
  void updateData();
  void updateData(const Ref<UserProfileData>& profile);
  void updateData(const RoomSlot& slot);
  /// A player known only from a message: named as the message names the other side.
  void updateDataAtMessageData(const LocalMessageData& message, std::int32_t myEncodedUid);
  /// Fetched messages arrive newest first and go in front; pushed ones go behind. One already held is ignored.
  void addMessage(const Ref<LocalMessageData>& message, bool receive = false);
  /// Forgets the thread, when the address names another conversation.
  void clearMessages();

  bool isOperator() const { return type_ == TYPE_OPERATOR; }
  bool isGuild() const { return type_ == TYPE_GUILD; }
  bool isChatGuild() const { return type_ == TYPE_ROOM; }
  bool isFriend() const { return type_ == TYPE_FRIEND; }
  int getType() const { return type_; }
  int getMessageType() const { return messageType_; }
  const std::string& getName() const { return name_; }
  const std::string& getComment() const { return comment_; }
  std::int32_t getAddress() const { return address_; }
  void setAddress(std::int32_t address);
  int getIndex() const { return index_; }
  const IntList& getNewestSeq() const { return currentSeq_; }
  std::int32_t getNewestMessageSec() const { return newestReceivedSec_; }
  const std::string& getNewestMessage() const { return newestMessage_; }
  /// Date groups, oldest first; each header is its date key, each child a `LocalMessageData`.
  HierarchicalCollection& getMessages() { return *messages_; }
  int messageCount() const { return static_cast<int>(seqList_.size()); }

  /// Year, month, day and weekday of a message in the player's time zone, joined by "-".
  static std::string dateKeyOf(const LocalMessageData& message);

private:
  int type_;
  int messageType_;
  std::string name_;
  std::string comment_;
  std::int32_t address_ = -1;
  int index_ = -1;
  Ref<HierarchicalCollection> messages_ = make<HierarchicalCollection>();
  IntList currentSeq_{0};
  std::int32_t newestReceivedSec_ = 0;
  std::string newestMessage_;
  std::vector<IntList> seqList_;
};

/// The header of a group of the address list.
struct AddressHeader {
  std::string text;
  std::uint32_t color = 0;
};

/// Every conversation that the chat lists, in the groups of the address list, and the recent players.
class ChatAddressDataManager {
public:
  static constexpr int ADDRESS_GROUP_GM = 0;
  static constexpr int ADDRESS_GROUP_GUILD = 1;
  static constexpr int ADDRESS_GROUP_ROOM = 2;
  static constexpr int ADDRESS_GROUP_PERSON = 3;
  static constexpr int ROOM_SLOTS = 3;

  ChatAddressDataManager();

  /// At each login. `response` is [recently met profiles, recently chatted profiles], or null.
  void setup(IChatControl& control, const Value& response, std::int32_t myEncodedUid);
  /// Friends and guild again; every list redraws.
  void update(IChatControl& control);
  void updateAddress() { addresses_->updateAll(); }
  /// Empties the threads of the game master, the guild and the rooms, for another player.
  void forgetThreads();

  HierarchicalCollection& getAddresses() { return *addresses_; }
  ListCollection& getRecentMetCollection() { return *recentMet_; }
  ListCollection& getRecentChatCollection() { return *recentChat_; }
  Ref<UserProfileData> getRecentUserProfile(std::int32_t encodedUid) const;

  /// A fetched message into its thread; a pushed one.
  void addMessage(const Ref<LocalMessageData>& message) { route(message, false); }
  void receivedMessage(const Ref<LocalMessageData>& message) { route(message, true); }
  /// The thread that a message belongs to, or null.
  Ref<AddressData> addressOf(const LocalMessageData& message) const;

  void setupRecentMet(IChatControl& control, const RecordList<UserProfileData>& profiles);
  void setupRecentChat(IChatControl& control, const RecordList<UserProfileData>& profiles);
  void addRecentMet(const Value& response);
  void addRecentChat(const Ref<LocalMessageData>& message);

  const Ref<AddressData>& getOperator() const { return operator_; }
  const Ref<AddressData>& getGuild() const { return guild_; }
  const Ref<AddressData>& getRoom(int slot) const { return rooms_.at(static_cast<std::size_t>(slot)); }
  /// The player's address, or null.
  Ref<AddressData> getFriend(std::int32_t encodedUid) const;

private:
  void route(const Ref<LocalMessageData>& message, bool receive);
  Ref<AddressData> playerAddress(const Ref<UserProfileData>& profile);
  void refillFriends(IChatControl& control, bool keepAddresses);
  void putInFront(ListCollection& list, const Ref<AddressData>& address);
  ListGroup* group(int id);

  Ref<AddressData> operator_;
  Ref<AddressData> guild_;
  std::vector<Ref<AddressData>> rooms_;
  std::map<std::int32_t, Ref<AddressData>> friendMap_;
  std::map<std::int32_t, Ref<UserProfileData>> recentMap_;
  Ref<HierarchicalCollection> addresses_ = make<HierarchicalCollection>();
  std::map<int, std::size_t> groupTable_;
  Ref<ListCollection> recentMet_ = make<ListCollection>();
  Ref<ListCollection> recentChat_ = make<ListCollection>();
  std::int32_t myEncodedUid_ = 0;
};

}  // namespace vyx
