#pragma once

#include <string>

#include "base/Logger.h"

namespace vyx::server {

/// Only prints: in a test the server shares the client's logger, whose warnings would be posted back here.
inline void logProblem(const std::string& text) {
  Logger::print(Logger::LEVEL_WARN, "[server] " + text);
}

}  // namespace vyx::server
