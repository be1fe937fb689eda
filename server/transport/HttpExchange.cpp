/*
 * Splits a raw HTTP request into a plain path and form fields, unescaping each piece only after
 * the split.
 */
#include "server/transport/HttpExchange.h"

#include "base/Number.h"
#include "base/StringUtil.h"

namespace vyx::server {
namespace {

std::string unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%20" becomes one space and its two digits are skipped; a "%" too near the end stays as it
    // is.
    const auto code = text[i] == '%' && i + 2 < text.size() ? parseInteger(text.substr(i + 1, 2), 16) : std::nullopt;
    plain += code ? static_cast<char>(*code) : text[i];
    if (code) i += 2;
  }
  return plain;
}

}  // namespace

HttpExchange HttpExchange::from(std::string_view method, std::string_view target, std::string_view body) {
  HttpExchange exchange{.method = std::string(method), .path = unescape(target.substr(0, target.find('?')))};
  // Separators are handled before unescaping, so an escaped "%2B", "%26" or "%3D" survives as
  // data. A pair without "=" is dropped.
  for (const std::string& pair : StringUtil::split(StringUtil::replaceAll(body, "+", " "), "&")) {
    const std::size_t equals = pair.find('=');
    if (equals != std::string::npos)
      exchange.form[unescape(pair.substr(0, equals))] = unescape(pair.substr(equals + 1));
  }
  return exchange;
}

std::string HttpExchange::field(std::string_view name) const {
  const auto found = form.find(name);
  return found == form.end() ? std::string() : found->second;
}

}  // namespace vyx::server
