// Any bytes in a chat cache file are read as whole messages or refused with an error. A message that was read is
// written and read back as it was.

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "base/Logger.h"
#include "data/storage/LocalMessageData.h"

namespace vyx {
namespace {

std::string describe(const LocalMessageData& message) {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", message.sender, message.senderName, message.bookId, message.type,
                     message.message, message.receivedSecs, message.groupId, Value(message.receivers).toString(),
                     Value(message.receiverNames).toString());
}

void expectRoundTrip(const LocalMessageData& message) {
  ByteWriter writer;
  message.write(writer);
  const Bytes written = writer.take();
  ByteReader reader(written);
  LocalMessageData again;
  again.read(reader);
  if (reader.available() != 0 || describe(again) != describe(message)) std::abort();
  // The sequence is kept in 16 bits, as the server numbers it.
  const bool fits = std::ranges::all_of(message.seq, [](std::int32_t n) { return n >= INT16_MIN && n <= INT16_MAX; });
  if (fits && Value(again.seq).toString() != Value(message.seq).toString()) std::abort();
}

}  // namespace
}  // namespace vyx

/// The cache's form: the body's length, then in the body the count, the reader's id and the messages.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vyx;
  Logger::setConsole(bindStatic([](Logger::Level, const std::string&) {}));
  try {
    ByteReader file(ByteView(data, size));
    const std::int32_t length = file.readI32();
    if (length < 0) return 0;
    const ByteView content = file.readBytes(static_cast<std::size_t>(length));
    ByteReader body(content);
    if (body.available() == 0) return 0;
    const std::int32_t count = body.readI32();
    body.readI32();
    for (std::int32_t i = 0; i < count; ++i) {
      LocalMessageData message;
      message.read(body);
      expectRoundTrip(message);
    }
  } catch (const std::exception&) {
    // Refused, as a damaged file is.
  }
  return 0;
}
