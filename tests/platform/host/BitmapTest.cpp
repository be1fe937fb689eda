/*
 * Checks pixel transfers, smooth drawing, glow and PNG coding on pictures small enough for the
 * expected values to be worked out by hand. Bitmaps start out transparent, so the bounds of their
 * non-zero pixels show what an operation has touched. Pixels are stored with their colour
 * multiplied by alpha, while getPixel32 and setPixel32 speak of plain ARGB, and the tests compare
 * both forms.
 */
#include "platform/host/Bitmap.h"

#include <gmock/gmock.h>

#include "base/Crypto.h"
#include "base/Error.h"
#include "platform/host/Glow.h"
#include "platform/host/Png.h"

namespace vyx {
namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

TEST(Bitmap, TransfersAreCutAtTheEdgesOfBothPictures) {
  struct Case {
    Rect area;
    Point to;
    Rect written;
  };
  const Bitmap source(4, 4, RED);
  // An edge cut off the source moves the destination along: in the third case the area starts at x
  // = -2, so two columns are lost and writing begins at 1 + 2 = 3, with three columns and the one
  // row left. Negative and NaN sizes write nothing.
  for (const auto& [area, to, written] : std::initializer_list<Case>{
           {{0, 0, 4, 4}, {6, 7}, {6, 7, 2, 1}},
           {{0, 0, 4, 4}, {-3, -1}, {0, 0, 1, 3}},
           {{-2, 3, 5, 9}, {1, 1}, {3, 1, 3, 1}},
           {{0, 0, 1e30, 1e30}, {2, 2}, {2, 2, 4, 4}},
           {{0, 0, 4, 4}, {8, 0}, {}},
           {{0, 0, -4, 4}, {0, 0}, {}},
           {{0, 0, NAN, 4}, {-1e30, 1e30}, {}},
       }) {
    Bitmap target(8, 8);
    target.copyPixels(source, area, to);
    EXPECT_EQ(target.nonZeroBounds(), written) << "to " << to.x << ", " << to.y;
  }
  EXPECT_THROW(Bitmap(0, 1), Error);
  EXPECT_THROW(Bitmap(1, Bitmap::MAX_SIDE + 1), Error);
}

TEST(Bitmap, CopyingReplacesAndBlendingLaysOver) {
  const Bitmap veil(1, 1, 0x80FF0000);
  Bitmap target(2, 3, BLUE);
  target.copyPixels(veil, veil.rect(), {0, 0});
  target.blendPixels(veil, veil.rect(), {1, 0});
  EXPECT_EQ(target.row(0)[0], (Pixel{128, 0, 0, 128}));
  // The veil gives 0x80 of red and lets 127 / 255 of the blue through, hence 0x7F, and the result
  // stays opaque.
  EXPECT_EQ(target.getPixel32(1, 0), 0xFF80007F);

  // The source and destination rows overlap here. Row 2 must receive the old row 1 and not the row
  // 0 just written over it, which the blue found after the flip proves.
  target.copyPixels(target, target.rect(), {0, 1});
  EXPECT_EQ(target.getPixel32(0, 1), 0x80FF0000);
  target.flipVertically();
  EXPECT_EQ(target.getPixel32(0, 0), BLUE);
}

TEST(Bitmap, DrawingIsSmoothAndKeepsThinLines) {
  Bitmap pair(2, 1, RED);
  pair.setPixel32(1, 0, BLUE);
  Bitmap wide(10, 2);
  wide.draw(pair, Matrix::scaling(4, 1).then(Matrix::translation(1, 0)));
  EXPECT_EQ(wide.nonZeroBounds(), Rect(1, 0, 8, 1));
  EXPECT_EQ(wide.getPixel32(1, 0), RED);
  // The middle of pixel 4 falls at (4.5 - 1) / 4 = 0.875 in the pair, which is 0.375 of the way
  // from the red centre at 0.5 to the blue one at 1.5: 0.375 * 255 is 0x60.
  EXPECT_EQ(wide.getPixel32(4, 0), 0xFF9F0060);

  Bitmap line(4, 4);
  // Cut at the edges, this fills only the leftmost column: 4 of 16 pixels, so the whole picture
  // shrunk to one pixel has a quarter of full alpha, 0x40. The scale of zero before it must leave
  // no trace.
  line.fillRect({-5, 0, 6, 9}, WHITE);
  Bitmap dot(1, 1);
  dot.draw(line, Matrix::scaling(0, 0));
  dot.draw(line, Matrix::scaling(0.25, 0.25));
  EXPECT_EQ(dot.getPixel32(0, 0), 0x40FFFFFFU);
}

TEST(Glow, LiesBehindTheShapeAndReachesPastItsArea) {
  Bitmap solid(12, 12);
  solid.fillRect({1, 4, 4, 4}, WHITE);
  Bitmap soft = solid;

  // The glow reaches two pixels out from the shape, to x = 7 and y = 10, though the area ends at 5
  // and 8. The high strength saturates it, so even its rim has the full alpha of 0.85 * 255, 0xD9.
  Glow{.color = 0xFF0000, .alpha = 0.85, .blur = 3.5, .strength = 255}.apply(solid, {0, 0, 5, 8});
  EXPECT_EQ(solid.nonZeroBounds(), Rect(0, 2, 7, 8));
  EXPECT_EQ(solid.getPixel32(4, 7), WHITE);
  EXPECT_EQ(solid.getPixel32(6, 5), 0xD9FF0000);

  Glow{.blur = 4, .strength = 1}.apply(soft, soft.rect());
  // The shares are those of an average four wide with half pixels at its ends: from x = 5 it meets
  // columns 3 and 4 for 1/8 + 1/4 = 0.375, from x = 6 only column 4 for 0.125, and down the column
  // it misses 1/8.
  EXPECT_NEAR(soft.row(5)[5].a, 255 * 0.375 * 0.875, 1);
  EXPECT_NEAR(soft.row(5)[6].a, 255 * 0.125 * 0.875, 1);
}

TEST(Png, DecodesToPremultipliedPixelsAndRefusesDamage) {
  // A palette picture of two pixels: half-transparent red, and blue.
  const Bytes file = crypto::fromHex(
      "89504e470d0a1a0a0000000d4948445200000002000000010803000000c3fc8fb800000006504c5445ff00000000ff6ca1fd"
      "8e0000000174524e5380ad5e5b460000000b49444154789c636060040000040002bf7a3f4a0000000049454e44ae426082");
  const Ref<Bitmap> bitmap = decodePng(file);
  EXPECT_THAT(bitmap->pixels(), testing::ElementsAre(Pixel{128, 0, 0, 128}, Pixel{0, 0, 255, 255}));
  EXPECT_TRUE(std::ranges::equal(decodePng(encodePng(*bitmap))->pixels(), bitmap->pixels()));

  // A PNG ends in the four-byte checksum of its last data and a twelve-byte closing chunk. The
  // loop stops short of them, since by then all the pixel data is there.
  constexpr std::size_t CHECKSUM_AND_END = 16;
  for (std::size_t size = 0; size < file.size() - CHECKSUM_AND_END; ++size) {
    EXPECT_THROW(decodePng(ByteView(file).first(size)), Error) << size;
  }
}

TEST(Png, BandsJoinToTheWholePictureAndRefuseDamage) {
  // Rows that differ, with alpha that the bands must premultiply as the whole picture is.
  Bitmap picture(7, 37);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel32(x, y, (y * 7U) << 24 | (x * 30U) << 16 | y * 6U);
  }
  const Bytes file = encodePng(picture);
  const Ref<Bitmap> whole = decodePng(file);
  // One row at a time, an uneven division (seven bands of 5 and one of 2), a single row left over,
  // the exact height, and more than there is.
  for (const int rows : {1, 5, 36, 37, 100}) {
    PngBands bands(file);
    std::vector<Pixel> joined;
    while (const Ref<Bitmap> band = bands.next(rows)) {
      EXPECT_EQ(band->width(), 7);
      EXPECT_LE(band->height(), rows);
      joined.insert(joined.end(), band->pixels().begin(), band->pixels().end());
    }
    EXPECT_EQ(bands.top(), 37);
    EXPECT_TRUE(std::ranges::equal(joined, whole->pixels())) << rows;
  }

  constexpr std::size_t CHECKSUM_AND_END = 16;
  for (std::size_t size = 0; size < file.size() - CHECKSUM_AND_END; ++size) {
    // The error may come from the constructor or from a later band, depending on the cut, so both
    // stand inside the expectation.
    EXPECT_THROW(
        {
          PngBands bands(ByteView(file).first(size));
          while (bands.next(8)) {
          }
        },
        Error)
        << size;
  }
}

}  // namespace
}  // namespace vyx
