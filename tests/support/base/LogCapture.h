#pragma once

#include <algorithm>
#include <vector>

#include "base/Logger.h"

namespace vyx {

/// Takes the console's place while it lives.
class LogCapture : public Object {
public:
  LogCapture() { Logger::setConsole(bind(&LogCapture::record)); }

  std::vector<std::string> lines;
  /// The warnings and errors among them.
  std::vector<std::string> problems;

  bool has(std::string_view part) const {
    return std::ranges::any_of(lines, [part](const std::string& line) { return line.find(part) != std::string::npos; });
  }

private:
  void record(Logger::Level level, const std::string& line) {
    lines.push_back(line);
    if (level <= Logger::LEVEL_WARN) problems.push_back(line);
  }
};

}  // namespace vyx
