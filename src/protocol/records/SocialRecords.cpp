/*
 * Presents guild, chat and mail records to a FieldVisitor, and finds a guild's leader among its
 * member profiles. The visitor method chosen sets the kind of each field, and it can differ
 * between records for the same name, so lines can't be copied blindly from one record to another.
 */
#include "protocol/records/SocialRecords.h"

#include "protocol/FieldVisitor.h"

namespace vyx {

// Scans the profiles in list order and returns the first one with the leader's position. Null
// entries are skipped. An empty list or one without a leader gives null, so callers must check the
// result.
Ref<UserProfileData> GuildData::leader() const {
  for (const Ref<UserProfileData>& member : memberProfiles) {
    if (member && member->guildPosition == TYPE_GUILD_MEMBER_LEADER) return member;
  }
  return nullptr;
}

void GuildData::visitFields(FieldVisitor& v) {
  v.i32("gid", gid);
  v.utf("guildName", guildName);
  v.utf("comment", comment);
  v.i32("guildRank", guildRank);
  v.boolean("activate", activate);
  v.f64("createdTime", createdTime);
  v.boolean("useKeyWord", useKeyWord);
  v.boolean("uploadToGuildBoard", uploadToGuildBoard);
  v.utf("keyWord", keyWord);
  v.value("memberProfiles", memberProfiles);
  v.map("boardData", boardData);
  v.boolean("chatOnlyFlag", chatOnlyFlag);
}

void ChatGuildInfo::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("name", name);
  v.utf("desc", desc);
}

void MessageData::visitFields(FieldVisitor& v) {
  v.i16("messageVersion", messageVersion);
  v.shorts("seq", seq);
  v.i8("type", type);
  v.i16("bookId", bookId);
  v.i32("groupId", groupId);
  v.value("receivers", receivers);
  v.value("receiverNames", receiverNames);
  v.i32("sender", sender);
  v.utf("senderName", senderName);
  v.i32("uniqueKey", uniqueKey);
  v.utf("message", message);
  v.i32("receivedSecs", receivedSecs);
}

void CheckedMessageInfo::visitFields(FieldVisitor& v) {
  v.shorts("seq", seq);
  // An i32 here, while the `type` of MessageData and SystemMailData is visited as an i8.
  v.i32("type", type);
  v.i32("target", target);
}

void PrivateMailData::visitFields(FieldVisitor& v) {
  v.i32("sender", sender);
  v.utf("senderName", senderName);
  v.i32("uniqueKey", uniqueKey);
  v.utf("message", message);
  v.i32("receivedSecs", receivedSecs);
}

void SystemMailData::visitFields(FieldVisitor& v) {
  v.i8("type", type);
  v.value("item", item);
  v.utf("title", title);
  v.utf("url", url);
  v.i32("uniqueKey", uniqueKey);
  v.utf("message", message);
  v.i32("receivedSecs", receivedSecs);
}

}  // namespace vyx
