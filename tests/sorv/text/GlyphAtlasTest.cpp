#include "sorv/text/GlyphAtlas.h"

#include <cmath>

#include "base/Utf.h"
#include "platform/display/Display.h"
#include "platform/host/Glyphs.h"
#include "sorv/text/PartialBitmapFont.h"
#include "support/platform/display/DisplayTest.h"
#include "support/platform/host/FontRun.h"

namespace vyx {
namespace {

using GlyphAtlasTest = DisplayTest;

/// The character as `Glyphs` draws it alone, with its origin at column `origin` and its em box's top at row `emTop`.
Bitmap alone(const GlyphStyle& style, char32_t code, int origin, int emTop) {
  Bitmap bitmap(160, 160);
  Glyphs::draw(bitmap, style, code, Point(origin - Glyphs::INSET, emTop - Glyphs::INSET));
  return bitmap;
}

// A plain font lays its glyphs straight into the atlas: each must be the character as drawn alone, cut to its inked
// rows, hanging from the em box by its offset, with all of its ink: a "j" reaching left of its origin by its offset.
TEST_F(GlyphAtlasTest, APlainGlyphIsTheCharacterAsDrawnAloneCutToItsInkedRows) {
  constexpr int EM_TOP = 40;
  const std::u32string codes = U"Agjí_(漢字鬱あ、0W";
  for (const double size : {13.0, 28.0, 57.0}) {
    const GlyphAtlas atlas({"Verdana", size}, codes, Display::contentScaleFactor());
    ASSERT_EQ(atlas.glyphs.size(), codes.size());
    const double scale = atlas.texture->scale();
    const GlyphStyle style{"Verdana", static_cast<int>(std::ceil(size * scale - 0.5))};
    for (const BitmapChar& glyph : atlas.glyphs) {
      SCOPED_TRACE(testing::Message() << size << " " << static_cast<int>(glyph.code));
      const auto origin = static_cast<int>(std::lround(-glyph.xOffset * scale));
      EXPECT_EQ(origin, Glyphs::measure(style, glyph.code).overhangLeft);
      const Bitmap drawn = alone(style, glyph.code, origin, EM_TOP);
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

// A word laid out in a run-time font, plain or outlined, is spaced as the vector font sets it as one run (an outline
// adds the same room after every glyph): a letter whose ink leaves its advance, as "j" or "í", opens no gap beside it.
TEST_F(GlyphAtlasTest, AWordLaidOutInARunTimeFontIsSpacedAsTheFontSetsIt) {
  // The glow's padding of 6 pixels less the outline adjustment of 4, at the default blur.
  constexpr double OUTLINE_SPACING = 2;
  struct Case {
    std::string family;
    double size;
    bool outline;
  };
  for (const auto& [family, size, outline] :
       {Case{"std_thin", 28, false}, Case{"std", 57, false}, Case{"std_thin", 40, true}}) {
    for (const std::u32string_view word : WORDS_WITH_OVERHANGS) {
      SCOPED_TRACE(testing::Message() << family << " " << size << (outline ? " outlined" : ""));
      const std::string text = utf::encode(word);
      const auto font =
          PartialBitmapFont::createFont(family, size, false, outline, 0, 0, FontStyle::DEFAULT_BLUR, text);
      CharLocations records;
      TextFormat format("", size, 0xFFFFFF, HAlign::Left, VAlign::Top);
      font->layoutText(records, 2000, 200, text, format);
      std::vector<double> middles;
      for (const CharLocationInfo& record : records) {
        const Ref<Bitmap> pixels = record.texture->readBitmap();
        middles.push_back(record.x * record.texture->scale() + inkMiddle(*pixels, pixels->rect()));
      }
      const double scale = Display::contentScaleFactor();
      const int pixelSize = static_cast<int>(std::ceil(size * scale - 0.5));
      const double spacing = outline ? std::trunc(OUTLINE_SPACING * scale) : 0;
      expectSpacedAsInRun(middles, inkMiddlesInRun(fontFileOf(family), pixelSize, word, spacing), word);
      font->dispose();
    }
  }
}

}  // namespace
}  // namespace vyx
