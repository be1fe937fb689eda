#pragma once

#include <string>
#include <string_view>

namespace vyx {

/// Where the game server and its resource area are.
class ApplicationSettings {
public:
  /// "%03d" stands for a server number, counted from 300.
  static constexpr std::string_view DEFAULT_SERVLET_HOST = "http://127.0.0.1:18%03d";

  /// Takes the place of `DEFAULT_SERVLET_HOST`. Call it before the first use of `HttpConnector::main`.
  static void setHostPattern(std::string pattern);
  /// Like `setHostPattern`, for a pattern that the player named: a host remembered from elsewhere then gives way.
  static void nameHostPattern(std::string pattern);
  /// The host that last accepted a login; without one, or when it is not of a named pattern, the numbered host.
  static std::string getDefaultServletHost(int retry = 0);
  static std::string getNumberedServletHost(int retry);

  /// Paths are appended to it as they stand.
  static void setResourceUrlBase(std::string url);
  /// Until a login names the base, this is the default host's static area.
  static std::string getResourceUrl(std::string_view path);
};

}  // namespace vyx
