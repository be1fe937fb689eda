#pragma once

#include <string>
#include <string_view>

namespace vyx {

/// A text that a player typed, as a screen shows it: nothing in it is read. Every "@[" is broken, so that no markup
/// is read; a leading "%" where it would name a text of the game; and the tags that the game's text hook fills in, so
/// that a name shows no other name and hides nothing. Models, caches and the wire keep the text as it was typed.
std::string plainText(std::string_view typed);

}  // namespace vyx
