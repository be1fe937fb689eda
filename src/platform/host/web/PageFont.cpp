/*
 * Measures a character once for each boldness at one fixed size and keeps the advance as a share
 * of that size, so all later callers get their widths from the same cache.
 */
#include "platform/host/web/PageFont.h"

#include <map>

namespace vyx::pageFont {
namespace {

constexpr int MEASURING_SIZE = 100;

struct State {
  std::map<std::pair<char32_t, bool>, double> advances;
};

}  // namespace

GlyphStyle styleFor(char32_t character, int size, bool bold) {
  GlyphStyle style{.family = "std_thin", .size = size, .bold = bold};
  style.embedded = Glyphs::measure(style, character).height > 0;
  return style;
}

double advanceOf(char32_t character, bool bold) {
  const auto [entry, isNew] = runLong<State>().advances.try_emplace({character, bold});
  if (isNew) {
    const int width = Glyphs::measure(styleFor(character, MEASURING_SIZE, bold), character).width;
    // A width of 55 at size 100 is kept as 0.55.
    entry->second = static_cast<double>(width) / MEASURING_SIZE;
  }
  return entry->second;
}

}  // namespace vyx::pageFont
