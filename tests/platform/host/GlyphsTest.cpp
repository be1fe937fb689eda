#include "platform/host/Glyphs.h"

#include <gmock/gmock.h>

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

TEST(Glyphs, InkStaysInsideTheMeasuredWidthAndFitsARow) {
  for (const char* family : {"std", "std_bold", "std_thin", "std_thinner", "num1", "time", "Verdana"}) {
    for (const GlyphStyle style : {GlyphStyle{family, 16, false, true}, GlyphStyle{family, 41, true, false}}) {
      for (const char32_t character : std::u32string_view(U"0Wfjg(_あ鬱、")) {
        SCOPED_TRACE(testing::Message() << family << " " << style.size << " " << static_cast<int>(character));
        const GlyphSize size = Glyphs::measure(style, character);
        const Rect ink = drawn(style, character).nonZeroBounds();
        EXPECT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.intersection(Rect(Glyphs::INSET, 1, size.width, size.height + Glyphs::INSET)), ink);
        EXPECT_LE(ink.height, size.height);
      }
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
