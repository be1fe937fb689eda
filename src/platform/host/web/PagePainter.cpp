/*
 * Paints the marks of a page in list order onto one strip of it, each snapped to whole pixels and
 * cut to its clip and to the strip. Boxes and pictures share one routine that blends a source of
 * colours into a rounded frame with an optional hole, while a word is first drawn on a bitmap of
 * its own. All of them use up one budget of pixels, and painting stops when it is spent.
 */
#include "platform/host/web/PagePainter.h"

#include <algorithm>

#include "base/Utf.h"
#include "platform/host/web/PageFont.h"

namespace vyx {
namespace {

constexpr std::uint32_t PAPER = 0xFFFFFFFF;
/// How often a page may cover a strip before the rest of its marks is left out.
constexpr double MAX_OVERDRAW = 48;
constexpr double MAX_GLYPH_SIZE = 1024;
constexpr double ITALIC_SLANT = 0.2;
constexpr unsigned OPAQUE = 255;

using Radii = std::array<double, 4>;

/// The whole pixels of a target.
struct Span {
  int left;
  int top;
  int right;
  int bottom;

  // Expects an area that is already snapped and cut to the target, so the edges are whole numbers
  // and fit an int.
  explicit Span(const Rect& area)
      : left(static_cast<int>(area.x)),
        top(static_cast<int>(area.y)),
        right(static_cast<int>(area.right())),
        bottom(static_cast<int>(area.bottom())) {}
};

/// How much of the pixel around `point` a rounded rectangle covers.
double coverage(const Rect& area, const Radii& radii, Point point) {
  if (!area.contains(point)) return 0;
  const Point off = point - area.center();
  // Counts clockwise from the top left, the order in which the radii are stored.
  const std::size_t corner = off.y < 0 ? (off.x < 0 ? 0 : 1) : (off.x < 0 ? 3 : 2);
  const double radius = std::min({radii[corner], area.width / 2, area.height / 2});
  // The distance past the centre of the corner's arc. In a box of 20 by 20 with radius 5, a point
  // 8.5 off the middle both ways lies 3.5 beyond that centre both ways, 4.95 away, and is covered
  // by 5 - 4.95 + 0.5 = 0.55.
  const Point beyond(std::abs(off.x) - area.width / 2 + radius, std::abs(off.y) - area.height / 2 + radius);
  if (beyond.x <= 0 || beyond.y <= 0) return 1;
  return std::clamp(radius - beyond.length() + 0.5, 0.0, 1.0);
}

class StripPainter {
public:
  StripPainter(Bitmap& target, double scale, int top)
      : target_(target), scale_(scale), top_(top), budget_(MAX_OVERDRAW * target.width() * target.height()) {}

  bool isExhausted() const { return budget_ < 0; }

  void paintBox(const WebPage::Mark& box) {
    const Pixel color = Pixel::fromArgb(box.color);
    fill(box, [color](int, int) { return color; });
  }

  void paintPicture(const WebPage::Mark& mark, const Bitmap& picture) {
    // This counts the pixels for the tiling; fill counts them once more for the blending.
    const Rect shown = shownPart(mark, snap(mark.area));
    const Rect tile = snap(mark.tile);
    if (shown.isEmpty() || tile.isEmpty()) return;
    Bitmap tiles(static_cast<int>(shown.width), static_cast<int>(shown.height));
    // The corner of the first tile that reaches into the shown part, relative to it. With a tile
    // 30 wide at 10 and a part that begins at 95, floor(85 / 30) = 2 gives 60 + 10 - 95 = -25.
    const Point first(std::floor((shown.x - tile.x) / tile.width) * tile.width + tile.x - shown.x,
                      std::floor((shown.y - tile.y) / tile.height) * tile.height + tile.y - shown.y);
    Matrix place = Matrix::scaling(tile.width / picture.width(), tile.height / picture.height());
    for (place.ty = first.y; place.ty < shown.height; place.ty += tile.height) {
      for (place.tx = first.x; place.tx < shown.width; place.tx += tile.width) tiles.draw(picture, place);
    }
    const Span span(shown);
    fill(mark, [&](int x, int y) { return tiles.row(y - span.top)[x - span.left]; });
  }

