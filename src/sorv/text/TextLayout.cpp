/*
 * Breaks a marked text into lines that fit a box and writes a record for each glyph to be drawn.
 * `run` calls `breakLines` at the asked size and, with `autoScale`, at smaller ones until the text
 * fits; `place` then turns the last attempt into records. Breaking works in the font's native
 * units, and `place` multiplies by `ratio_` to get back to points. `placed_` and `lines_` are
 * buffers shared between layouts, so each attempt clears them first.
 */
#include "sorv/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/Logger.h"

namespace vyx {
namespace {

/// What may not begin a line, and what may not end one.
constexpr std::u32string_view KINSOKU_START = U"、。，．,.!！)）}｝]］』」｣?？";
constexpr std::u32string_view KINSOKU_END = U"(（[{｛【「『［";
constexpr int MAX_OPENINGS_CARRIED = 3;
// From this code on a line may break between any two characters, apart from the rules above; below
// it words are kept whole where possible.
constexpr char32_t FIRST_WIDE = 255;

constexpr double SMALLEST_SIZE = 3;
/// Shrinking goes point by point, so it starts no higher than this.
constexpr double LARGEST_SCALED_SIZE = 1000;
/// What fits exactly must not fail by a rounding error.
constexpr double TOLERANCE = 1e-6;

bool isClosing(char32_t code) {
  return KINSOKU_START.find(code) != std::u32string_view::npos;
}

bool isOpening(char32_t code) {
  return KINSOKU_END.find(code) != std::u32string_view::npos;
}

bool isBlank(char32_t code) {
  return code == U' ' || code == U'\t';
}

}  // namespace

TextLayout::Settings::Settings(double width, double height, const TextFormat& format, const TextOptions& options)
    : width(width),
      height(height),
      size(format.size()),
      color(format.color()),
      horizontalAlign(format.horizontalAlign()),
      verticalAlign(format.verticalAlign()),
      leading(format.leading()),
      kerning(format.kerning()),
      autoScale(options.autoScale) {}

TextLayout::TextLayout(const BitmapFont& font, const MarkedText& text, const Settings& settings)
    : font_(font),
      text_(text),
      settings_(settings),
      placed_(runLong<std::vector<Placed>>()),
      lines_(runLong<std::vector<Line>>()) {}

double TextLayout::run(const BitmapFont& font, const MarkedText& text, const Settings& settings,
                       CharLocations& records) {
  records.clear();
  // A size of -1.5 with a font of 20 points gives 30.
  double size = settings.size < 0 ? -settings.size * font.size() : settings.size;
  // Written as a negation so that NaN ends here too.
  if (text.chars().empty() || !(size > 0)) return size;

  TextLayout layout(font, text, settings);
  // From 5.5 the attempts are 5.5, 4.5, 3.5 and 2.5, where it stops even if the text still does
  // not fit. The lines of that last attempt are then what gets placed.
  while (!layout.breakLines(size) && settings.autoScale && size > SMALLEST_SIZE) {
    size = std::min(size - 1, LARGEST_SCALED_SIZE);
  }
  layout.place(records);
  return size;
}

bool TextLayout::breakLines(double size) {
  placed_.clear();
  lines_.clear();
  line_ = {};
  pen_ = 0;
  next_ = 0;
  hanging_ = wrapped_ = false;
  // A font of 20 points set at size 10 has a ratio of 0.5, so a box 200 points wide offers 400
  // native units.
  ratio_ = size / font_.size();
  wrapWidth_ = settings_.width / ratio_ - (settings_.onelineMode ? 0 : size / 2) + TOLERANCE;
  const double room = settings_.height / ratio_ + TOLERANCE;
  if (font_.lineHeight() > room) return false;

  while (next_ < text_.chars().size()) {
    const Step step = take(next_++);
    if (step == Step::Continue) continue;
    if (step != Step::NewLine) {
      // Keeps the part of the line that did fit.
      endLine(false);
      return step == Step::Finished;
    }
    // A break at the very end opens no further line, unless something hidden follows it.
    if (next_ == text_.chars().size() && !text_.hasHiddenEnd()) break;
    endLine(true);
    // The bottom of the next line: with a line height of 20, a leading of 4 and this line's top at
    // 24, it lies at 24 + 4 + 40 = 68.
    if (line_.top + settings_.leading + 2 * font_.lineHeight() > room) return false;
    line_ = {.first = placed_.size(), .top = line_.top + font_.lineHeight() * line_.scale + settings_.leading};
    pen_ = 0;
  }
  endLine(!text_.hasHiddenEnd());
  return true;
}

TextLayout::Step TextLayout::take(std::size_t position) {
  const MarkedChar& character = text_.chars()[position];
  line_.sawSizeCode |= character.followsSizeCode;
  if (character.code == U'\n' || character.code == U'\r') return Step::NewLine;
  const BitmapChar* glyph = font_.getChar(character.code);
  if (!glyph) {
    Logger::trace("[ParticalBitmapFont] Missing character: {}", static_cast<int>(character.code));
    return Step::Continue;
  }

  // Only within a line, as the last placed glyph would otherwise belong to the line before.
  if (settings_.kerning && lineLength() > 0) pen_ += glyph->getKerning(placed_.back().glyph->code);
  // Divided by the ratio because `place` multiplies by it: a code for 1.5 at a ratio of 0.5 is
  // stored as 3 and comes out as 1.5. When the text scales itself, size codes are ignored.
  const double scale = character.scale && !settings_.autoScale ? *character.scale / ratio_ : 1;
  placed_.push_back({glyph, position, pen_, 0, scale});
  line_.scale = std::max(line_.scale, scale);
  const double right = pen_ + glyph->xOffset + glyph->width();
  pen_ += glyph->xAdvance * scale + settings_.spacing;
  if (right > wrapWidth_) return overflow(character.code);
  hanging_ = false;
  return Step::Continue;
}

TextLayout::Step TextLayout::overflow(char32_t code) {
  if (settings_.onelineMode) {
    takeBack();
    return settings_.autoScale ? Step::OutOfRoom : Step::Finished;
  }
  if (isClosing(code)) {
    // One closing mark may stand past the edge, so that it does not begin the next line. A second
    // one right after it is taken back and does begin that line.
    hanging_ = !hanging_;
    if (hanging_) return Step::Continue;
    takeBack();
  } else if (code >= FIRST_WIDE) {
    takeBack();
    // An opening mark moves down along with the character it belongs to.
    for (int i = 0; i < MAX_OPENINGS_CARRIED && endsWithOpening(); ++i) takeBack();
  } else {
    wrapWord();
  }
  // The next line would have no more room than this one.
  if (lineLength() == 0) return Step::OutOfRoom;
  wrapped_ = true;
  return Step::NewLine;
}

// Moves the word that ran over to the next line. In "ab cde" with the edge at "e", it takes back
// "e", "d", "c" and the blank, then steps over the blank, so the next line begins with "c". A wide
// character or an opening mark on the way ends the search early, since a line may break before it.
// Without a blank after the line's first glyph, only the last glyph moves and the word is cut.
void TextLayout::wrapWord() {
  std::size_t blank = placed_.size() - 1;
  while (blank > line_.first && !isBlank(placed_[blank].glyph->code)) --blank;

  char32_t taken = takeBack();
  while (blank > line_.first && placed_.size() > blank) {
    taken = takeBack();
    if (isOpening(taken) || (taken >= FIRST_WIDE && !isClosing(taken))) break;
  }
  if (endsWithOpening()) taken = takeBack();
  if (isBlank(taken)) ++next_;
}

char32_t TextLayout::takeBack() {
  const Placed last = placed_.back();
  placed_.pop_back();
  // Uses the stored position, because characters without a glyph leave gaps between the placed
  // ones. `pen_` is not wound back: every caller ends the line afterwards, and a new line starts
  // at 0.
  next_ = last.position;
  return last.glyph->code;
}

bool TextLayout::endsWithOpening() const {
  return lineLength() > 0 && isOpening(placed_.back().glyph->code);
}

void TextLayout::endLine(bool revises) {
  if (revises && line_.sawSizeCode) reviseTextButtom();
  line_.end = placed_.size();
  lines_.push_back(line_);
}

void TextLayout::reviseTextButtom() {
  for (Placed& placed : std::span(placed_).subspan(line_.first)) {
    // Lets glyphs of different sizes stand on one bottom edge: with a line height of 20 and a line
    // scale of 2, a glyph of scale 1 moves down by 20.
    placed.drop = font_.lineHeight() * (line_.scale - placed.scale);
  }
}

double TextLayout::indentOf(const Line& line) const {
  // An empty second line, left by a break before a hidden end, does not count.
  const bool isSingle = lines_.size() == 1 || (lines_.size() == 2 && lines_[1].first == lines_[1].end);
  // Text that was wrapped into several lines stays at the left, whatever the alignment.
  if ((wrapped_ && !isSingle) || line.first == line.end) return 0;
  const Placed& last = placed_[line.end - 1];
  const double spare = settings_.width / ratio_ - last.pen - last.glyph->xAdvance;
  return std::max(std::trunc(spare * shareBefore(settings_.horizontalAlign)), 0.0);
}

void TextLayout::place(CharLocations& records) const {
  // `line_` is still the last line that was ended, so its top gives the height of the whole text.
  const double spare = settings_.height / ratio_ - line_.top - font_.lineHeight();
  const double top = std::trunc(spare * shareBefore(settings_.verticalAlign));
  for (const Line& line : lines_) {
    const Point origin = Point(indentOf(line), top + line.top) + font_.offset();
    for (const Placed& placed : std::span(placed_).subspan(line.first, line.end - line.first)) {
      const BitmapChar& glyph = *placed.glyph;
      // Blanks get no record, which leaves gaps in the `idx` of the records.
      if (glyph.width() == 0 || glyph.height() == 0) continue;
      const MarkedChar& character = text_.chars()[placed.position];
      records.push_back({
          .texture = glyph.texture,
          .x = (origin.x + placed.pen + glyph.xOffset * placed.scale) * ratio_,
          .y = (origin.y + placed.drop + glyph.yOffset * placed.scale) * ratio_,
          .scale = placed.scale * ratio_,
          .color = character.color.value_or(settings_.color),
          .idx = character.idx,
          .waitCount = character.waitCount,
          .typingSpeed = character.typingSpeed.value_or(settings_.typingSpeed),
          .word = character.code,
      });
    }
  }
}

}  // namespace vyx
