/*
 * Takes the addresses of pages apart and joins them as text. originLength draws the line between
 * origin and path, on which resolve, withoutFragment and packagedFile build. resolve does not fold
 * dots, so a reference like ../a.html keeps them in the result; packagedFile leaves them to
 * confinePath.
 */
#include "platform/host/web/PageAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/Path.h"
#include "base/StringUtil.h"
#include "platform/host/Folders.h"
#include "platform/host/network/Url.h"

namespace vyx::pageAddress {
namespace {

constexpr int HEXADECIMAL = 16;

std::string_view before(std::string_view text, std::string_view marks) {
  return text.substr(0, text.find_first_of(marks));
}

/// The length of what an absolute path is appended to: the package's folder, or a scheme with its host.
std::size_t originLength(std::string_view address) {
  if (address.starts_with(ANDROID_PACKAGE)) return ANDROID_PACKAGE.size() - 1;
  if (address.starts_with("file://")) {
    const std::string package = "file://" + Folders::package() + "/";
    return address.starts_with(package) ? package.size() - 1 : 0;
  }
  const std::size_t slashes = address.find("://");
  if (slashes == std::string_view::npos) return 0;
  return std::min(address.find_first_of("/?#", slashes + 3), address.size());
}

std::string unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // A percent sign without two hexadecimal digits stays as it is: %41 becomes A, but %4x is
    // kept.
    const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                         std::from_chars(digits, digits + 2, byte, HEXADECIMAL).ptr == digits + 2;
    plain += escaped ? static_cast<char>(byte) : text[i];
    // Decoded text is not read again, so %2541 gives %41.
    if (escaped) i += 2;
  }
  return plain;
}

/// Pages are written with blanks around their addresses, and with blanks and Japanese inside them.
std::string tidy(std::string_view reference) {
  std::string tidied;
  for (const char c : StringUtil::trim(reference)) {
    // Percent signs are printable and pass unchanged, so that escapes already written are not
    // escaped twice.
    tidied += std::isgraph(static_cast<unsigned char>(c)) ? std::string(1, c) : Url::escape({&c, 1});
  }
  return tidied;
}

}  // namespace

std::string schemeOf(std::string_view address) {
  // A colon counts only before the first slash, question mark or hash, so a/b:c has no scheme.
  const std::string_view scheme = before(address, ":/?#");
  return address.substr(scheme.size()).starts_with(':') ? StringUtil::toLower(scheme) : "";
}

bool isRemote(std::string_view address) {
  const std::string scheme = schemeOf(address);
  return scheme == "http" || scheme == "https";
}

std::optional<std::string> packagedFile(std::string_view address) {
  const std::size_t origin = address.starts_with("file://") ? originLength(address) : 0;
  if (origin == 0) return std::nullopt;
  // The query is cut before unescaping, so that %3F stays part of a name; confinePath comes after
  // it, so that it sees escaped dots and slashes as plain ones.
  return confinePath(Folders::package(), unescape(before(address.substr(origin + 1), "?#")));
}

std::string resolve(std::string_view base, std::string_view reference) {
  std::string target = tidy(reference);
  if (!schemeOf(target).empty()) return target;
  if (target.starts_with("//")) return schemeOf(base) + ":" + target;
  // An empty reference means the base itself, with its query but without its fragment.
  if (target.empty() || target.starts_with('#')) return std::string(withoutFragment(base)) + target;

  const std::string origin(base.substr(0, originLength(base)));
  if (target.starts_with('/')) return origin + target;
  const std::string path(before(base.substr(origin.size()), "?#"));
  if (target.starts_with('?')) return origin + path + target;
  return origin + (path.empty() ? "/" : path.substr(0, path.rfind('/') + 1)) + target;
}

std::string_view withoutFragment(std::string_view address) {
  // The search starts behind the origin, so that a hash in the name of the package's folder starts
  // no fragment.
  return address.substr(0, address.find('#', originLength(address)));
}

std::string fragmentOf(std::string_view address) {
  // Without a fragment the position after the hash would lie past the end, where substr throws;
  // the limit makes the result empty.
  return unescape(address.substr(std::min(withoutFragment(address).size() + 1, address.size())));
}

}  // namespace vyx::pageAddress
