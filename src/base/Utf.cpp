/*
 * Reads UTF-8 one character at a time and counts it in UTF-16 units. Decoding, counting and
 * cutting go through `next`, which moves its offset by at least one byte, so their loops end on
 * malformed text too.
 */
#include "base/Utf.h"

#include <utf8.h>

namespace vyx::utf {

char32_t next(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) {
    ++offset;
    return lead;
  }
  const char* position = text.data() + offset;
  std::uint32_t character = 0;
  if (utf8::internal::validate_next(position, text.data() + text.size(), character) != utf8::internal::UTF8_OK) {
    // Skips one byte only, so that a valid character right after a broken sequence is still read.
    ++offset;
    return REPLACEMENT;
  }
  offset = static_cast<std::size_t>(position - text.data());
  return character;
}

void append(std::string& text, char32_t character) {
  const bool valid = utf8::internal::is_code_point_valid(character);
  // The unchecked append does not test its input, so a surrogate or a value above 0x10FFFF is
  // replaced first.
  utf8::unchecked::append(valid ? character : REPLACEMENT, std::back_inserter(text));
}

std::u32string decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += next(text, offset);
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) append(text, character);
  return text;
}

std::string sanitize(std::string_view text) {
  return encode(decode(text));
}

std::u16string toUtf16(std::string_view text) {
  // Sanitized first, because utf8to16 throws on malformed input.
  return utf8::utf8to16(sanitize(text));
}

std::size_t length16(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t offset = 0; offset < text.size();) length += unitsOf(next(text, offset));
  return length;
}

std::size_t byteOffset(std::string_view text, std::size_t index16) {
  std::size_t offset = 0;
  for (std::size_t after = 0, units = 0; offset < text.size(); offset = after) {
    units += unitsOf(next(text, after));
    // `offset` stays at the start of the character that passes the index: with "a" and then a
    // pair, index 2 gives byte 1.
    if (units > index16) break;
  }
  return offset;
}

std::string_view substr16(std::string_view text, std::size_t start16, std::size_t count16) {
  text.remove_prefix(byteOffset(text, start16));
  // The count runs from the new start, so after a start inside a pair both units of that pair
  // count.
  return text.substr(0, byteOffset(text, count16));
}

bool isSpace(char32_t character) {
  constexpr std::u32string_view OTHERS = U" \u00A0\u1680\u2028\u2029\u202F\u205F\u3000\uFEFF";
  return (character >= '\t' && character <= '\r') || (character >= 0x2000 && character <= 0x200A) ||
         OTHERS.find(character) != std::u32string_view::npos;
}

}  // namespace vyx::utf
