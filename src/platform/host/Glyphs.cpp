#include "platform/host/Glyphs.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>

#include "base/Error.h"

namespace vyx {
namespace {

// The em box of Japanese type, as shares of the size.
constexpr double ASCENT = 0.88;
constexpr double LINE_HEIGHT = 1.2;
constexpr double STRIKETHROUGH = 0.3;

constexpr int MAX_SIZE = 1024;
constexpr std::size_t MAX_CACHED_BYTES = std::size_t{4} << 20;
constexpr double SUBPIXELS = 64;

struct Family {
  std::string_view name;
  std::string_view regular;
  std::string_view bold;
};

constexpr std::string_view EMBEDDED_FOLDER = "/usr/share/fonts/opentype/mplus/";
constexpr std::array<Family, 7> EMBEDDED_FAMILIES = {{
    {"std", "Mplus1-Bold.otf", "Mplus1-ExtraBold.otf"},
    {"std_bold", "Mplus1-ExtraBold.otf", "Mplus1-Black.otf"},
    {"std_thin", "Mplus1-Medium.otf", "Mplus1-Bold.otf"},
    {"std_thinner", "Mplus1-Regular.otf", "Mplus1-SemiBold.otf"},
    {"num1", "Mplus1-Black.otf", "Mplus1-Black.otf"},
    {"time", "Mplus1Code-Bold.otf", "Mplus1Code-Bold.otf"},
    {"Verdana", "Mplus1-Regular.otf", "Mplus1-Bold.otf"},
}};

/// In the order in which they are searched. Any may be missing.
constexpr std::array<std::string_view, 4> SYSTEM_FONTS = {
    "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    // Emoji, in one colour like the rest of the text.
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
};

/// A drawn character: how much of each pixel its ink covers, and where that lies from the em box's corner.
struct Ink {
  int advance = 0;
  int overhangLeft = 0;
  int overhangRight = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  Bytes coverage;
};

struct Outline {
  FT_Face face = nullptr;
  FT_UInt index = 0;
};

struct State {
  FT_Library library = nullptr;
  /// By the constant name of the file; null for one that is missing.
  std::map<std::string_view, FT_Face> faces;
  std::map<std::tuple<FT_Face, FT_UInt, int, bool>, Ink> inks;
  std::size_t cachedBytes = 0;
};

FT_Face loadFace(std::string_view folder, std::string_view file) {
  auto& state = runLong<State>();
  const auto [entry, isNew] = state.faces.try_emplace(file);
  if (isNew && (state.library || FT_Init_FreeType(&state.library) == 0)) {
    const std::string path = std::string(folder).append(file);
    if (FT_New_Face(state.library, path.c_str(), 0, &entry->second) != 0) entry->second = nullptr;
  }
  return entry->second;
}

Outline findEmbedded(const GlyphStyle& style, char32_t character) {
  const auto* family = std::ranges::find(EMBEDDED_FAMILIES, style.family, &Family::name);
  if (family == EMBEDDED_FAMILIES.end()) return {};
  FT_Face face = loadFace(EMBEDDED_FOLDER, style.bold ? family->bold : family->regular);
  if (!face) throw Error("the M PLUS fonts are missing from " + std::string(EMBEDDED_FOLDER));
  const FT_UInt index = FT_Get_Char_Index(face, character);
  return index != 0 ? Outline{face, index} : Outline{};
}

Outline findInSystem(char32_t character) {
  Outline box;
  for (const std::string_view path : SYSTEM_FONTS) {
    FT_Face face = loadFace({}, path);
    if (!face) continue;
    if (const FT_UInt index = FT_Get_Char_Index(face, character)) return {face, index};
    box.face = face;
  }
  return box;
}

/// Rounds the glyph's advance to whole pixels, and moves the ink to the middle of what rounding added or took. Ink that
/// the font sets beyond the advance stays there: a "j" tucks its tail under the letter before it, and a wider advance
/// would open a gap in the word.
int fitAdvance(FT_GlyphSlot glyph) {
  const double exact = static_cast<double>(glyph->linearHoriAdvance) / 0x10000;
  const double rounded = std::round(exact);
  FT_Outline_Translate(&glyph->outline, static_cast<FT_Pos>(std::lround((rounded - exact) / 2 * SUBPIXELS)), 0);
  return static_cast<int>(rounded);
}

Ink rasterise(Outline outline, int size, bool hinted) {
  FT_Face face = outline.face;
  const auto pixelSize = static_cast<FT_UInt>(size);
  if (face->size->metrics.y_ppem != pixelSize && FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
  const FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
  if (FT_Load_Glyph(face, outline.index, flags) != 0) return {};
  Ink ink{.advance = fitAdvance(face->glyph)};
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& image = face->glyph->bitmap;
  ink.left = face->glyph->bitmap_left;
  ink.top = static_cast<int>(std::lround(size * ASCENT)) - face->glyph->bitmap_top;
  ink.width = static_cast<int>(image.width);
  ink.height = static_cast<int>(image.rows);
  if (ink.width > 0) {
    ink.overhangLeft = std::max(-ink.left, 0);
    ink.overhangRight = std::max(ink.left + ink.width - ink.advance, 0);
  }
  ink.coverage.reserve(std::size_t{image.width} * image.rows);
  for (std::ptrdiff_t y = 0; y < ink.height; ++y) {
    const std::uint8_t* row = image.buffer + y * image.pitch;
    ink.coverage.insert(ink.coverage.end(), row, row + ink.width);
  }
  return ink;
}

bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// Valid until the next call; null for a character that the font lacks.
const Ink* findInk(const GlyphStyle& style, char32_t character) {
  if (style.size < 1 || style.size > MAX_SIZE || isControl(character)) return nullptr;
  const Outline outline = style.embedded ? findEmbedded(style, character) : findInSystem(character);
  if (!outline.face) return nullptr;

  auto& state = runLong<State>();
  if (state.cachedBytes > MAX_CACHED_BYTES) {
    state.inks.clear();
    state.cachedBytes = 0;
  }
  const auto [entry, isNew] = state.inks.try_emplace({outline.face, outline.index, style.size, style.highQuality});
  if (isNew) {
    entry->second = rasterise(outline, style.size, style.highQuality);
    state.cachedBytes += sizeof(*entry) + entry->second.coverage.size();
  }
  return &entry->second;
}

}  // namespace

GlyphSize Glyphs::measure(const GlyphStyle& style, char32_t character) {
  const Ink* ink = findInk(style, character);
  if (!ink) return {};
  return {ink->advance, static_cast<int>(style.size * LINE_HEIGHT), ink->overhangLeft, ink->overhangRight};
}

void Glyphs::draw(Bitmap& target, const GlyphStyle& style, char32_t character, Point at, std::uint32_t color) {
  const Ink* ink = findInk(style, character);
  if (!ink || !target.rect().inflated(Bitmap::MAX_SIDE, Bitmap::MAX_SIDE).contains(at)) return;
  const int left = static_cast<int>(std::floor(at.x)) + INSET + ink->left;
  const int top = static_cast<int>(std::floor(at.y)) + INSET + ink->top;
  const Pixel full = Pixel::fromArgb(color);
  // White, the colour of every run-time font, fades to its own coverage in each channel.
  const bool white = color == 0xFFFFFFFF;
  for (int y = std::max(top, 0); y < std::min(top + ink->height, target.height()); ++y) {
    const std::uint8_t* cover = ink->coverage.data() + static_cast<std::ptrdiff_t>(y - top) * ink->width;
    Pixel* pixels = target.row(y);
    for (int x = std::max(left, 0), end = std::min(left + ink->width, target.width()); x < end; ++x) {
      const unsigned level = cover[x - left];
      if (level == 0) continue;
      const auto shade = static_cast<std::uint8_t>(level);
      const Pixel paint = white ? Pixel{shade, shade, shade, shade} : full.faded(level);
      // Over nothing, or as an opaque cover, the ink is what remains.
      pixels[x] = pixels[x] == Pixel{} || paint.a == 255 ? paint : paint.over(pixels[x]);
    }
  }
}

GlyphInk Glyphs::ink(const GlyphStyle& style, char32_t character) {
  const Ink* ink = findInk(style, character);
  if (!ink || ink->coverage.empty()) return {};
  return {ink->left, ink->top, ink->width, ink->height, ink->coverage.data()};
}

FontMetrics Glyphs::metrics(std::string_view /*family*/, double size) {
  return {-ASCENT * size, size, -STRIKETHROUGH * size};
}

}  // namespace vyx
