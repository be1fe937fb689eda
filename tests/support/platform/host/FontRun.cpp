/*
 * Measures where the ink of each character lies, once as the font's outlines place it and once in
 * a finished picture, and compares the two. `inkMiddlesInRun` lays a line out with FreeType and
 * `inkMiddle` weighs an area of a bitmap. `expectSpacedAsInRun` then compares only distances
 * between neighbours, so the two lines may start at different places.
 */
#include "support/platform/host/FontRun.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/Utf.h"

namespace vyx {
namespace {

// Outline coordinates count 64 units to a pixel.
constexpr double SUBPIXELS = 64;

/// A face that goes with its library.
class Face {
public:
  Face(std::string_view file, int pixelSize) {
    const std::string path = "/usr/share/fonts/opentype/mplus/" + std::string(file);
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path.c_str(), 0, &face_) != 0 ||
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
      // A failure at any of the three steps leaves a null face, which callers have to check for.
      ADD_FAILURE() << "cannot open " << path;
      face_ = nullptr;
    }
  }
  // Closing the library also frees the faces opened from it, so the face needs no call of its own.
  ~Face() { FT_Done_FreeType(library_); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  FT_Face get() const { return face_; }

private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

double middleOf(const FT_Bitmap& image) {
  double weight = 0;
  double sum = 0;
  for (unsigned y = 0; y < image.rows; ++y) {
    for (unsigned x = 0; x < image.width; ++x) {
      const double level = image.buffer[static_cast<std::ptrdiff_t>(y) * image.pitch + x];
      weight += level;
      // Half a pixel is added because a column's middle is meant: equal levels in columns 1 and 2
      // give (1.5 + 2.5) / 2 = 2.
      sum += level * (x + 0.5);
    }
  }
  return weight > 0 ? sum / weight : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

std::string_view fontFileOf(std::string_view family) {
  return family == "std" ? "Mplus1-Bold.otf" : "Mplus1-Medium.otf";
}

std::vector<double> inkMiddlesInRun(std::string_view fontFile, int pixelSize, std::u32string_view text,
                                    double spacing) {
  std::vector<double> middles;
  const Face opened(fontFile, pixelSize);
  FT_Face face = opened.get();
  if (!face) return middles;
  double pen = 0;
  for (const char32_t character : text) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) break;
    // The whole pixels are added afterwards and only the fraction moves the outline: a pen at
    // 12.375 shifts it by 24 units and adds 12 to the result. Shifting before rendering makes the
    // coverage show the fraction.
    const double whole = std::floor(pen);
    FT_Outline_Translate(&face->glyph->outline, std::lround((pen - whole) * SUBPIXELS), 0);
    // Stopping early leaves fewer middles than characters, which the size check in
    // `expectSpacedAsInRun` reports.
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) break;
    middles.push_back(whole + face->glyph->bitmap_left + middleOf(face->glyph->bitmap));
    // The linear advance is a 16.16 fixed-point number, unrounded, so no error builds up along the
    // line.
    pen += static_cast<double>(face->glyph->linearHoriAdvance) / 0x10000 + spacing;
  }
  return middles;
}

double inkMiddle(const Bitmap& bitmap, const Rect& area) {
  double weight = 0;
  double sum = 0;
  // Clipping keeps the loops within the bitmap when the area reaches past its edge.
  const Rect shown = area.intersection(bitmap.rect());
  for (int y = static_cast<int>(shown.y); y < static_cast<int>(shown.bottom()); ++y) {
    for (int x = static_cast<int>(shown.x); x < static_cast<int>(shown.right()); ++x) {
      const double level = bitmap.row(y)[x].r;
      weight += level;
      sum += level * (x + 0.5);
    }
  }
  return weight > 0 ? sum / weight : std::numeric_limits<double>::quiet_NaN();
}

void expectSpacedAsInRun(const std::vector<double>& middles, const std::vector<double>& expected,
                         std::u32string_view text, double tolerance) {
  ASSERT_EQ(middles.size(), text.size());
  ASSERT_EQ(expected.size(), text.size());
  // A blank has no ink: its neighbours are measured across it.
  std::size_t before = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::isnan(expected[i])) continue;
    if (before < text.size()) {
      std::string pair;
      utf::append(pair, text[before]);
      utf::append(pair, text[i]);
      // Middles of 13 and 21.5 against an expected 10 and 18 are 8.5 and 8 apart, which passes
      // with a tolerance of 1. A NaN in `middles` fails, since it is near nothing.
      EXPECT_NEAR(middles[i] - middles[before], expected[i] - expected[before], tolerance) << "\"" << pair << "\"";
    }
    before = i;
  }
}

}  // namespace vyx
