#include "sorv/text/GlyphAtlas.h"

#include <cmath>

#include "platform/display/Display.h"
#include "platform/host/Glyphs.h"
#include "sorv/text/PartialBitmapFont.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using GlyphAtlasTest = DisplayTest;

/// The character as `Glyphs` draws it alone, with its em box's top at row `emTop`.
Bitmap alone(const GlyphStyle& style, char32_t code, int emTop) {
  Bitmap bitmap(160, 160);
  Glyphs::draw(bitmap, style, code, Point(-Glyphs::INSET, emTop - Glyphs::INSET));
  return bitmap;
}

// A plain font lays its glyphs straight into the atlas: each must be the character as drawn alone, cut to its inked
// rows, hanging from the em box by its offset, and as wide as its cell.
TEST_F(GlyphAtlasTest, APlainGlyphIsTheCharacterAsDrawnAloneCutToItsInkedRows) {
  constexpr int EM_TOP = 40;
  const std::u32string codes = U"Agj_(漢字鬱あ、0W";
  for (const double size : {13.0, 28.0, 57.0}) {
    const GlyphAtlas atlas({"Verdana", size}, codes, Display::contentScaleFactor());
    ASSERT_EQ(atlas.glyphs.size(), codes.size());
    const double scale = atlas.texture->scale();
    const GlyphStyle style{"Verdana", static_cast<int>(std::ceil(size * scale - 0.5))};
    for (const BitmapChar& glyph : atlas.glyphs) {
      SCOPED_TRACE(testing::Message() << size << " " << static_cast<int>(glyph.code));
      const Bitmap drawn = alone(style, glyph.code, EM_TOP);
      const Rect ink = drawn.nonZeroBounds();
      ASSERT_FALSE(ink.isEmpty());
      EXPECT_DOUBLE_EQ(glyph.yOffset * scale, ink.y - EM_TOP);
      // The glyph's region of the atlas's buffer, in pixels.
      const Ref<Bitmap> pixels = atlas.texture->readBitmap();
      const Bitmap& kept = *pixels;
      const Matrix& region = glyph.texture->rootMatrix();
      const auto left = static_cast<int>(std::lround(region.tx * kept.width()));
      const auto top = static_cast<int>(std::lround(region.ty * kept.height()));
      const auto width = static_cast<int>(std::lround(region.a * kept.width()));
      ASSERT_EQ(std::lround(region.d * kept.height()), static_cast<long>(ink.height));
      ASSERT_GE(width, static_cast<int>(ink.right()));
      for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < width; ++x) {
          ASSERT_EQ(kept.getPixel32(left + x, top + y), drawn.getPixel32(x, y + static_cast<int>(ink.y)))
              << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vyx