  void paintText(const WebPage::Mark& word) {
    const double size = word.area.height * scale_;
    // The margin of half a height leaves room for glyphs that slant or hang over the word's own
    // area.
    const Rect shown = shownPart(word, snap(word.area.inflated(word.area.height / 2, word.area.height / 2)));
    if (shown.isEmpty() || size > MAX_GLYPH_SIZE) return;
    Bitmap ink(static_cast<int>(shown.width), static_cast<int>(shown.height));
    const double top = std::round(word.area.y * scale_) - top_;
    double x = word.area.x * scale_;
    for (std::size_t offset = 0; offset < word.text.size() && x < shown.right() && !isExhausted();) {
      const char32_t character = utf::next(word.text, offset);
      const double advance = pageFont::advanceOf(character, word.bold) * size;
      const GlyphStyle style = pageFont::styleFor(character, static_cast<int>(std::lround(size)), word.bold);
      // Only the glyph is rounded to a pixel, centred in its advance. The pen itself moves on
      // unrounded, so errors do not add up along the word.
      const double left = std::round(x + (advance - Glyphs::measure(style, character).width) / 2);
      Glyphs::draw(ink, style, character, {left - shown.x - Glyphs::INSET, top - shown.y - Glyphs::INSET}, word.color);
      x += advance;
      budget_ -= size * size + 1;
    }
    const double slant = word.italic ? ITALIC_SLANT : 0;
    if (slant == 0) return target_.blendPixels(ink, ink.rect(), {shown.x, shown.y});
    // Slants around the middle of the word: at size 20 its top edge moves 2 pixels to the right
    // and its bottom edge 2 to the left.
    target_.draw(ink, {1, 0, -slant, 1, shown.x + slant * (top + size / 2 - shown.y), shown.y});
  }

private:
  /// From the page to whole pixels of the target. A hairline keeps one pixel.
  Rect snap(const Rect& area) const {
    // Without this the minimum of one pixel below would give every box without a hole a small one.
    if (area.isEmpty()) return {};
    const Point corner(std::round(area.x * scale_), std::round(area.y * scale_));
    // Rounds both edges and not the width, so areas that touch on the page touch here too: at
    // scale 1.5, 1 to 3 becomes 2 to 5, and 3 to 4 becomes 5 to 6.
    return {corner.x, corner.y - top_, std::max(std::round(area.right() * scale_) - corner.x, 1.0),
            std::max(std::round(area.bottom() * scale_) - corner.y, 1.0)};
  }

  /// Counts it against the budget.
  Rect shownPart(const WebPage::Mark& mark, const Rect& area) {
    const Rect shown = area.intersection(snap(mark.clip)).intersection(target_.rect());
    budget_ -= shown.width * shown.height;
    return shown;
  }

  template <class Source>
  void fill(const WebPage::Mark& mark, Source source) {
    const Rect area = snap(mark.area);
    const Rect hole = snap(mark.hole);
    Radii outer{};
    Radii inner{};
    for (std::size_t i = 0; i < outer.size(); ++i) {
      outer[i] = mark.radii[i] * scale_;
      // Goes below zero where the border is wider than the radius. Coverage then treats the corner
      // of the hole as square.
      inner[i] = outer[i] - std::max(hole.x - area.x, hole.y - area.y);
    }
    const bool isPlain = hole.isEmpty() && outer == Radii{};
    const Span span(shownPart(mark, area));
    for (int y = span.top; y < span.bottom; ++y) {
      Pixel* pixels = target_.row(y);
      for (int x = span.left; x < span.right; ++x) {
        const Point center(x + 0.5, y + 0.5);
        const double share = isPlain ? 1 : coverage(area, outer, center) * (1 - coverage(hole, inner, center));
        if (share > 0) pixels[x] = source(x, y).faded(static_cast<unsigned>(share * OPAQUE)).over(pixels[x]);
      }
    }
  }

  Bitmap& target_;
  double scale_;
  int top_;
  /// In pixels.
  double budget_;
};

}  // namespace

void paintPage(Bitmap& target, const WebPage& page, const PageResources& resources, double scale, int top) {
  target.fillRect(target.rect(), PAPER);
  StripPainter painter(target, scale, top);
  for (const WebPage::Mark& mark : page.marks) {
    if (painter.isExhausted()) return;
    if (mark.kind == WebPage::BOX) painter.paintBox(mark);
    if (mark.kind == WebPage::TEXT) painter.paintText(mark);
    if (mark.kind != WebPage::PICTURE) continue;
    const auto picture = resources.pictures.find(mark.text);
    // A picture that has not arrived or could not be used is passed over, and what lies beneath it
    // stays visible.
    if (picture != resources.pictures.end() && picture->second) painter.paintPicture(mark, *picture->second);
  }
}

}  // namespace vyx
