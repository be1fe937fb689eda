/*
 * Times two kinds of picture work: drawing glyphs into a scratch bitmap, with or without a glow,
 * and decoding a PNG of 1024 by 1024 pixels that is encoded once beforehand.
 */
#include <benchmark/benchmark.h>

#include "platform/host/Glow.h"
#include "platform/host/Glyphs.h"
#include "platform/host/Png.h"

namespace vyx {
namespace {

/// A hundred characters, none of them cached, as a font is built of them. The argument adds the outline.
void drawNewGlyphs(benchmark::State& state) {
  constexpr char32_t FIRST = U'一';
  constexpr char32_t LAST = U'龠';
  const GlyphStyle style = {"std", 30};
  Bitmap scratch(128, 128);
  char32_t character = FIRST;
  for ([[maybe_unused]] auto _ : state) {
    // The character carries over from one iteration to the next and wraps at LAST. One without
    // width is passed over uncounted, so an iteration always draws 100.
    for (int count = 0; count < 100; character = character == LAST ? FIRST : character + 1) {
      const GlyphSize size = Glyphs::measure(style, character);
      if (size.width == 0) continue;
      scratch.clear();
      Glyphs::draw(scratch, style, character, {3, 3});
      // The glyph is drawn 3 in from the corner, so 6 more leaves the glow the same margin on the
      // far sides.
      if (state.range(0) != 0) Glow{0, 0.85, 3.5, 255}.apply(scratch, Rect(0, 0, size.width + 6, size.height + 6));
      benchmark::DoNotOptimize(scratch.nonZeroBounds());
      ++count;
    }
  }
}
BENCHMARK(drawNewGlyphs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void decodeAtlas(benchmark::State& state) {
  Bitmap atlas(1024, 1024);
  for (int y = 0; y < atlas.height(); ++y) {
    // The top byte runs from 0 to 255 across the picture. The product is at most 1023 * 1023 =
    // 1046529, below 2^24, so it stays out of that byte.
    for (int x = 0; x < atlas.width(); ++x) atlas.setPixel32(x, y, static_cast<std::uint32_t>(x / 4 << 24 | x * y));
  }
  const Bytes file = encodePng(atlas);
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(decodePng(file));
}
BENCHMARK(decodeAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
