#include "base/Logger.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>

#include "base/ClientState.h"
#include "base/TimeZoneUtil.h"

namespace vyx {
namespace {

constexpr std::array TAGS{"ERROR", "WARN", "INFO", "DEBUG"};

struct Outputs {
  Callback<void(Logger::Level, const std::string&)> console;
  Callback<void(const std::string&)> reportSink;
  bool posting = false;
};

}  // namespace

void Logger::print(Level level, const std::string& text) {
  if (const auto& console = runLong<Outputs>().console; console.isLive()) return console(level, text);
  std::fprintf(stderr, "%s\n", text.c_str());
}

void Logger::post(const std::string& text) {
  auto& outputs = runLong<Outputs>();
  // A line that the sink logs itself is not posted, or one failure would report itself for ever.
  if (std::exchange(outputs.posting, true)) return;
  try {
    outputs.reportSink(text);
  } catch (const std::exception& error) {
    trace("a report could not be posted: {}", error);
  }
  outputs.posting = false;
}

void Logger::setConsole(Callback<void(Level, const std::string&)> console) {
  runLong<Outputs>().console = std::move(console);
}

void Logger::setReportSink(Callback<void(const std::string&)> sink) {
  runLong<Outputs>().reportSink = std::move(sink);
}

void Logger::log(Level level, std::string_view format, std::initializer_list<std::string> arguments) {
  const std::string line = fmt::format("[{}]\t[{}]\t[u:{}]\t{}", TimeZoneUtil::getCurrentDateTime(), TAGS[level],
                                       ClientState::get().getUid(), fill(format, arguments));
  print(level, line);
  if (level <= LEVEL_INFO) post(line);
}

std::string Logger::fill(std::string_view format, std::initializer_list<std::string> arguments) {
  std::string message(format);
  for (const std::string& argument : arguments) {
    if (const auto place = message.find("{}"); place != std::string::npos) {
      message.replace(place, 2, argument);
    } else {
      message.append(" ").append(argument);
    }
  }
  return message;
}

}  // namespace vyx
