#pragma once

#include <string>
#include <string_view>

#include "base/Logger.h"

namespace vyx::server {

/// What a client sent, as the server prints it: on one line, without control characters, at most about
/// `MAX_REPORT_SIZE` bytes.
inline constexpr std::size_t MAX_REPORT_SIZE = 4096;
std::string reportLine(std::string_view text);

/// Only prints: in a test the server shares the client's logger, whose warnings would be posted back here. Problems
/// often quote what a client sent, so the line is escaped as a report is.
void logProblem(std::string_view text);

}  // namespace vyx::server
