#include "net/ApplicationSettings.h"

#include <fmt/core.h>

#include <optional>

#include "base/ClientState.h"
#include "base/Logger.h"
#include "base/StringUtil.h"
#include "net/ServerUrls.h"

namespace vyx {
namespace {

constexpr int FIRST_SERVER_NUMBER = 300;

struct State {
  std::string hostPattern{ApplicationSettings::DEFAULT_SERVLET_HOST};
  std::optional<std::string> resourceUrlBase;
};

}  // namespace

void ApplicationSettings::setHostPattern(std::string pattern) {
  runLong<State>().hostPattern = std::move(pattern);
}

std::string ApplicationSettings::getDefaultServletHost(int retry) {
  const std::string last = ClientState::get().getLastConnectedServletHost();
  return last.empty() ? getNumberedServletHost(retry) : last;
}

std::string ApplicationSettings::getNumberedServletHost(int retry) {
  const std::string digits = fmt::format("{:03}", (FIRST_SERVER_NUMBER + retry) % 1000);
  return StringUtil::replaceFirst(runLong<State>().hostPattern, "%03d", digits);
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
