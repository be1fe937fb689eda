#pragma once

#include "protocol/Value.h"

namespace vyx {

/// The envelope of every request, battle message and push.
struct Packet : RecordOf<TypeTags::ID_Packet> {
  /// The size of the length before each packet on the battle connection.
  static constexpr int HEADER_SIZE = 4;

  std::int32_t type = 0;
  /// The battle server's clock in milliseconds; 0 on packets of the client.
  std::int32_t time = 0;
  /// In an answer, the first is the result code.
  IntList payloadInt;
  /// The client can send a record, a text, bytes or null here, but no array.
  Value payloadObj0;
  Value payloadObj1;
  /// Set by the channel; 16 bits on the wire.
  std::int32_t sequence = 0;
  /// The millisecond timer when the battle connection decoded the packet; not on the wire.
  std::int32_t receivedTime = 0;

  void visitFields(FieldVisitor& v) override;

private:
  virtual void visitPayload(FieldVisitor& v, const char* name, Value& payload);
};

/// A packet that sends an array in an object payload as a short array, as the chat's requests need.
struct ShortArrayPacket : Packet {
private:
  void visitPayload(FieldVisitor& v, const char* name, Value& payload) override;
};

}  // namespace vyx
