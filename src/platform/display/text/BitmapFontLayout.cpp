/*
 * Sets a text as glyph images in a batch. Lines are broken at the font's native size, and the
 * scale comes in only when they are measured and drawn. With auto scale the text is broken again
 * at ever smaller sizes until it fits or gets too small; lines that still pass the height are then
 * dropped from the end. Blanks take room but add no image.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "base/Utf.h"
#include "platform/display/Display.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/text/BitmapFont.h"
#include "platform/display/text/TextFormat.h"

namespace vyx {
namespace {

constexpr double SMALLEST_SIZE = 3;
/// Shrinking goes point by point, so it starts no higher than this.
constexpr double LARGEST_SCALED_SIZE = 1000;

struct Placed {
  const BitmapChar* glyph;
  double pen;
};

using Line = std::vector<Placed>;

bool isBlank(const Placed& placed) {
  return utf::isSpace(placed.glyph->code);
}

// Blanks at the end do not count, so a space past the edge forces no break; a line of blanks alone
// has length 0.
double lengthOf(const Line& line) {
  const auto last = std::find_if_not(line.rbegin(), line.rend(), isBlank);
  return last != line.rend() ? last->pen + last->glyph->xAdvance : 0;
}

/// Takes the glyphs after the line's last blank out of it; the last glyph alone when it has none.
Line splitLastWord(Line& line) {
  const auto blank = std::find_if(line.rbegin(), line.rend(), isBlank);
  // The base of a reverse iterator points one past its element, so the word starts just after the
  // blank. It is not empty, as the caller splits only lines whose last glyph is no blank.
  const auto first = blank != line.rend() ? blank.base() : line.end() - 1;
  Line word(first, line.end());
  line.erase(first, line.end());
  const double start = word.front().pen;
  for (Placed& placed : word) placed.pen -= start;
  return word;
}

/// At the font's native size.
std::vector<Line> breakLines(const BitmapFont& font, std::string_view text, double width, bool kerning) {
  std::vector<Line> lines(1);
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t code = utf::next(text, offset);
    if (code == U'\n') lines.emplace_back();
    const BitmapChar* glyph = font.getChar(code);
    if (!glyph || code == U'\n') continue;

    Line& line = lines.back();
    double pen = 0;
    if (!line.empty()) {
      const Placed& before = line.back();
      pen = before.pen + before.glyph->xAdvance + (kerning ? glyph->getKerning(before.glyph->code) : 0);
    }
    line.push_back({glyph, pen});
    // With advances of 10 and a width of 25, the c of "ab cd" ends at 40, so it moves to a new
    // line at pen 0, and d follows it there at 10. A lone glyph stays, however wide.
    if (line.size() > 1 && !isBlank(line.back()) && lengthOf(line) > width) lines.push_back(splitLastWord(line));
  }
  return lines;
}

/// Lines and glyphs keep to whole pixels, which keeps them sharp.
double snapped(double points) {
  const double scale = Display::contentScaleFactor();
  return std::round(points * scale) / scale;
}

}  // namespace

void BitmapFont::fillMeshBatch(MeshBatch& batch, double width, double height, std::string_view text, TextFormat& format,
                               const TextOptions& options) {
  double size = format.size() < 0 ? size_ * -format.size() : format.size();
  double scale = 1;
  std::vector<Line> lines;
  const auto topOf = [&](std::size_t line) {
    return static_cast<double>(line) * (lineHeight_ * scale + format.leading());
  };
  // The last line has no leading below it: three lines of 20 with a leading of 2 take 66 - 2 = 64.
  const auto blockHeight = [&] { return topOf(lines.size()) - format.leading(); };
  const auto isTooWide = [&](const Line& line) { return lengthOf(line) * scale > width; };
  for (;; size = std::min(size - 1, LARGEST_SCALED_SIZE)) {
    scale = size / size_;
    lines = breakLines(*this, text, options.wordWrap ? width / scale : HUGE_VAL, format.kerning());
    const bool fits = blockHeight() <= height && std::ranges::none_of(lines, isTooWide);
    // From 4.5 the next sizes tried are 3.5 and 2.5, and the search ends there, fitting or not.
    if (fits || !options.autoScale || !(size > SMALLEST_SIZE)) break;
  }
  while (lines.size() > 1 && blockHeight() > height) lines.pop_back();

  const double top = (height - blockHeight()) * shareBefore(format.verticalAlign());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Point origin(snapped((width - lengthOf(lines[i]) * scale) * shareBefore(format.horizontalAlign())),
                       snapped(top + topOf(i)));
    for (const Placed& placed : lines[i]) {
      if (isBlank(placed)) continue;
      const BitmapChar& glyph = *placed.glyph;
      const Point corner = origin + (Point(placed.pen + glyph.xOffset, glyph.yOffset) + offset_) * scale;
      batch.addImage(*glyph.texture, {corner.x, corner.y, glyph.width() * scale, glyph.height() * scale},
                     format.color());
    }
  }
}

}  // namespace vyx
