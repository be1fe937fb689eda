/*
 * Writes one received mail into the settings and reads it back; both methods must keep the same
 * field order, since reading passes over the version byte without acting on it.
 */
#include "data/storage/LocalMailData.h"

namespace vyx {

void LocalMailData::writeExternal(ByteWriter& output) const {
  output.writeI8(0);  // the version
  output.writeI32(uniqueKey);
  output.writeI32(sender);
  output.writeUtf(playerName);
  output.writeUtf(message);
  output.writeF64(receivedTime);
  output.writeBool(alreadyReturn);
}

void LocalMailData::readExternal(ByteReader& input) {
  input.readU8();  // the version
  uniqueKey = input.readI32();
  sender = input.readI32();
  playerName = input.readUtf();
  message = input.readUtf();
  receivedTime = input.readF64();
  alreadyReturn = input.readBool();
}

}  // namespace vyx
