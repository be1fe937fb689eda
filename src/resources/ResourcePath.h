#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyx {

/// The dash rule: "book-120-card" with ".png" is "rsrc/book/120/book-120-card.png". A name without a dash lies in
/// "rsrc/" itself. Empty without an extension.
std::string makePathFromName(std::string_view name, std::string_view ext);
/// "rsrc/voice/7/1203.mp3".
std::string makePathFromVoiceName(std::int32_t rsrc, std::int32_t voiceId);

}  // namespace vyx
