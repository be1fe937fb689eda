/*
 * Chooses the server host and the base of resource URLs from a host pattern and the host
 * remembered in ClientState. getDefaultServletHost prefers the remembered host and otherwise fills
 * a number into the pattern. getResourceUrl derives its base from that host on first use and then
 * keeps it, so a later change of pattern does not move it; setResourceUrlBase does.
 */
#include "net/ApplicationSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "base/ClientState.h"
#include "base/Logger.h"
#include "base/StringUtil.h"
#include "net/ServerUrls.h"

namespace vyx {
namespace {

constexpr int FIRST_SERVER_NUMBER = 300;
constexpr std::string_view NUMBER_MARK = "%03d";
constexpr std::size_t NUMBER_DIGITS = 3;

struct State {
  std::string hostPattern{ApplicationSettings::DEFAULT_SERVLET_HOST};
  bool patternNamed = false;
  std::optional<std::string> resourceUrlBase;
};

/// Whether the host is one of the pattern's numbered hosts.
bool isNumberedHost(std::string_view host, std::string_view pattern) {
  const std::size_t mark = pattern.find(NUMBER_MARK);
  // A pattern without the mark describes one host, which must match exactly.
  if (mark == std::string_view::npos) return host == pattern;
  const std::string_view head = pattern.substr(0, mark);
  const std::string_view tail = pattern.substr(mark + NUMBER_MARK.size());
  // For "s%03d.x" the host "s305.x" passes, while "s5.x" fails on its length. The exact length
  // also keeps head and tail from overlapping in the host.
  if (host.size() != head.size() + NUMBER_DIGITS + tail.size() || !host.starts_with(head) || !host.ends_with(tail))
    return false;
  const std::string_view digits = host.substr(head.size(), NUMBER_DIGITS);
  return std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
}

}  // namespace

void ApplicationSettings::setHostPattern(std::string pattern) {
  runLong<State>().hostPattern = std::move(pattern);
}

// The mark outlasts a later setHostPattern: the new pattern is then held against the remembered
// host as well.
void ApplicationSettings::nameHostPattern(std::string pattern) {
  setHostPattern(std::move(pattern));
  runLong<State>().patternNamed = true;
}

std::string ApplicationSettings::getDefaultServletHost(int retry) {
  const State& state = runLong<State>();
  const std::string last = ClientState::get().getLastConnectedServletHost();
  // The player who names a server means that one, whichever was reached the last time.
  const bool lastCounts = !last.empty() && (!state.patternNamed || isNumberedHost(last, state.hostPattern));
  return lastCounts ? last : getNumberedServletHost(retry);
}

std::string ApplicationSettings::getNumberedServletHost(int retry) {
  // Retry 2 gives "302", and retry 700 wraps round to "000". The remainder keeps the number at the
  // three digits that isNumberedHost expects.
  const std::string digits = fmt::format("{:03}", (FIRST_SERVER_NUMBER + retry) % 1000);
  return StringUtil::replaceFirst(runLong<State>().hostPattern, NUMBER_MARK, digits);
}

void ApplicationSettings::setResourceUrlBase(std::string url) {
  Logger::debug("\tset resourceUrlBase {}", url);
  runLong<State>().resourceUrlBase = std::move(url);
}

std::string ApplicationSettings::getResourceUrl(std::string_view path) {
  std::optional<std::string>& base = runLong<State>().resourceUrlBase;
  if (!base) {
    base = ServerUrls::staticFile(getDefaultServletHost(), "");
    Logger::debug("\tuse DEFAULT_RESOURCE_URL {}", *base);
  }
  return *base + std::string(path);
}

}  // namespace vyx
