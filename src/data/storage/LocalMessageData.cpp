/*
 * Copies a chat message from its protocol record and converts it to and from a versioned byte
 * form. Writing uses the newest layout, while reading checks the stored version and skips the
 * fields an older one lacks. A new field therefore needs a new version number and a matching
 * condition in `read`.
 */
#include "data/storage/LocalMessageData.h"

#include <fmt/core.h>

#include "base/TimeZoneUtil.h"
#include "protocol/CompatibleDataIO.h"

namespace vyx {
namespace {

constexpr int VERSION_WITH_BOOK = 1;
constexpr int VERSION_WITH_RECEIVERS = 2;

}  // namespace

void LocalMessageData::setMessageData(const MessageData& messageData) {
  messageVersion = messageData.messageVersion;
  seq = messageData.seq;
  sender = messageData.sender;
  senderName = messageData.senderName;
  type = messageData.type;
  message = messageData.message;
  receivedSecs = messageData.receivedSecs;
  bookId = messageData.bookId;
  groupId = messageData.groupId;
  receivers = messageData.receivers;
  receiverNames = messageData.receiverNames;
}

void LocalMessageData::write(ByteWriter& buffer) const {
  // The layout's version, not `messageVersion`: all fields follow, whatever version the message
  // came with.
  buffer.writeI16(VERSION_WITH_RECEIVERS);
  CompatibleDataIO::writeAsServer(buffer, Value::ofShorts(seq));
  buffer.writeI32(sender);
  buffer.writeUtf(senderName);
  buffer.writeI32(bookId);
  buffer.writeI8(type);
  buffer.writeUtf(message);
  buffer.writeI32(receivedSecs);
  buffer.writeI32(groupId);
  CompatibleDataIO::writeAsServer(buffer, receivers);
  CompatibleDataIO::writeAsServer(buffer, receiverNames);
}

// Everything is reset first, so fields missing from an older form hold their defaults and nothing
// of an earlier message. Version 0 has no book; version 1 ends after the time.
void LocalMessageData::read(ByteReader& buffer) {
  *this = {};
  messageVersion = buffer.readI16();
  seq = CompatibleDataIO::read(buffer).to<IntList>();
  sender = buffer.readI32();
  senderName = buffer.readUtf();
  if (messageVersion >= VERSION_WITH_BOOK) bookId = buffer.readI32();
  type = buffer.readU8();
  message = buffer.readUtf();
  receivedSecs = buffer.readI32();
  if (messageVersion < VERSION_WITH_RECEIVERS) return;
  groupId = buffer.readI32();
  receivers = CompatibleDataIO::read(buffer).to<IntList>();
  receiverNames = CompatibleDataIO::read(buffer).to<TextList>();
}

std::string LocalMessageData::toString() const {
  return fmt::format("{} {} from:{}, to={}, msg:{}type:{}group:{}", Value(seq).toString(),
                     TimeZoneUtil::getDateTime(receivedSecs), senderName, Value(receiverNames).toString(), message,
                     type, groupId);
}

}  // namespace vyx
