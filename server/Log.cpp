#include "server/Log.h"

#include <fmt/format.h>

namespace vyx::server {
namespace {

/// The length of the well-formed UTF-8 sequence at the start of `text`, other than a C1 control; 0 for none.
std::size_t printableSequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  const bool c1 = lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
  return c1 ? 0 : length;
}

}  // namespace

std::string reportLine(std::string_view text) {
  // Control characters would forge lines or steer the terminal; a line shows them, and broken UTF-8, as escapes.
  std::string line;
  std::size_t at = 0;
  for (; at < text.size() && line.size() < MAX_REPORT_SIZE; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x80) {
      const std::size_t length = printableSequence(text.substr(at));
      if (length > 0) {
        line += text.substr(at, length);
        at += length - 1;
        continue;
      }
    }
    if (byte == '\\')
      line += "\\\\";
    else if (byte == '\n')
      line += "\\n";
    else if (byte == '\t')
      line += "\\t";
    else if (byte < 0x20 || byte >= 0x7F)
      line += fmt::format("\\x{:02x}", byte);
    else
      line += static_cast<char>(byte);
  }
  if (at < text.size()) line += fmt::format(" ... ({} more bytes)", text.size() - at);
  return line;
}

void logProblem(std::string_view text) {
  Logger::print(Logger::LEVEL_WARN, "[server] " + reportLine(text));
}

}  // namespace vyx::server
