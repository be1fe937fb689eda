/*
 * Edits a text through its selection: insertion and both erasures end in `replaceSelection`, which
 * leaves the caret behind the new characters and nothing selected. The caret and the anchor never
 * pass the end of the text.
 */
#include "platform/controls/text/EditBuffer.h"

#include <algorithm>
#include <limits>

#include "base/Utf.h"

namespace vyx {
namespace {

constexpr char32_t DELETE_CHARACTER = 0x7F;

std::size_t unitsIn(std::u32string_view text) {
  std::size_t units = 0;
  for (const char32_t character : text) units += utf::unitsOf(character);
  return units;
}

bool passes(std::u32string_view ranges, char32_t character) {
  if (ranges.empty()) return true;
  // A leading "^" lets everything pass at first, and the loop then reads it as the switch to
  // excluding. The last matching range decides: "a-z^aeiou" passes b but not e.
  bool passed = ranges.front() == '^';
  bool including = true;
  std::size_t i = 0;
  const auto take = [&] {
    if (ranges[i] == '\\' && i + 1 < ranges.size()) ++i;
    return ranges[i++];
  };
  while (i < ranges.size()) {
    if (ranges[i] == '^') {
      including = !including;
      ++i;
      continue;
    }
    const char32_t first = take();
    char32_t last = first;
    // A hyphen at the very end has no partner and stands for itself.
    if (i + 1 < ranges.size() && ranges[i] == '-') {
      ++i;
      last = take();
    }
    if (character >= first && character <= last) passed = including;
  }
  return passed;
}

}  // namespace

void EditBuffer::setText(std::u32string text) {
  text_ = std::move(text);
  moveCaret(text_.size());
}

void EditBuffer::moveCaret(std::size_t position, bool extendsSelection) {
  caret_ = std::min(position, text_.size());
  if (!extendsSelection) anchor_ = caret_;
}

void EditBuffer::selectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void EditBuffer::insert(std::u32string_view typed) {
  const std::u32string ranges = utf::decode(restriction);
  const std::size_t limit = maxChars > 0 ? maxChars : std::numeric_limits<std::size_t>::max();
  // The selection is about to go, so its units are free again.
  std::size_t units = unitsIn(text_) - unitsIn(selectedText());
  std::u32string taken;
  for (const char32_t character : typed) {
    const bool isControl = character < ' ' || character == DELETE_CHARACTER;
    if (isControl ? !(character == '\n' && multiline) : !passes(ranges, character)) continue;
    units += utf::unitsOf(character);
    // Cuts the input here; refused characters before it have cost nothing.
    if (units > limit) break;
    taken += character;
  }
  // Input that is refused entirely leaves the selection standing.
  if (!taken.empty()) replaceSelection(taken);
}

void EditBuffer::eraseBackward() {
  // The anchor stays, which selects the one character to erase.
  if (!hasSelection() && caret_ > 0) --caret_;
  replaceSelection({});
}

void EditBuffer::eraseForward() {
  if (!hasSelection()) moveCaret(caret_ + 1, true);
  replaceSelection({});
}

void EditBuffer::replaceSelection(std::u32string_view characters) {
  const std::size_t begin = selectionBegin();
  text_.replace(begin, selectionEnd() - begin, characters);
  moveCaret(begin + characters.size());
}

}  // namespace vyx
