#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The addresses of web pages and of what they refer to: http and https URLs, and "file://" URLs inside the package.
namespace vyx::pageAddress {

constexpr std::string_view ANDROID_PACKAGE = "file:///android_asset/";

/// In lower case; empty for a relative address.
std::string schemeOf(std::string_view address);
bool isRemote(std::string_view address);
/// The native path. None for any address that does not name a file of the package.
std::optional<std::string> packagedFile(std::string_view address);
/// What `reference` means on the page at `base`.
std::string resolve(std::string_view base, std::string_view reference);

std::string_view withoutFragment(std::string_view address);
/// Unescaped, without the "#".
std::string fragmentOf(std::string_view address);

}  // namespace vyx::pageAddress
