/*
 * Supplies glyphs for text from a texture, either one described by XML or an atlas drawn on
 * demand. Both ways fill the same table of characters through `addChar` and store their measures
 * through `setMetrics`, in points rather than pixels. Text code can then ask `hasChars` and look
 * up each glyph with `getChar`. Rasterizing works in pixels up to the finished atlas and divides
 * by the content scale after that.
 */
#include "platform/display/text/BitmapFont.h"

#include <algorithm>
#include <cmath>

#include "base/Utf.h"
#include "platform/display/Display.h"
#include "platform/display/text/TextFormat.h"
#include "platform/host/Glyphs.h"

namespace vyx {
namespace {

constexpr int ATLAS_WIDTH = 1024;
constexpr int MAX_GLYPH_SIZE = 256;
/// Above and below the em box, as a share of it.
constexpr double LINE_MARGIN = 0.12;

char32_t codeOf(const Xml& element, std::string_view key) {
  return static_cast<char32_t>(toInt32(element.number(key)));
}

const std::vector<Xml>& childrenOf(const Xml& parent, std::string_view name) {
  const Xml* list = parent.child(name);
  return (list ? *list : runLong<Xml>()).children;
}

struct Cell {
  char32_t code;
  GlyphStyle style;
  Rect area;
  /// Where the character's origin lies right of the area's inset, for the ink that reaches left of it.
  int overhang;
  // The measured width without the overhangs, in pixels.
  int advance;
};

/// A place in rows for each distinct character, with the glyphs' inset all around.
std::vector<Cell> arrangeCells(std::string_view text, const GlyphStyle& style) {
  std::u32string codes = utf::decode(text);
  // Sorting brings repeats together, which `unique` needs to drop them all.
  std::ranges::sort(codes);
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());

  std::vector<Cell> cells;
  Point pen;
  double bottom = 0;
  for (const char32_t code : codes) {
    if (code < U' ') continue;
    GlyphStyle own = style;
    // Measures with the given style first: a glyph without height there is taken from a font that
    // is not embedded, and measured again.
    own.embedded = Glyphs::measure(style, code).height > 0;
    const GlyphSize size = Glyphs::measure(own, code);
    const int inked = size.overhangLeft + size.width + size.overhangRight;
    // Starts a new row below the lowest cell so far, so rows never overlap. With the pen at 1000,
    // a cell 40 wide would end at 1040 and moves down.
    if (pen.x + inked + 2 * Glyphs::INSET > ATLAS_WIDTH) pen = {0, bottom};
    const Rect area(pen.x, pen.y, inked + 2 * Glyphs::INSET, size.height + 2 * Glyphs::INSET);
    cells.push_back({code, own, area, size.overhangLeft, size.width});
    pen.x = area.right();
    bottom = std::max(bottom, area.bottom());
  }
  return cells;
}

}  // namespace

double BitmapChar::getKerning(char32_t previous) const {
  const auto found = kernings.find(previous);
  return found != kernings.end() ? found->second : 0;
}

BitmapFont::BitmapFont(const Ref<Texture>& texture, const Xml& description) : texture_(texture) {
  const Xml* info = description.child("info");
  const Xml* common = description.child("common");
  if (!info || !common) throwError("not the description of a bitmap font");
  // Lengths in the description are in texture pixels: at a scale of 2, a size of 64 becomes 32
  // points.
  const auto points = [&](const Xml& element, std::string_view key) { return element.number(key) / texture->scale(); };
  name_ = info->attribute("face");
  setMetrics(std::abs(points(*info, "size")), points(*common, "lineHeight"), points(*common, "base"));

  const Rect pixels = texture->pixelArea();
  for (const Xml& glyph : childrenOf(description, "chars")) {
    const Rect region(points(glyph, "x") - pixels.x, points(glyph, "y") - pixels.y, points(glyph, "width"),
                      points(glyph, "height"));
    addChar({codeOf(glyph, "id"), Texture::fromTexture(texture, region), points(glyph, "xoffset"),
             points(glyph, "yoffset"), points(glyph, "xadvance")});
  }
  // Has to follow the characters, since a pair is stored with its second character under the code
  // of the first. Pairs whose second character is absent are dropped.
  for (const Xml& pair : childrenOf(description, "kernings")) {
    const auto second = chars_.find(codeOf(pair, "second"));
    if (second != chars_.end()) second->second.kernings[codeOf(pair, "first")] = points(pair, "amount");
  }
}

