#pragma once

#include <string_view>

namespace vyx {

class TextInput;

/// The rules for the password that goes with a takeover code.
struct TakeOverPassword {
  /// Masks the input and limits its length.
  static void prepareInput(TextInput& input);
  /// All ASCII, or all half-width katakana.
  static bool hasValidCharacters(std::string_view password);
  static bool hasValidLength(std::string_view password);
};

}  // namespace vyx
