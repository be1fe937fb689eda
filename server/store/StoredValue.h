#pragma once

#include <string>

#include "protocol/CompatibleDataIO.h"

namespace vyx::server {

/// A codec value as a table keeps it: the server's writer, which its reader takes back whole.
inline std::string storedValue(const Value& value) {
  return std::string(asText(CompatibleDataIO::encodeAsServer(value)));
}

inline Value readStoredValue(const std::string& stored) {
  return CompatibleDataIO::decode(asBytes(stored));
}

}  // namespace vyx::server
