#include "platform/display/Image.h"
#include "platform/display/render/Painter.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr int PANELS = 4;

/// A strip of as many regions of the width, each of its colour.
Ref<Texture> strip(int width, int height, const std::vector<std::uint32_t>& colors) {
  Bitmap bitmap(width * static_cast<int>(colors.size()), height);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    bitmap.fillRect(Rect(static_cast<double>(width * static_cast<int>(i)), 0, width, height), OPAQUE | colors[i]);
  }
  return Texture::fromBitmap(bitmap);
}

/// The region of one colour: from the one strip when the pieces share it, else from a strip of its own.
Ref<Texture> piece(const Ref<Texture>& shared, int width, int height, const std::vector<std::uint32_t>& colors,
                   std::size_t index, bool shares) {
  if (!shares) return Texture::fromBitmap(Bitmap(width, height, OPAQUE | colors[index]));
  return Texture::fromTexture(shared, Rect(static_cast<double>(width * static_cast<int>(index)), 0, width, height));
}

class JoinedDraws : public DisplayTest {
protected:
  /// A row of panels as a battle shows its party: each a frame, a picture of its own and a label that overlaps the
  /// picture, with a badge of the frames' texture over the last label. Frames and labels come from one texture each,
  /// or each from a texture of its own. Answers the picture and its draw calls.
  std::pair<Ref<Bitmap>, int> drawRow(bool shares) {
    stage().removeChildren(0, -1, true);
    show(make<Image>(Texture::fromBitmap(Bitmap(240, 200, OPAQUE | 0x231D52))));
    const std::vector<std::uint32_t> frameColors{0x3D3486, 0x4D4496, 0x5D54A6, 0xFFE9A3};
    const std::vector<std::uint32_t> labelColors{0xFBF3DE, 0xEBE3CE, 0xDBD3BE, 0xCBC3AE};
    const Ref<Texture> frames = strip(40, 60, frameColors);
    const Ref<Texture> labels = strip(30, 10, labelColors);
    for (std::size_t i = 0; i < PANELS; ++i) {
      const double x = 10 + 55.0 * static_cast<double>(i);
      show(make<Image>(piece(frames, 40, 60, frameColors, i, shares)), {x, 100});
      const auto picture = static_cast<std::uint32_t>(0x30 * (i + 1)) << 8;
      show(make<Image>(Texture::fromBitmap(Bitmap(30, 30, OPAQUE | picture))), {x + 5, 105});
      show(make<Image>(piece(labels, 30, 10, labelColors, i, shares)), {x + 5, 130});
    }
    show(make<Image>(piece(frames, 40, 60, frameColors, 3, shares)), {195, 128})->setScale(0.25);
    const Ref<Bitmap> picture = screen();
    return {picture, Display::painter().drawCount()};
  }
};

TEST_F(JoinedDraws, PiecesThatOverlapNothingBetweenThemAreDrawnTogetherAndLookTheSame) {
  const auto [apart, apartDraws] = drawRow(false);
  const auto [joined, joinedDraws] = drawRow(true);
  // Each piece by itself, then: the backdrop, the frames, each picture, the labels and the badge above them.
  EXPECT_EQ(apartDraws, 1 + 3 * PANELS + 1);
  EXPECT_EQ(joinedDraws, 1 + 1 + PANELS + 1 + 1);
  EXPECT_TRUE(std::ranges::equal(apart->pixels(), joined->pixels(), [](Pixel a, Pixel b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  })) << "joined draws changed the picture";
  // The badge stays over the label that it overlaps, and the labels over their pictures.
  EXPECT_THAT(pixelAt(198, 131), isColor(0xFFE9A3));
  EXPECT_THAT(pixelAt(20, 132), isColor(0xFBF3DE));
}

}  // namespace
}  // namespace vyx
