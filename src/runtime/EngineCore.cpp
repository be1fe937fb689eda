/*
 * Works out the platform, keeps the locale and the engine's tween juggler, and funnels `traceLog`
 * and `assertWithTraceLog` into one reporter. The locale, juggler and report counters share one
 * `State`, reached through `runLong`.
 */
#include "runtime/EngineCore.h"

#include <set>

#include "base/ClientState.h"
#include "base/Logger.h"
#include "base/SequentialCallbacks.h"
#include "base/Utf.h"

namespace vyx {
namespace {

constexpr int MAX_REPORTED_ERRORS = 3;
constexpr std::size_t REPORT_HEAD_LENGTH = 100;

struct State {
  JugglerEx tweenJuggler;
  std::string locale;
  std::set<std::string> reportedHeads;
  std::uint32_t errorCount = 0;
};

}  // namespace

// Windows is tested first and by the operating system, so it wins whatever the runtime version
// says.
void EngineCore::detectPlatform(std::string_view runtimeVersion, std::string_view operatingSystem) {
  if (operatingSystem.starts_with("Windows")) {
    platform = PLATFORM_WINDOWS;
  } else if (runtimeVersion.starts_with("IOS")) {
    platform = PLATFORM_IOS;
  } else {
    platform = runtimeVersion.starts_with("AND") ? PLATFORM_ANDROID : PLATFORM_OTHER;
  }
}

std::string EngineCore::applicationVersion() {
  return VYX_VERSION;
}

const std::string& EngineCore::getLocale() {
  return runLong<State>().locale;
}

void EngineCore::setLocale(std::string_view /*value*/) {
  const std::string rule = ClientState::get().getRuleLocale();
  runLong<State>().locale = rule.empty() ? "ja" : rule;
}

JugglerEx& EngineCore::tweenJuggler() {
  return runLong<State>().tweenJuggler;
}

void EngineCore::addSequentialCallback(Action callback) {
  SequentialCallbacks::add(std::move(callback));
}

void EngineCore::report(std::string text, bool isError, const std::string& details) {
  auto& state = runLong<State>();
  if (!details.empty()) text.append("\n").append(details);
  Logger::print(isError ? Logger::LEVEL_ERROR : Logger::LEVEL_WARN, "Engine#traceLog " + text);
  // Counted before the duplicate check, so repeats use up the limit too: the fourth error is
  // printed but not posted. Warnings are not counted.
  if (isError && ++state.errorCount > MAX_REPORTED_ERRORS) return;
  // The details are already appended, so with a short text they are part of the head that tells
  // reports apart.
  if (state.reportedHeads.emplace(utf::substr16(text, 0, REPORT_HEAD_LENGTH)).second) Logger::post(text);
}

}  // namespace vyx
