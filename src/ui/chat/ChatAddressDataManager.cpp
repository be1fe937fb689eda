/*
 * Keeps the chat's address book: the operator, the guild, the room slots and the players, each
 * with the messages gathered for it. A player has one AddressData in `friendMap_`, shared by the
 * friend list and both recent lists, so a thread is the same wherever it is opened. setup() builds
 * everything anew from a response, while update() refreshes friends and guild and keeps the
 * threads. Incoming messages are matched to an address by route(); addRecentChat() is what creates
 * the entry for a partner not yet known.
 */
#include "ui/chat/ChatAddressDataManager.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/chat/IChatControl.h"

namespace vyx {
namespace {

int compare(const IntList& first, const IntList& second) {
  return DisplayTreeUtil::compareSeq(std::span<const std::int32_t>(first.begin(), first.end()),
                                     std::span<const std::int32_t>(second.begin(), second.end()));
}

int messageTypeOf(int type) {
  switch (type) {
    case AddressData::TYPE_GUILD: return MessageData::TYPE_GUILD_MEMBERS;
    case AddressData::TYPE_ROOM: return MessageData::TYPE_CHANNEL_MEMBERS;
    // The operator shares the friend type; addressOf() tells the two apart by the sender.
    default: return MessageData::TYPE_FRIEND;
  }
}

std::int32_t nowSecs() {
  return TimeZoneUtil::epochMillisToOffsetSecs();
}

}  // namespace

AddressData::AddressData(int type) : type_(type), messageType_(messageTypeOf(type)) {}

void AddressData::updateData() {
  if (type_ == TYPE_OPERATOR) {
    name_ = GameSetting::getUIText("%chat.titleGameMaster");
    // The operator's address is fixed, so it is set directly, without the check for a changed
    // conversation.
    address_ = -1;
  } else if (type_ == TYPE_GUILD) {
    const GuildPart& guild = UserDataWrapper::guildPart();
    if (guild.getGuildID() >= 0) {
      name_ = guild.getGuildName();
      // Goes through setAddress(), so joining another guild, or leaving one (address -1), drops
      // the old guild's messages.
      setAddress(guild.getGuildID());
    } else {
      name_ = GameSetting::getUIText("%chat.guild.notJoined");
      setAddress(-1);
    }
  }
}

void AddressData::updateData(const Ref<UserProfileData>& profile) {
  if (type_ != TYPE_FRIEND || !profile) return;
  comment_ = profile->comment;
  name_ = profile->playerName;
  address_ = profile->encodedUid;
}

void AddressData::updateData(const RoomSlot& slot) {
  if (type_ != TYPE_ROOM) return;
  if (slot.info) {
    name_ = slot.info->name;
    setAddress(slot.info->id);
  } else {
    name_ = GameSetting::getUIText("%chat.room.emptyTitle");
    // An empty slot has the address -1, so leaving a room clears its thread, while refreshing the
    // same room keeps it.
    setAddress(-1);
  }
  index_ = slot.index;
}

void AddressData::setAddress(std::int32_t address) {
  // Another conversation: what was gathered of the last one is not this one's.
  if (address != address_ && type_ != TYPE_FRIEND) clearMessages();
  address_ = address;
}

void AddressData::updateDataAtMessageData(const LocalMessageData& message, std::int32_t myEncodedUid) {
  if (type_ != TYPE_FRIEND) return;
  // The address is the other side of the conversation: the first receiver of my own message, or
  // the sender of one sent to me.
  if (message.sender == myEncodedUid) {
    address_ = message.receivers.getOr(0, 0);
    name_ = message.receiverNames.getOr(0);
  } else {
    address_ = message.sender;
    name_ = message.senderName;
  }
}

std::string AddressData::dateKeyOf(const LocalMessageData& message) {
  return TimeZoneUtil::getDateYYmmDDDoW(message.receivedSecs);
}

// Files a message under its day. `receive` true appends it as the latest; false puts it in front,
// as older history. History therefore has to be passed newest first: 3, 2, 1 ends up as 1, 2, 3.
// The order comes from the calls alone, as nothing is sorted here.
void AddressData::addMessage(const Ref<LocalMessageData>& message, bool receive) {
  if (!message) return;
  // The sequence identifies a message, so one that arrives both live and through history is kept
  // once.
  if (std::ranges::any_of(seqList_, [&](const IntList& seq) { return compare(seq, message->seq) == 0; })) return;
  const std::string key = dateKeyOf(*message);
  auto& groups = messages_->groups;
  auto place = std::ranges::find_if(groups, [&](const ListGroup& g) {
    const std::string* header = g.header.get<std::string>();
    return header && *header == key;
  });
  // The iterator returned by insert() is used from here on, since inserting can invalidate the
  // ones found before.
  if (place == groups.end()) place = groups.insert(receive ? groups.end() : groups.begin(), ListGroup{key, {}});
  auto& children = place->children;
  children.insert(receive ? children.end() : children.begin(), ListItem(message));
  // Older history must not replace the preview, so the newest text and time change just for a
  // later sequence than the one held.
  if (compare(currentSeq_, message->seq) < 0) {
    currentSeq_ = message->seq;
    newestReceivedSec_ = message->receivedSecs;
    newestMessage_ = message->message;
  }
  seqList_.push_back(message->seq);
}

void AddressData::clearMessages() {
  messages_->groups.clear();
  seqList_.clear();
  // Back to the lowest starting point, so that the first message of the next conversation can
  // become the newest; `seqList_` is emptied too, or its messages could be dropped as duplicates.
  currentSeq_ = IntList{0};
  newestReceivedSec_ = 0;
  newestMessage_.clear();
  messages_->updateAll();
}

// The book

ChatAddressDataManager::ChatAddressDataManager()
    : operator_(make<AddressData>(AddressData::TYPE_OPERATOR)), guild_(make<AddressData>(AddressData::TYPE_GUILD)) {
  for (int slot = 0; slot < ROOM_SLOTS; ++slot) {
    rooms_.push_back(make<AddressData>(AddressData::TYPE_ROOM));
    // Gives the entry its slot number and the empty title, as no room information is at hand yet.
    rooms_.back()->updateData(AddressData::RoomSlot{nullptr, slot});
  }
  operator_->updateData();
  guild_->updateData();
  const auto add = [this](int id, std::string_view key, std::uint32_t color, std::vector<ListItem> children) {
    // The position is noted before the push, so it is that of the new group. Positions stay valid
    // when the list grows, where pointers might not. Without the guild group the later ones move
    // up: rooms are at 1 rather than 2.
    groupTable_[id] = addresses_->groups.size();
    addresses_->groups.push_back(ListGroup{AddressHeader{GameSetting::getUIText(key), color}, std::move(children)});
  };
  add(ADDRESS_GROUP_GM, "%chat.titleGameMaster", 0xC78AE5, {ListItem(operator_)});
  if (!GameSetting::hasScreeningFlag(ScreeningDef::FLAG_GUILD_DISABLED))
    add(ADDRESS_GROUP_GUILD, "%chat.titleGuild", 0xE58A8A, {ListItem(guild_)});
  // These slots are written out by hand, so ROOM_SLOTS must be at least 3 and a larger number
  // needs more items here.
  add(ADDRESS_GROUP_ROOM, "%chat.titleRoom", 0x8AC7E5, {ListItem(rooms_[0]), ListItem(rooms_[1]), ListItem(rooms_[2])});
  add(ADDRESS_GROUP_PERSON, "%chat.titleFriend", 0x7ACC96, {});
}

ListGroup* ChatAddressDataManager::group(int id) {
  // Returns null for a group that was not added, such as the guild's when it is disabled, so
  // callers have to check. The pointer is for immediate use: adding a group can move the others.
  const auto found = groupTable_.find(id);
  return found == groupTable_.end() ? nullptr : &addresses_->groups[found->second];
}

Ref<AddressData> ChatAddressDataManager::getFriend(std::int32_t encodedUid) const {
  const auto found = friendMap_.find(encodedUid);
  return found == friendMap_.end() ? nullptr : found->second;
}

Ref<UserProfileData> ChatAddressDataManager::getRecentUserProfile(std::int32_t encodedUid) const {
  const auto found = recentMap_.find(encodedUid);
  return found == recentMap_.end() ? nullptr : found->second;
}

// Players' threads are kept; they go when setup() clears `friendMap_`.
void ChatAddressDataManager::forgetThreads() {
  operator_->clearMessages();
  guild_->clearMessages();
  for (const auto& room : rooms_) room->clearMessages();
}

void ChatAddressDataManager::setup(IChatControl& control, const Value& response, std::int32_t myEncodedUid) {
  // Set first because addRecentChat() and addressOf() compare senders with it to find out who the
  // partner is.
  myEncodedUid_ = myEncodedUid;
  // The book may be made before the texts have loaded.
  const auto title = [this](int id, std::string_view key, std::uint32_t color) {
    if (ListGroup* found = group(id)) found->header = AddressHeader{GameSetting::getUIText(key), color};
  };
  title(ADDRESS_GROUP_GM, "%chat.titleGameMaster", 0xC78AE5);
  title(ADDRESS_GROUP_GUILD, "%chat.titleGuild", 0xE58A8A);
  title(ADDRESS_GROUP_ROOM, "%chat.titleRoom", 0x8AC7E5);
  operator_->updateData();
  guild_->updateData();
  for (int slot = 0; slot < ROOM_SLOTS; ++slot)
    rooms_[static_cast<std::size_t>(slot)]->updateData(
        AddressData::RoomSlot{control.getChatGuildInfo(UserDataWrapper::wrapper().getChatGuildId(slot)), slot});
  // Cleared before the friends are filled in, so that entries and threads of players start afresh.
  // Friends come next and the recent lists last, so that playerAddress() reuses a friend's entry
  // instead of making a second one.
  friendMap_.clear();
  recentMap_.clear();
  recentMet_->removeAll();
  recentChat_->removeAll();
  refillFriends(control, false);
  // Element 0 holds the players met, element 1 those chatted with. Any other response leaves both
  // recent lists empty.
  if (response.isObjectArray()) {
    setupRecentMet(control, response.getOr(0).records<UserProfileData>());
    setupRecentChat(control, response.getOr(1).records<UserProfileData>());
  }
}

void ChatAddressDataManager::refillFriends(IChatControl& control, bool keepAddresses) {
  const FriendPart& friends = UserDataWrapper::friendPart();
  ListGroup* persons = group(ADDRESS_GROUP_PERSON);
  if (!persons) return;
  persons->header =
      AddressHeader{StringUtil::format(GameSetting::getUIText("%chat.titleFriend"), friends.getFriendNum()), 0x7ACC96};
  persons->children.clear();
  for (const Ref<UserProfileData>& profile : friends.getFriendList()) {
    if (!profile) continue;
    // With `keepAddresses` the existing entry is updated in place and its messages survive. A
    // player who is no longer a friend leaves this list but stays in `friendMap_`, so a
    // recent-list entry still receives messages.
    Ref<AddressData> address = keepAddresses ? getFriend(profile->encodedUid) : nullptr;
    if (address) {
      address->updateData(profile);
    } else {
      address = make<AddressData>(AddressData::TYPE_FRIEND, profile);
      friendMap_[profile->encodedUid] = address;
    }
    persons->children.emplace_back(address);
    control.updateBookId(profile->encodedUid, profile->leaderBookId, nowSecs());
  }
}

// The one entry for this player, made if needed. An existing entry is returned as it is, without
// taking over the given profile.
Ref<AddressData> ChatAddressDataManager::playerAddress(const Ref<UserProfileData>& profile) {
  Ref<AddressData> address = getFriend(profile->encodedUid);
  if (!address) {
    address = make<AddressData>(AddressData::TYPE_FRIEND, profile);
    friendMap_[profile->encodedUid] = address;
  }
  return address;
}

void ChatAddressDataManager::setupRecentMet(IChatControl& control, const RecordList<UserProfileData>& profiles) {
  for (const Ref<UserProfileData>& profile : profiles) {
    if (!profile) continue;
    recentMet_->addItem(ListItem(playerAddress(profile)));
    recentMap_[profile->encodedUid] = profile;
    control.updateBookId(profile->encodedUid, profile->leaderBookId, nowSecs());
  }
}

void ChatAddressDataManager::setupRecentChat(IChatControl& control, const RecordList<UserProfileData>& profiles) {
  for (const Ref<UserProfileData>& profile : profiles) {
    if (!profile) continue;
    recentChat_->addItem(ListItem(playerAddress(profile)));
    recentMap_[profile->encodedUid] = profile;
    control.updateBookId(profile->encodedUid, profile->leaderBookId, nowSecs());
  }
}

void ChatAddressDataManager::update(IChatControl& control) {
  refillFriends(control, true);
  guild_->updateData();
  addresses_->updateAll();
  recentMet_->updateAll();
  recentChat_->updateAll();
}

void ChatAddressDataManager::putInFront(ListCollection& list, const Ref<AddressData>& address) {
  for (int i = 0; i < list.length(); ++i) {
    const AddressData* held = list.getItemAt(i).get<AddressData>();
    // Compared by address, not by pointer, so an entry made separately for the same player still
    // counts as a duplicate. The item already in the list is the one that moves.
    if (held && held->getAddress() == address->getAddress()) {
      // Copied before the removal, which would otherwise take away the item about to be put back
      // in front.
      const ListItem item = list.getItemAt(i);
      list.removeItemAt(i);
      list.addItemAt(item, 0);
      return;
    }
  }
  const int limit = GameSetting::rule() ? GameSetting::rule()->maxRecentChatUserNum : 0;
  // The one that has waited longest leaves a full list.
  if (limit > 0)
    while (list.length() >= limit) list.removeItemAt(list.length() - 1);
  list.addItemAt(ListItem(address), 0);
}

void ChatAddressDataManager::addRecentChat(const Ref<LocalMessageData>& message) {
  // Guild and room messages have no single partner, and a negative sender is the operator, who has
  // a group of his own.
  if (!message || message->type != MessageData::TYPE_FRIEND || message->sender < 0) return;
  const std::int32_t partner = message->sender == myEncodedUid_ ? message->receivers.getOr(0, 0) : message->sender;
  Ref<AddressData> address = getFriend(partner);
  if (!address) {
    address = make<AddressData>(AddressData::TYPE_FRIEND);
    address->updateDataAtMessageData(*message, myEncodedUid_);
    // Registered here so that addressOf() can find the partner; a message routed before this would
    // have no address and be dropped.
    friendMap_[partner] = address;
  }
  putInFront(*recentChat_, address);
}

void ChatAddressDataManager::addRecentMet(const Value& response) {
  for (const Ref<UserProfileData>& profile : response.getOr(0).records<UserProfileData>()) {
    if (!profile) continue;
    recentMap_[profile->encodedUid] = profile;
    // Each profile goes to the front in turn, so the last of the response ends up first: A, B
    // gives B, A.
    putInFront(*recentMet_, playerAddress(profile));
  }
}

Ref<AddressData> ChatAddressDataManager::addressOf(const LocalMessageData& message) const {
  if (message.type == MessageData::TYPE_GUILD_MEMBERS) return guild_;
  if (message.type == MessageData::TYPE_CHANNEL_MEMBERS) {
    const IntList& joined = UserDataWrapper::wrapper().getJoinedChatGuildIds();
    // The place in the joined list is the slot number: for joined ids 7 and 9, group 9 belongs to
    // slot 1. A room not joined gives no address.
    const int slot = joined.indexOf(message.groupId);
    return slot >= 0 && slot < ROOM_SLOTS ? rooms_[static_cast<std::size_t>(slot)] : nullptr;
  }
  // Tested before the comparisons with my own id, because the operator's messages are told apart
  // by the negative sender alone.
  if (message.sender < 0) return operator_;
  if (message.sender == myEncodedUid_ && !message.receivers.empty()) return getFriend(message.receivers[0]);
  if (message.receivers.getOr(0, 0) == myEncodedUid_) return getFriend(message.sender);
  return nullptr;
}

void ChatAddressDataManager::route(const Ref<LocalMessageData>& message, bool receive) {
  if (!message) return;
  // A message without a matching address is dropped. For a new partner, addRecentChat() has to run
  // first so that there is an entry to receive it.
  if (const Ref<AddressData> address = addressOf(*message)) address->addMessage(message, receive);
}

}  // namespace vyx
