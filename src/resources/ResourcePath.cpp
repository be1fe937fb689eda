/*
 * Derives relative paths below "rsrc/" by text alone; nothing here looks at the disk.
 */
#include "resources/ResourcePath.h"

#include <fmt/core.h>

#include <algorithm>

namespace vyx {

std::string makePathFromName(std::string_view name, std::string_view ext) {
  if (ext.empty()) return {};
  const std::size_t lastDash = name.rfind('-');
  // The last dash stays in the folder part, so replacing it also supplies the closing slash.
  std::string folder(name.substr(0, lastDash == std::string_view::npos ? 0 : lastDash + 1));
  std::ranges::replace(folder, '-', '/');
  return fmt::format("rsrc/{}{}{}", folder, name, ext);
}

std::string makePathFromVoiceName(std::int32_t rsrc, std::int32_t voiceId) {
  return fmt::format("rsrc/voice/{}/{}.mp3", rsrc, voiceId);
}

}  // namespace vyx
