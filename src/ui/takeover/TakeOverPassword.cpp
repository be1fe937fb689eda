/*
 * Holds the password rules that both the choosing and the entering dialog apply, so that they
 * agree on what is valid.
 */
#include "ui/takeover/TakeOverPassword.h"

#include <algorithm>

#include "base/Utf.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/VyxServletConstants.h"

namespace vyx {
namespace {

bool isAscii(char32_t character) {
  return character <= 0x7F;
}

bool isHalfWidthKatakana(char32_t character) {
  return character >= 0xFF61 && character <= 0xFF9F;
}

}  // namespace

void TakeOverPassword::prepareInput(TextInput& input) {
  input.setMaxChars(VyxServletConstants::TAKEOVER_PASSWORD_LENGTH_MAX);
  input.setDisplayAsPassword(true);
  input.setBackgroundSkin(nullptr);
}

// One set must cover the whole text: "abc" passes, but "abc" with one katakana sign fails both
// tests. Empty text passes.
bool TakeOverPassword::hasValidCharacters(std::string_view password) {
  const std::u32string characters = utf::decode(password);
  return std::ranges::all_of(characters, isAscii) || std::ranges::all_of(characters, isHalfWidthKatakana);
}

// Counts UTF-16 units, not bytes: a half-width katakana sign counts 1, though it takes three bytes
// in UTF-8.
bool TakeOverPassword::hasValidLength(std::string_view password) {
  const std::size_t length = utf::length16(password);
  return length >= VyxServletConstants::TAKEOVER_PASSWORD_LENGTH_MIN &&
         length <= VyxServletConstants::TAKEOVER_PASSWORD_LENGTH_MAX;
}

}  // namespace vyx
