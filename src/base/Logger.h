#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>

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

  /// A format known when the call is compiled, with a place for each argument: an argument without one would only be
  /// appended after a space, away from the words that tell what it is, so such a call does not compile.
  template <class... Args>
  class Format {
  public:
    consteval Format(const char* text) : text_(text) {  // NOLINT(google-explicit-constructor): literals convert
      if (places(text_) < sizeof...(Args)) argumentWithoutPlace();
    }
    std::string_view text() const { return text_; }

  private:
    static constexpr std::size_t places(std::string_view text) {
      std::size_t count = 0;
      for (auto place = text.find("{}"); place != std::string_view::npos; place = text.find("{}", place + 2)) ++count;
      return count;
    }
    // Not constant: reaching it stops the compilation at the call.
    static void argumentWithoutPlace() {}

    std::string_view text_;
  };
  template <class... Args>
  using FormatFor = Format<std::type_identity_t<Args>...>;

  template <class... Args>
  static void error(FormatFor<Args...> format, const Args&... arguments) {
    log(LEVEL_ERROR, format.text(), {textForm(arguments)...});
  }
  template <class... Args>
  static void warn(FormatFor<Args...> format, const Args&... arguments) {
    log(LEVEL_WARN, format.text(), {textForm(arguments)...});
  }
  template <class... Args>
  static void info(FormatFor<Args...> format, const Args&... arguments) {
    log(LEVEL_INFO, format.text(), {textForm(arguments)...});
  }
  template <class... Args>
  static void debug(FormatFor<Args...> format, const Args&... arguments) {
    log(LEVEL_DEBUG, format.text(), {textForm(arguments)...});
  }
  /// A bare line for the debug console: no stamp, and never posted.
  template <class... Args>
  static void trace(FormatFor<Args...> format, const Args&... arguments) {
    print(LEVEL_DEBUG, fill(format.text(), {textForm(arguments)...}));
  }
  /// A line whose format is made at run time, such as one that the display toolkit hands on.
  template <class... Args>
  static void logMade(Level level, std::string_view format, const Args&... arguments) {
    log(level, format, {textForm(arguments)...});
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
