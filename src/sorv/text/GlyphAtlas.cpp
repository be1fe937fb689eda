#include "sorv/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "base/Number.h"
#include "platform/host/Glow.h"
#include "platform/host/Glyphs.h"
#include "sorv/text/PartialBitmapFont.h"

namespace vyx {
namespace {

constexpr int MAX_PIXEL_SIZE = 512;
constexpr double MAX_BLUR = 255;
constexpr double OUTLINE_ALPHA = 0.85;
/// Of a glyph without ink or advance, in pixels.
constexpr int MIN_SIDE = 2;
/// Keeps smoothing from picking up a neighbour.
constexpr int GAP = 2;
// As shares of the size: the tallest ink, and how far accents and tails may leave the em box.
constexpr double ROW_HEIGHT = 1.25;
constexpr double OVERHANG = 0.25;

/// A style in pixels.
struct Pen {
  Pen(const FontStyle& style, double scale);

  GlyphStyle glyph;
  std::optional<Glow> glow;
  /// The room for the outline on each side of a glyph.
  int margin = 0;
  /// What the outline adds between two glyphs.
  int spacing = 0;
};

Pen::Pen(const FontStyle& style, double scale)
    // Half a pixel rounds down, so that what fits at one scale tends to fit at all.
    : glyph{style.font, std::max(toInt32(std::ceil(style.size * scale - 0.5)), 1), style.bold, style.highQuality} {
  if (!style.outline) return;
  const double blur = style.outlineBlur > 0 ? std::min(style.outlineBlur, MAX_BLUR) : 0;
  const double strength =
      style.outlineStrength != 0 ? style.outlineStrength : style.size * FontStyle::STRENGTH_PER_POINT;
  glow = Glow{style.outlineColor, OUTLINE_ALPHA, blur * scale, strength};
  const int padding = toInt32(std::max(blur * 1.2 + 0.5, blur + 3));
  const int overlap = toInt32((blur + 2) * 0.5 + 1.5);
  margin = toInt32(std::ceil(padding * scale / 2));
  spacing = toInt32((padding - overlap) * scale);
}

/// A character's place in the atlas: its ink, and the outline's margin on each side.
struct Cell {
  char32_t code;
  GlyphStyle style;
  int advance;
  /// How far the ink reaches left of the origin.
  int overhang;
  int width;
  int x = 0;
  int y = 0;

  /// Of the character's origin in the cell.
  int origin(const Pen& pen) const { return pen.margin + overhang; }
};

Cell measure(const Pen& pen, char32_t code) {
  GlyphStyle style = pen.glyph;
  GlyphSize size = Glyphs::measure(style, code);
  if (size.height == 0) {
    style.embedded = false;
    size = Glyphs::measure(style, code);
  }
  const int inked = size.overhangLeft + size.width + size.overhangRight;
  return {code, style, size.width, size.overhangLeft, std::max(inked, MIN_SIDE) + 2 * pen.margin};
}

int powerOfTwo(int atLeast) {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(atLeast)));
}

/// A pooled buffer, whose sides are powers of two, and the part of it that the cells take.
struct Sheet {
  Ref<Bitmap> buffer;
  int width;
  int height;
};

/// Gives each cell its place, and answers a buffer that holds them all.
Sheet arrange(std::vector<Cell>& cells, int rowHeight) {
  double area = 0;
  for (const Cell& cell : cells) area += (cell.width + GAP) * (rowHeight + GAP);
  // Only a very large set needs wider rows.
  const int rowWidth = powerOfTwo(std::max(PartialBitmapFont::TEXTURE_BITMAP_WIDTH, toInt32(std::sqrt(area))));

  int x = GAP;
  int y = GAP;
  int right = GAP;
  for (Cell& cell : cells) {
    if (x + cell.width + GAP > rowWidth) {
      x = GAP;
      y += rowHeight + GAP;
    }
    cell.x = x;
    cell.y = y;
    x += cell.width + GAP;
    right = std::max(right, x);
  }
  const int bottom = y + rowHeight + GAP;
  return {PartialBitmapFont::getBitmapData(powerOfTwo(right), powerOfTwo(bottom)), right, bottom};
}

