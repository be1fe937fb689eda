/*
 * Writes a sent mail to a byte stream and reads it back. The stream holds no field names, so both
 * methods must keep the same fields in the same order; the leading version byte is read and
 * dropped.
 */
#include "data/storage/LocalSentMailData.h"

namespace vyx {

void LocalSentMailData::writeExternal(ByteWriter& output) const {
  output.writeI8(0);  // the version
  output.writeI32(destinationEncodedUid);
  output.writeUtf(destinationPlayerName);
  output.writeUtf(message);
  output.writeF64(sentTime);
  output.writeI32(receivedMailUKey);
}

void LocalSentMailData::readExternal(ByteReader& input) {
  input.readU8();  // the version
  destinationEncodedUid = input.readI32();
  destinationPlayerName = input.readUtf();
  message = input.readUtf();
  sentTime = input.readF64();
  receivedMailUKey = input.readI32();
}

}  // namespace vyx
