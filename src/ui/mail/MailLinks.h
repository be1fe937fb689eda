#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyx {

/// The pictures and links that mails and banners name, which come from outside.
struct MailLinks {
  /// Whether it begins with a scheme, such as "https:".
  static bool isUrl(std::string_view link);
  /// A URL as it stands. Any other name is percent-decoded, and none when it is absolute, has a drive prefix or
  /// climbs out of its folder.
  static std::optional<std::string> confine(std::string_view link);
  /// Hands a link to the system's opener as it stands. One without a scheme, or a file, is refused with a warning; one
  /// that no program takes is told in a message.
  static void openOutside(const std::string& link);
};

}  // namespace vyx
