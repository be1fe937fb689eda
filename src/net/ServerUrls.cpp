/*
 * Builds a game server's URLs by completing the host with a scheme and port where they are
 * missing, then appending a fixed path and a name.
 */
#include "net/ServerUrls.h"

#include <fmt/core.h>

namespace vyx {
namespace {

std::string origin(std::string_view host, bool secure) {
  if (host.find("://") != host.npos) return std::string(host);
  const std::string_view defaultPort = secure ? ":8443" : ":8080";
  return fmt::format("{}://{}{}", secure ? "https" : "http", host, host.find(':') == host.npos ? defaultPort : "");
}

}  // namespace

std::string ServerUrls::servlet(std::string_view host, std::string_view name) {
  const bool secure = name != SERVLET_MAIN && name != SERVLET_REPORT;
  return origin(host, secure).append(URL_PATH_SERVLET).append(name);
}

std::string ServerUrls::staticFile(std::string_view host, std::string_view path) {
  return origin(host, false).append(URL_PATH_STATIC).append(path);
}

std::string ServerUrls::pushChannel(std::string_view host, std::string_view name) {
  constexpr std::string_view HTTP = "http";
  std::string url = origin(host, false).append(URL_PATH_SERVLET).append(name);
  // Only "http" is replaced, so a host given with "https" keeps its "s" and yields "wss".
  return url.starts_with(HTTP) ? url.replace(0, HTTP.size(), "ws") : url;
}

}  // namespace vyx
