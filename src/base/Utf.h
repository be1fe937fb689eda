#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8; what the game counts is UTF-16 units. A malformed byte reads as one U+FFFD and never throws.
namespace vyx::utf {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The character at byte `offset`, which must lie inside the text and is moved past it.
char32_t next(std::string_view text, std::size_t& offset);
void append(std::string& text, char32_t character);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// The text with its malformed bytes replaced.
std::string sanitize(std::string_view text);

constexpr std::size_t unitsOf(char32_t character) {
  return character > 0xFFFF ? 2 : 1;
}

std::u16string toUtf16(std::string_view text);
std::size_t length16(std::string_view text);
/// The byte offset of a unit index: the start of a pair that it would split, the text's size past the end.
std::size_t byteOffset(std::string_view text, std::size_t index16);
std::string_view substr16(std::string_view text, std::size_t start16, std::size_t count16 = std::string_view::npos);

bool isSpace(char32_t character);

}  // namespace vyx::utf
