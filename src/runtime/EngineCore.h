#pragma once

#include "base/Callback.h"
#include "base/TextForm.h"
#include "runtime/JugglerEx.h"

namespace vyx {

/// The half of `Engine` that the layers below `engine/` use. `Engine` derives from it and drives its clocks.
class EngineCore {
public:
  static constexpr int PLATFORM_IOS = 0;
  static constexpr int PLATFORM_ANDROID = 1;
  static constexpr int PLATFORM_WINDOWS = 2;
  static constexpr int PLATFORM_OTHER = 3;

  /// The canvas in points; the margin adds to each side of the width.
  static inline int designWidth = 640;
  static inline int designHeight = 1136;
  static inline int designWidthMargin = 30;

  /// -1 until `detectPlatform`.
  static inline int platform = -1;
  /// Game milliseconds so far: clamped, scaled, and stopped while suspended.
  static inline std::uint32_t now = 0;
  /// Game milliseconds of this frame.
  static inline std::int32_t elapsed = 0;
  /// The millisecond timer at the start of this frame and of the one before.
  static inline std::uint32_t currentTime = 0;
  static inline std::uint32_t lastTime = 0;

  static void detectPlatform(std::string_view runtimeVersion, std::string_view operatingSystem);
  static bool isIosPlatform() { return platform == PLATFORM_IOS; }
  static bool isAndroidPlatform() { return platform == PLATFORM_ANDROID; }
  static bool isMobilePlatform() { return isIosPlatform() || isAndroidPlatform(); }
  static std::string applicationVersion();

  /// Empty until the first `setLocale`.
  static const std::string& getLocale();
  /// The master data's rule decides, whatever is passed; "ja" without one.
  static void setLocale(std::string_view value);

  /// Runs on game time, also during scene transitions; every scene switch completes what it holds.
  static JugglerEx& tweenJuggler();

  static void addSequentialCallback(Action callback);
  static bool isSuspended() { return suspendTime.has_value(); }

  /// Prints a text or an error and reports it: each distinct head once, and only the first three errors of a run.
  template <class Log, class... Values>
  static void traceLog(const Log& log, const Values&... values) {
    report(textForm(log), std::derived_from<Log, std::exception>, concat(values...));
  }

  /// Reports a failed condition. Always false.
  template <class... Values>
  static bool assertWithTraceLog(bool condition, const Values&... values) {
    if (!condition) traceLog(Error("Assertion failed"), values...);
    return false;
  }

  template <class... Values>
  static void assertWithError(bool condition, const Values&... values) {
    if (!condition) throw Error("Assertion failed: " + concat(values...));
  }

protected:
  /// The millisecond timer when the suspension began.
  static inline std::optional<std::uint32_t> suspendTime;

private:
  template <class... Values>
  static std::string concat(const Values&... values) {
    return (std::string() + ... + (textForm(values) + " "));
  }

  static void report(std::string text, bool isError, const std::string& details);
};

}  // namespace vyx
