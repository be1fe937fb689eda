#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vyx {

using SourcePlace = std::source_location;

/// The base of every exception that the client raises. `what()` is the bare message.
class Error : public std::runtime_error {
public:
  explicit Error(const std::string& message = {}, SourcePlace place = SourcePlace::current())
      : std::runtime_error(message), place_(place) {}

  /// Stands before the message in a report; empty for a plain error.
  virtual std::string_view name() const { return {}; }
  SourcePlace place() const { return place_; }

private:
  SourcePlace place_;
};

/// The error as logs and reports show it. The message comes first, since reports are told apart by their heads.
std::string stackTrace(const std::exception& error);

/// Out of line, so that a check costs its caller next to nothing.
[[noreturn]] void throwError(const char* message, SourcePlace place = SourcePlace::current());

}  // namespace vyx
