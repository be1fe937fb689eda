#pragma once

#include <string>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "protocol/Record.h"

namespace vyx {

/// A sent mail, as the local settings keep it.
struct LocalSentMailData {
  std::int32_t destinationEncodedUid = 0;
  std::string destinationPlayerName;
  std::string message;
  double sentTime = Record::NO_NUMBER;
  std::int32_t receivedMailUKey = 0;  ///< of the mail that it answers

  void writeExternal(ByteWriter& output) const;
  void readExternal(ByteReader& input);
};

}  // namespace vyx
