/*
 * Lays out text glyph by glyph and answers where its caret, characters and selection lie. `layOut`
 * must come first: it measures each character once, breaks the lines, aligns them and scrolls to
 * the caret, and the queries and the drawing build on the stored advances, lines and origin. A
 * change of format or view port takes full effect only with the next layout.
 */
#include "platform/controls/text/PixelField.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vyx {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr double LINE_SPACING = 1.3;

/// Where content begins in a room: aligned if it fits, else scrolled from `former` just so far that a part is in view.
double scrolled(double former, double room, double content, double share, double partStart, double partEnd) {
  // With a room of 100, content of 60 and a share of 0.5 it begins at 20.
  if (content <= room) return std::round((room - content) * share);
  // In a room of 100, content of 300 at 0 moves to -50 to show a part at 150. If the part is
  // larger than the room, its start wins.
  return std::clamp(std::max(std::min(former, room - partEnd), -partStart), room - content, 0.0);
}

}  // namespace

GlyphStyle PixelField::styleFor(char32_t character) const {
  GlyphStyle style{format.family, format.size, format.bold, true};
  // Decided for each character, so one line may mix both kinds. Measuring and drawing both come
  // through here, which keeps them in step.
  style.embedded = Glyphs::measure(style, character).height > 0;
  return style;
}

void PixelField::layOut(std::u32string text, std::size_t caret) {
  text_ = std::move(text);
  advances_.clear();
  for (const char32_t character : text_) {
    // Control characters take no room but keep their entry, as the advances share the text's
    // indices.
    advances_.push_back(character < ' ' ? 0 : Glyphs::measure(styleFor(character), character).width);
  }
  lineHeight_ = std::ceil(format.size * LINE_SPACING);
  breakLines();

  textSize_ = {0, lineHeight_ * static_cast<double>(lines_.size())};
  for (const Line& line : lines_) textSize_.x = std::max(textSize_.x, line.width);
  // Lines are aligned within the widest one, and `scrollTo` then places the whole block: beside a
  // line of 80, one of 40 with a share of 1 starts at 40.
  for (Line& line : lines_) line.x = std::round((textSize_.x - line.width) * shareBefore(format.align));
  scrollTo(caret);
}

double PixelField::widthOf(std::size_t begin, std::size_t end) const {
  return std::accumulate(advances_.data() + begin, advances_.data() + end, 0.0);
}

/// After the last space where there is one, else before the character that does not fit.
void PixelField::breakLines() {
  lines_.clear();
  std::size_t begin = 0;
  // What lies between `end` and `next`, a line feed or the space at a break, is in neither line's
  // drawn range.
  const auto endLine = [&](std::size_t end, std::size_t next) {
    lines_.push_back({begin, end, 0, widthOf(begin, end)});
    begin = next;
  };
  for (std::size_t i = 0; format.multiline && i < text_.size(); ++i) {
    if (text_[i] == '\n') {
      // A line takes at least one character, however narrow the view port.
      endLine(i, i + 1);
    } else if (i > begin && widthOf(begin, i + 1) > viewPort.width) {
      // The search includes the character that overflows, so a space there ends the line itself.
      // If "ab cd" overflows at d, the lines are "ab" and "cd".
      const std::size_t space = std::u32string_view(text_).substr(begin, i + 1 - begin).rfind(' ');
      if (space == std::u32string_view::npos) {
        endLine(i, i);
      } else {
        endLine(begin + space, begin + space + 1);
      }
    }
  }
  // Even an empty text gets a line, on which `lineOf` and `caretAt` rely.
  endLine(text_.size(), text_.size());
}

void PixelField::scrollTo(std::size_t caret) {
  // With the origin at zero, `caretAt` answers in the text's own space, as `scrolled` needs it.
  const Point former = std::exchange(origin_, {});
  const Rect mark = caretAt(caret);
  // One line stays aligned even in a field that is too low for it.
  const double tall =
      lines_.size() == 1
          ? std::round((viewPort.height - lineHeight_) * shareBefore(format.verticalAlign))
          : scrolled(former.y, viewPort.height, textSize_.y, shareBefore(format.verticalAlign), mark.y, mark.bottom());
  origin_ = {scrolled(former.x, viewPort.width, textSize_.x, shareBefore(format.align), mark.x, mark.x), tall};
}

std::size_t PixelField::lineOf(std::size_t position) const {
  // The first line begins at 0, so there is always one to step back to. A position where a word
  // was split belongs to the later line.
  return static_cast<std::size_t>(std::ranges::upper_bound(lines_, position, {}, &Line::begin) - lines_.begin()) - 1;
}

Rect PixelField::caretAt(std::size_t position) const {
  const std::size_t index = lineOf(position);
  const Line& line = lines_[index];
  return {origin_.x + line.x + widthOf(line.begin, std::min(position, line.end)),
          origin_.y + lineHeight_ * static_cast<double>(index), 0, lineHeight_};
}

std::size_t PixelField::positionAt(Point point) const {
  // Points above the text count as on the first line, those below as on the last. Within a
  // character 10 wide, 4 gives the position before it and 6 the one after.
  std::size_t index = 0;
  while (index + 1 < lines_.size() && point.y >= origin_.y + lineHeight_ * static_cast<double>(index + 1)) ++index;
  const Line& line = lines_[index];
  double x = origin_.x + line.x;
  std::size_t position = line.begin;
  while (position < line.end && point.x > x + advances_[position] / 2.0) x += advances_[position++];
  return position;
}

std::vector<Rect> PixelField::areasOf(std::size_t begin, std::size_t end) const {
  std::vector<Rect> areas;
  for (const Line& line : lines_) {
    const std::size_t from = std::max(begin, line.begin);
    const std::size_t to = std::min(end, line.end);
    // Leaves out lines that the range misses or where it covers only the break.
    if (from >= to) continue;
    areas.push_back(caretAt(from));
    areas.back().width = widthOf(from, to);
  }
  return areas;
}

void PixelField::drawInto(Bitmap& bitmap) const {
  const double emHeight = Glyphs::metrics(format.family, format.size).emHeight;
  // Centres the em height in the line: 20 in a line of 26 moves down by 3, before the inset is
  // taken off.
  const Point offset(-Glyphs::INSET, std::round((lineHeight_ - emHeight) / 2) - Glyphs::INSET);
  for (const Line& line : lines_) {
    Rect cell = caretAt(line.begin);
    for (std::size_t i = line.begin; i < line.end; cell.x += advances_[i++]) {
      cell.width = advances_[i];
      // The loop still adds the advance of a skipped character, so those after it keep their
      // places.
      if (cell.intersection(bitmap.rect()).isEmpty()) continue;
      Glyphs::draw(bitmap, styleFor(text_[i]), text_[i], Point(cell.x, cell.y) + offset, format.color | OPAQUE);
    }
  }
}

}  // namespace vyx
