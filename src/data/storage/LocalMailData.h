#pragma once

#include <string>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "protocol/Record.h"

namespace vyx {

/// A received mail, as the local settings keep it.
struct LocalMailData {
  std::int32_t uniqueKey = 0;
  std::int32_t sender = 0;
  std::string playerName;
  std::string message;
  double receivedTime = Record::NO_NUMBER;
  bool alreadyReturn = false;  ///< it has been answered

  void writeExternal(ByteWriter& output) const;
  void readExternal(ByteReader& input);
};

}  // namespace vyx
