#pragma once

#include <string>
#include <string_view>

namespace vyx {

/// The URLs of a game server. A host is a bare name, a name with its port, or a whole prefix with its scheme.
struct ServerUrls {
  static constexpr std::string_view URL_PATH_SERVLET = "/vyx/";
  static constexpr std::string_view URL_PATH_STATIC = "/vyx/static/";

  static constexpr std::string_view SERVLET_ENTRANCE = "entrance";
  static constexpr std::string_view SERVLET_MAIN = "main";
  static constexpr std::string_view SERVLET_REPORT = "report";
  static constexpr std::string_view SERVLET_UIID = "uiid";
  static constexpr std::string_view SERVLET_TAKEOVER = "takeover";
  static constexpr std::string_view SERVLET_DIRECT = "direct";

  static std::string servlet(std::string_view host, std::string_view name);
  static std::string staticFile(std::string_view host, std::string_view path);
  static std::string pushChannel(std::string_view host, std::string_view name);
};

}  // namespace vyx
