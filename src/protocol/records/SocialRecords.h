#pragma once

#include "protocol/Value.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/PlayerRecords.h"

namespace vyx {

struct GuildData : RecordOf<TypeTags::ID_GuildData> {
  static constexpr std::int32_t TYPE_GUILD_MEMBER_LEADER = 0;
  static constexpr std::int32_t TYPE_GUILD_MEMBER_SUBLEADER = 1;
  static constexpr std::int32_t TYPE_GUILD_MEMBER_NORMAL = 2;

  std::int32_t gid = 0;
  std::string guildName;
  std::string comment;
  std::int32_t guildRank = 0;  ///< shown plus one
  bool activate = false;
  double createdTime = NO_NUMBER;  ///< reserved
  bool useKeyWord = false;         ///< joining needs the keyword
  bool uploadToGuildBoard = false;
  std::string keyWord;
  RecordList<UserProfileData> memberProfiles;
  IntMap<Value> boardData;    ///< reserved
  bool chatOnlyFlag = false;  ///< reserved

  /// The first member in the leader's position; null when the list names none.
  Ref<UserProfileData> leader() const;

  void visitFields(FieldVisitor& v) override;
};

/// A public chat channel.
struct ChatGuildInfo : RecordOf<TypeTags::ID_ChatGuildInfo> {
  std::int32_t id = 0;
  std::string name;
  std::string desc;

  void visitFields(FieldVisitor& v) override;
};

/// One chat message.
struct MessageData : RecordOf<TypeTags::ID_MessageData> {
  static constexpr std::int32_t TYPE_UNKNOWN = 0;
  static constexpr std::int32_t TYPE_UNKNOWNS = 1;
  static constexpr std::int32_t TYPE_SOMEONE = 2;
  static constexpr std::int32_t TYPE_SOMEPEOPLE = 3;
  static constexpr std::int32_t TYPE_FRIEND = 4;
  static constexpr std::int32_t TYPE_FRIENDS = 5;
  static constexpr std::int32_t TYPE_CHANNEL_MEMBERS = 9;
  static constexpr std::int32_t TYPE_GUILD_MEMBERS = 11;
  static constexpr std::int32_t TYPE_IMPORTANT_SOMEPEOPLE = 15;
  static constexpr std::int32_t TYPE_BROADCAST = 17;
  static constexpr std::int32_t TYPE_IMPORTANT_BROADCAST = 19;
  static constexpr std::int32_t TYPE_ALL = 66;

  std::int32_t messageVersion = 0;
  IntList seq;  ///< orders the messages of a conversation
  std::int32_t type = 0;
  std::int32_t bookId = 0;   ///< the sender's leader book
  std::int32_t groupId = 0;  ///< the channel or the guild
  IntList receivers;         ///< public ids
  TextList receiverNames;
  std::int32_t sender = 0;  ///< a public id
  std::string senderName;
  std::int32_t uniqueKey = 0;  ///< reserved
  std::string message;
  std::int32_t receivedSecs = 0;

  void visitFields(FieldVisitor& v) override;
};

/// Tells the server how far a conversation has been read.
struct CheckedMessageInfo : RecordOf<TypeTags::ID_CheckedMessageInfo> {
  IntList seq;
  std::int32_t type = 0;    ///< `MessageData::TYPE_...`
  std::int32_t target = 0;  ///< the other player's public id, the channel or the guild

  void visitFields(FieldVisitor& v) override;
};

/// One chat line of a party room.
struct PrivateMailData : RecordOf<TypeTags::ID_PrivateMailData> {
  std::int32_t sender = 0;     ///< a public id
  std::string senderName;      ///< reserved
  std::int32_t uniqueKey = 0;  ///< reserved
  std::string message;
  std::int32_t receivedSecs = 0;  ///< reserved

  void visitFields(FieldVisitor& v) override;
};

/// A present, or a message to be shown as a dialog.
struct SystemMailData : RecordOf<TypeTags::ID_SystemMailData> {
  static constexpr std::int32_t TYPE_PRESENT = 0;
  static constexpr std::int32_t TYPE_DIALOG_MESSAGE = 10;
  static constexpr std::int32_t TYPE_DIALOG_WITH_PRESENT = 11;
  static constexpr std::int32_t TYPE_DIALOG_SYSTEMINFO = 12;

  std::int32_t type = 0;
  Ref<ItemParam> item;  ///< may be null
  std::string title;
  std::string url;
  std::int32_t uniqueKey = 0;
  std::string message;
  std::int32_t receivedSecs = 0;

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
