#pragma once

#include "protocol/Packet.h"

namespace vyx {

/// The stream of the battle connection: each packet follows its 32-bit length.
class PacketFrames {
public:
  static constexpr std::int32_t MAX_FRAME_SIZE = 16 << 20;

  static Bytes frame(ByteView encodedPacket);

  void append(ByteView bytes);
  /// The next packet, or null until its last byte has come. Throws for a malformed frame, after which the stream is
  /// lost: a length below 0 or above the limit, or bytes that are not exactly one packet.
  Ref<Packet> next();
  /// The bytes that have come and are not yet a packet.
  std::size_t pending() const { return buffer_.size() - position_; }
  /// A frame that has begun to arrive will be passed over.
  void skipBegunFrame() { skipping_ = position_ < buffer_.size(); }

private:
  Bytes buffer_;
  std::size_t position_ = 0;
  bool skipping_ = false;
};

}  // namespace vyx
