#include "platform/host/Glyphs.h"

#include <gmock/gmock.h>

#include "support/platform/host/FontRun.h"

namespace vyx {
namespace {

Bitmap drawn(const GlyphStyle& style, char32_t character) {
  Bitmap bitmap(64, 64);
  Glyphs::draw(bitmap, style, character, {});
  return bitmap;
}

int weightOf(const GlyphStyle& style) {
  const Bitmap bitmap = drawn(style, U'H');
  int sum = 0;
  for (const Pixel pixel : bitmap.pixels()) sum += pixel.a;
  return sum;
}

// The ink may leave the advance only by the measured overhangs, which a picture of the character alone must make room
// for: a "j" reaches left of its origin, an "í" right of its advance.
TEST(Glyphs, InkStaysInsideTheMeasuredWidthAndOverhangsAndFitsARow) {
  constexpr int ORIGIN = 8;
  for (const char* family : {"std", "std_bold", "std_thin", "std_thinner", "num1", "time", "Verdana"}) {
    for (const GlyphStyle style : {GlyphStyle{family, 16, false, true}, GlyphStyle{family, 41, true, false}}) {
      for (const char32_t character : std::u32string_view(U"0Wfjgí(_あ鬱、")) {
        SCOPED_TRACE(testing::Message() << family << " " << style.size << " " << static_cast<int>(character));
        const GlyphSize size = Glyphs::measure(style, character);
        Bitmap bitmap(96, 64);
        Glyphs::draw(bitmap, style, character, {ORIGIN, 0});
        const Rect ink = bitmap.nonZeroBounds();
        EXPECT_FALSE(ink.isEmpty());
        const double left = ORIGIN + Glyphs::INSET - size.overhangLeft;
        const double right = ORIGIN + Glyphs::INSET + size.width + size.overhangRight;
        EXPECT_EQ(ink.intersection(Rect(left, 1, right - left, size.height + Glyphs::INSET)), ink);
        // Overhangs are measured tight: the ink reaches each edge that they move.
        if (size.overhangLeft > 0) {
          EXPECT_EQ(ink.x, left);
        }
        if (size.overhangRight > 0) {
          EXPECT_EQ(ink.right(), right);
        }
        EXPECT_LE(ink.height, size.height);
      }
    }
  }
}

// A word drawn glyph by glyph, each at the sum of the advances before it, is spaced as the vector font sets it as one
// run: no letter whose ink leaves its advance opens a gap before or after it ("Reyk javík").
TEST(Glyphs, AWordDrawnGlyphByGlyphIsSpacedAsTheFontSetsIt) {
  constexpr int ORIGIN = 40;
  for (const std::u32string_view word : WORDS_WITH_OVERHANGS) {
    for (const GlyphStyle style : {GlyphStyle{"std_thin", 28}, GlyphStyle{"std", 57}}) {
      SCOPED_TRACE(testing::Message() << style.family << " " << style.size);
      std::vector<double> middles;
      int pen = ORIGIN;
      for (const char32_t character : word) {
        Bitmap bitmap(ORIGIN * 2 + style.size * static_cast<int>(word.size()), style.size * 2);
        Glyphs::draw(bitmap, style, character, {static_cast<double>(pen - Glyphs::INSET), 0});
        middles.push_back(inkMiddle(bitmap, bitmap.rect()));
        pen += Glyphs::measure(style, character).width;
      }
      expectSpacedAsInRun(middles, inkMiddlesInRun(fontFileOf(style.family), style.size, word), word);
    }
  }
}

TEST(Glyphs, FamiliesAndTheBoldFlagChooseTheWeight) {
  EXPECT_LT(weightOf({"std_thinner", 24}), weightOf({"std_thin", 24}));
  EXPECT_LT(weightOf({"std_thin", 24}), weightOf({"std_thin", 24, true}));
  EXPECT_LT(weightOf({"std", 24}), weightOf({"std_bold", 24}));
  EXPECT_EQ(Glyphs::measure({"std", 24}, U'あ').width, 24);
}

TEST(Glyphs, WhatTheEmbeddedFontsLackMeasuresZeroAndComesFromTheSystem) {
  const GlyphStyle system = {.size = 24, .embedded = false};
  for (const char32_t character : {U'Ⴀ', U'\U0010FFFD'}) {
    EXPECT_EQ(Glyphs::measure({"std", 24}, character).width, 0);
    EXPECT_FALSE(drawn(system, character).nonZeroBounds().isEmpty());
  }
  // Emoji have a font of their own, and are no empty boxes.
  const Bitmap box = drawn(system, U'\U0010FFFD');
  for (const char32_t emoji : {U'😀', U'🐱', U'❤', U'🎉'}) {
    const Bitmap bitmap = drawn(system, emoji);
    EXPECT_FALSE(bitmap.nonZeroBounds().isEmpty());
    EXPECT_FALSE(std::ranges::equal(bitmap.pixels(), box.pixels(), [](Pixel a, Pixel b) { return a.a == b.a; }))
        << static_cast<int>(emoji);
  }
  EXPECT_EQ(Glyphs::measure({"unknown", 24}, U'あ').height, 0);
  EXPECT_EQ(Glyphs::measure(system, U'あ').width, 24);
  EXPECT_EQ(Glyphs::measure(system, U'\n').width, 0);
  EXPECT_EQ(Glyphs::measure({"std", -1}, U'a').width, 0);
}

}  // namespace
}  // namespace vyx
