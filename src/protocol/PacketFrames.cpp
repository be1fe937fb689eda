/*
 * Cuts the stream of the battle connection into packets and builds the frames that are sent. After
 * append, next has to be called until it gives null, since one append can bring several packets.
 */
#include "protocol/PacketFrames.h"

#include <utility>

#include "protocol/CompatibleDataIO.h"

namespace vyx {

Bytes PacketFrames::frame(ByteView encodedPacket) {
  ByteWriter writer;
  writer.writeI32(std::ssize(encodedPacket));
  writer.writeBytes(encodedPacket);
  return writer.take();
}

void PacketFrames::append(ByteView bytes) {
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(std::exchange(position_, 0)));
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

Ref<Packet> PacketFrames::next() {
  ByteReader stream(buffer_);
  stream.seek(position_);
  while (stream.available() >= Packet::HEADER_SIZE) {
    const std::int32_t length = stream.readI32();
    if (length < 0 || length > MAX_FRAME_SIZE) throw Error("a frame length of " + std::to_string(length));
    if (std::cmp_less(stream.available(), length)) break;
    ByteReader body(stream.readBytes(static_cast<std::size_t>(length)));
    // Moving on before the body is decoded keeps a lone length unread: with 4 of 10 body bytes
    // there, the loop breaks earlier and the next call reads the length again.
    position_ = stream.position();
    if (std::exchange(skipping_, false) || length == 0) continue;

    Ref<Packet> packet = CompatibleDataIO::read(body).as<Packet>();
    if (!packet || body.available() > 0) throw Error("a frame that is not one packet");
    return packet;
  }
  return nullptr;
}

}  // namespace vyx
