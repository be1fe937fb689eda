#pragma once

#include <initializer_list>

#include "base/Callback.h"
#include "base/TextForm.h"

namespace vyx {

/// Each "{}" of the format takes the next argument; further arguments are appended. Logging never throws.
/// ERROR, WARN and INFO lines are also posted to the server, so they are for events and hold no secrets.
class Logger {
public:
  enum Level { LEVEL_ERROR, LEVEL_WARN, LEVEL_INFO, LEVEL_DEBUG };

  /// The error number of an exhausted limit of graphics resources.
  static constexpr int ERROR_RESOURCE_LIMIT = 3691;

  template <class... Args>
  static void error(std::string_view format, const Args&... arguments) {
    log(LEVEL_ERROR, format, {textForm(arguments)...});
  }
  template <class... Args>
  static void warn(std::string_view format, const Args&... arguments) {
    log(LEVEL_WARN, format, {textForm(arguments)...});
  }
  template <class... Args>
  static void info(std::string_view format, const Args&... arguments) {
    log(LEVEL_INFO, format, {textForm(arguments)...});
  }
  template <class... Args>
  static void debug(std::string_view format, const Args&... arguments) {
    log(LEVEL_DEBUG, format, {textForm(arguments)...});
  }
  /// A bare line for the debug console: no stamp, and never posted.
  template <class... Args>
  static void trace(std::string_view format, const Args&... arguments) {
    print(LEVEL_DEBUG, fill(format, {textForm(arguments)...}));
  }

  /// Writes a finished text to the console.
  static void print(Level level, const std::string& text);
  /// Hands a finished text to the report sink.
  static void post(const std::string& text);

  /// Takes the place of the standard error stream.
  static void setConsole(Callback<void(Level, const std::string&)> console);
  static void setReportSink(Callback<void(const std::string&)> sink);

private:
  static void log(Level level, std::string_view format, std::initializer_list<std::string> arguments);
  static std::string fill(std::string_view format, std::initializer_list<std::string> arguments);
};

}  // namespace vyx
