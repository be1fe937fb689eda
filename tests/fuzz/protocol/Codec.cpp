// Any bytes either fail with an `Error` or give a value that the server's writer and the reader agree on.

#include <cstdlib>
#include <optional>

#include "base/Logger.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/ValueJson.h"

namespace vyx {
namespace {

std::optional<Value> tryDecode(ByteView bytes) {
  try {
    return CompatibleDataIO::decode(bytes);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void check(ByteView input) {
  Logger::setConsole(bindStatic([](Logger::Level, const std::string&) {}));
  const std::optional<Value> value = tryDecode(input);
  if (!value) return;

  const Bytes written = CompatibleDataIO::encodeAsServer(*value);
  if (CompatibleDataIO::encodeAsServer(CompatibleDataIO::decode(written)) != written) std::abort();
  if (valueToJson(*value).toString().empty()) std::abort();
}

}  // namespace
}  // namespace vyx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vyx::check({data, size});
  return 0;
}
