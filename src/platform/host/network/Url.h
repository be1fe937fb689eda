#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyx {

/// The parts of "scheme://host:port/target".
struct Url {
  std::string scheme;
  /// Without the brackets of an IPv6 address.
  std::string host;
  std::optional<int> port;
  /// The path and query; "/" at least.
  std::string target;

  /// None without a scheme or a host, with a bad port, or with a blank or a control character anywhere.
  static std::optional<Url> parse(std::string_view text);
  /// Percent-encodes all but letters, digits and the given marks.
  static std::string escape(std::string_view text, std::string_view marks = "-._~");

  bool isLoopback() const { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }
};

}  // namespace vyx
