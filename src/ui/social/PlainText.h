#pragma once

#include <string>
#include <string_view>

namespace vyx {

/// A text that a player typed, as a screen shows it: every "@[" is broken, so that no markup is read in it. Models,
/// caches and the wire keep the text as it was typed.
std::string plainText(std::string_view typed);

}  // namespace vyx