/// Lays a plain glyph straight into its cell, as `draw` and a copy of its inked rows would: the ink that leaves the
/// scratch picture's `room` is cut, and at most `rowHeight` rows are kept. Answers the rows, as `draw` does.
Rect place(Bitmap& buffer, Point room, const Pen& pen, const Cell& cell, int emTop, int rowHeight) {
  const GlyphInk ink = Glyphs::ink(cell.style, cell.code);
  const int left = cell.origin(pen) + ink.left;
  const int top = emTop + ink.top;
  const int from = std::max(left, 0);
  const int to = std::min(left + ink.width, static_cast<int>(room.x));
  const auto coverage = [&](int y) { return ink.coverage + static_cast<std::ptrdiff_t>(y - top) * ink.width; };
  const auto inked = [&](int y) {
    const std::uint8_t* row = coverage(y);
    return std::any_of(row + from - left, row + to - left, [](std::uint8_t level) { return level != 0; });
  };
  int first = std::max(top, 0);
  int end = std::min(top + ink.height, static_cast<int>(room.y));
  while (first < end && !inked(first)) ++first;
  while (end > first && !inked(end - 1)) --end;
  if (from >= to || first == end) return Rect(0, emTop + pen.glyph.size / 2, cell.width, MIN_SIDE);

  // Only the columns of the cell are copied.
  const int right = std::min({to, cell.width, buffer.width() - cell.x});
  const int bottom = std::min({end, first + rowHeight, first + buffer.height() - cell.y});
  for (int y = first; y < bottom; ++y) {
    const std::uint8_t* row = coverage(y);
    Pixel* pixels = buffer.row(cell.y + y - first) + cell.x;
    for (int x = from; x < right; ++x) {
      const std::uint8_t level = row[x - left];
      pixels[x] = {level, level, level, level};
    }
  }
  return Rect(0, first, cell.width, end - first);
}

/// Draws with the em box's top at `emTop`, and answers the rows that hold ink.
Rect draw(Bitmap& scratch, const Pen& pen, const Cell& cell, int emTop) {
  scratch.clear();
  Glyphs::draw(scratch, cell.style, cell.code, Point(cell.origin(pen) - Glyphs::INSET, emTop - Glyphs::INSET));
  if (pen.glow) pen.glow->apply(scratch, scratch.nonZeroBounds());
  const Rect ink = scratch.nonZeroBounds();
  return ink.isEmpty() ? Rect(0, emTop + pen.glyph.size / 2, cell.width, MIN_SIDE)
                       : Rect(0, ink.y, cell.width, ink.height);
}

}  // namespace

GlyphAtlas::GlyphAtlas(const FontStyle& style, std::u32string_view codes, double scale) {
  scale = std::min(scale, MAX_PIXEL_SIZE / style.size);
  const Pen pen(style, scale);
  std::vector<Cell> cells;
  int widest = 1;
  for (const char32_t code : codes) widest = std::max(widest, cells.emplace_back(measure(pen, code)).width);

  const int rowHeight = toInt32(pen.glyph.size * ROW_HEIGHT) + MIN_SIDE + 2 * pen.margin;
  const Sheet sheet = arrange(cells, rowHeight);
  const Ref<Bitmap>& buffer = sheet.buffer;
  const int emTop = toInt32(pen.glyph.size * OVERHANG) + 1 + pen.margin;
  const Point room(widest, pen.glyph.size + 2 * emTop);
  // An outline spreads beyond the glyph's ink, and is drawn aside first.
  std::optional<Bitmap> scratch;
  if (pen.glow) scratch.emplace(widest, pen.glyph.size + 2 * emTop);
  std::vector<Rect> regions;
  for (const Cell& cell : cells) {
    Rect ink = scratch ? draw(*scratch, pen, cell, emTop) : place(*buffer, room, pen, cell, emTop, rowHeight);
    ink.height = std::min<double>(ink.height, rowHeight);
    if (scratch) buffer->copyPixels(*scratch, ink, Point(cell.x, cell.y));
    regions.emplace_back(cell.x / scale, cell.y / scale, ink.width / scale, ink.height / scale);
    // The ink that leaves the advance overlaps the neighbours, as it does in the font.
    const double advance = cell.advance + 2 * pen.margin;
    glyphs.push_back({cell.code, nullptr, -cell.overhang / scale, (ink.y - emTop) / scale, advance / scale});
  }

  // Only the part that the glyphs take goes to the texture: the buffer's rounding up to powers of two, which lets the
  // pool serve the next font, would hold up to three times the memory on the GPU, for every font on the screen.
  texture = Texture::empty(sheet.width / scale, sheet.height / scale, scale);
  texture->upload(*buffer);
  // The pixels now live in the texture: the buffer goes back to the pool for the next font to draw in.
  PartialBitmapFont::keepBitmapData(buffer);
  for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs[i].texture = Texture::fromTexture(texture, regions[i]);
  outlineAdjustment = (pen.spacing - 2 * pen.margin) / scale;
}

}  // namespace vyx