Ref<BitmapFont> BitmapFont::rasterize(std::string_view text, const TextFormat& format) {
  const double scale = Display::contentScaleFactor();
  // The size is rounded to whole pixels and held between 1 and 256: 12 points at a scale of 2 give
  // 24, while 200 points would give 400 and get 256.
  GlyphStyle style{format.font(), std::clamp(toInt32(format.size() * scale + 0.5), 1, MAX_GLYPH_SIZE), format.bold(),
                   true};
  const std::vector<Cell> cells = arrangeCells(text, style);
  // Starts at one pixel, so that text without drawable characters still makes a bitmap with a
  // size.
  Rect extent(0, 0, 1, 1);
  for (const Cell& cell : cells) extent = extent.united(cell.area);
  Bitmap atlas(toInt32(extent.width), toInt32(extent.height));
  for (const Cell& cell : cells) Glyphs::draw(atlas, cell.style, cell.code, {cell.area.x + cell.overhang, cell.area.y});

  // The format's size is the native one, so that the glyphs meet the screen pixel for pixel.
  const bool isShrunk = style.size == MAX_GLYPH_SIZE || !(format.size() > 0);
  auto font = make<BitmapFont>(Texture::fromBitmap(atlas, scale));
  const FontMetrics metrics = Glyphs::metrics(style.family, style.size);
  const double margin = std::round(metrics.emHeight * LINE_MARGIN);
  font->setMetrics(isShrunk ? style.size / scale : format.size(), (std::ceil(metrics.emHeight) + 2 * margin) / scale,
                   (margin - metrics.emTop) / scale);
  font->setOffset({0, margin / scale});
  const double inset = Glyphs::INSET / scale;
  for (const Cell& cell : cells) {
    const Rect region = Matrix::scaling(1 / scale, 1 / scale).apply(cell.area);
    // The negative offsets cancel the inset and overhang inside the cell, so that the character's
    // origin falls on the pen. An overhang of 3 pixels at a scale of 2 moves the image 1.5 points
    // further left.
    font->addChar({cell.code, Texture::fromTexture(font->texture_, region), -inset - cell.overhang / scale, -inset,
                   cell.advance / scale});
  }
  return font;
}

const BitmapChar* BitmapFont::getChar(char32_t code) const {
  const auto found = chars_.find(code);
  return found != chars_.end() ? &found->second : nullptr;
}

void BitmapFont::addChar(BitmapChar glyph) {
  BitmapChar& entry = chars_[glyph.code];
  // Replaces an earlier glyph of the same code, along with its kernings.
  entry = std::move(glyph);
}

bool BitmapFont::hasChars(std::string_view text) const {
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t code = utf::next(text, offset);
    // Spaces and control characters such as line breaks do not count as missing.
    if (code > U' ' && !getChar(code)) return false;
  }
  return true;
}

void BitmapFont::setMetrics(double size, double lineHeight, double baseline) {
  // Keeps the size above zero whatever the description or format says.
  size_ = size > 0 ? size : 1;
  lineHeight_ = lineHeight;
  baseline_ = baseline;
}

void BitmapFont::onDispose() {
  // The font takes its texture with it, even one that was handed to the constructor, so a texture
  // in use elsewhere is disposed too.
  if (texture_) texture_->dispose();
  chars_.clear();
}

}  // namespace vyx
