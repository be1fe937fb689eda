/*
 * Splits a URL into its parts by cutting at the separator, the first slash and the last colon, and
 * percent-encodes text byte by byte.
 */
#include "platform/host/network/Url.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Number.h"

namespace vyx {

std::optional<Url> Url::parse(std::string_view text) {
  constexpr std::string_view SEPARATOR = "://";
  const std::size_t schemeEnd = text.find(SEPARATOR);
  if (schemeEnd == text.npos || std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return {};

  Url url{.scheme = std::string(text.substr(0, schemeEnd))};
  text.remove_prefix(schemeEnd + SEPARATOR.size());
  std::string_view host = text.substr(0, text.find('/'));
  url.target = host.size() < text.size() ? text.substr(host.size()) : "/";

  // In "[::1]" the last colon belongs to the address, which the closing bracket shows.
  if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
    const auto port = parseInteger(host.substr(colon + 1));
    if (!port || *port < 0 || *port > UINT16_MAX) return {};
    url.port = static_cast<int>(*port);
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  if (host.empty()) return {};
  url.host = host;
  return url;
}

std::string Url::escape(std::string_view text, std::string_view marks) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       marks.find(c) != std::string_view::npos;
    if (plain) {
      escaped += c;
    } else {
      // Without the cast a byte above 127 could be negative; "é" in UTF-8 becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace vyx
