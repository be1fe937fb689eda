#pragma once

#include <string>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

/// One chat message, as the chat keeps it in memory and in its cache files.
struct LocalMessageData : RefCounted {
  /// After `read`, the version of the stored form.
  std::int32_t messageVersion = 0;
  IntList seq;
  std::int32_t sender = 0;  ///< a public id
  std::string senderName;
  std::int32_t type = 0;  ///< `MessageData::TYPE_...`
  std::string message;
  std::int32_t receivedSecs = 0;
  std::int32_t bookId = 0;  ///< shown with the sender; 0 for none
  std::int32_t groupId = 0;
  IntList receivers;
  TextList receiverNames;

  LocalMessageData() = default;
  explicit LocalMessageData(const MessageData& messageData) { setMessageData(messageData); }

  void setMessageData(const MessageData& messageData);

  void write(ByteWriter& buffer) const;
  /// Takes the forms of all versions so far. Throws when the bytes end early.
  void read(ByteReader& buffer);

  /// For the debug console: it holds the message's text.
  std::string toString() const;
};

}  // namespace vyx
