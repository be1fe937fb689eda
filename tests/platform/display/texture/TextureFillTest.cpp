#include "platform/display/texture/TextureFill.h"

#include <algorithm>
#include <array>

#include "platform/display/render/GpuImage.h"
#include "platform/display/render/OpacityGrid.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/Png.h"
#include "platform/host/System.h"
#include "support/platform/display/DisplayTest.h"

/// The sanitizers' allocator, where it takes the place of the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace vyx {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr int WIDTH = 1024;
constexpr int BAND_ROWS = static_cast<int>(TextureFill::BAND_BYTES / (WIDTH * sizeof(Pixel)));

/// Three bands and a short fourth, each row of its own colour; a few half transparent pixels lie in the third band
/// only, and the rows below them in the same cells of the opacity grid are opaque.
Bytes threeBandsAndABit() {
  const int rows = BAND_ROWS;
  Bitmap picture(WIDTH, rows * 3 + 40);
  for (int y = 0; y < picture.height(); ++y) {
    picture.fillRect({0, static_cast<double>(y), WIDTH, 1}, OPAQUE | (y * 0x10305U & 0xFFFFFF));
  }
  for (int y = rows * 2 + 5; y < rows * 2 + 8; ++y) {
    for (int x = 100; x < 120; ++x) picture.setPixel32(x, y, 0x80402010);
  }
  return encodePng(picture);
}

/// The memory handed out besides the textures', in bytes. With a software driver the textures lie in the heap too.
std::int64_t heldBesidesTextures() {
  const std::size_t heap =
      __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : System::heapInUse();
  return static_cast<std::int64_t>(heap) - static_cast<std::int64_t>(TextureRegistry::bytes());
}

struct Filled {
  Ref<Texture> texture;
  int calls = 0;
};

class TextureFillTest : public DisplayTest {
protected:
  TextureFill::Done keep(Filled& filled) {
    return bind([&filled](const Ref<Texture>& texture) {
      filled.texture = texture;
      ++filled.calls;
    });
  }

  /// Steps until every fill has ended; the frames it took.
  int stepUntilFilled() {
    int frames = 0;
    while (TextureFill::count() > 0 && frames < 100) {
      step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(TextureFillTest, ASheetFilledBandByBandIsThePictureDecodedWholeAndShowsOnlyOnceFull) {
  const Bytes file = threeBandsAndABit();
  const Ref<Bitmap> whole = decodePng(file);
  Filled filled;
  const std::uint64_t uploads = GpuImage::uploadCount();
  TextureFill::start(file, 2, keep(filled));
  // Each frame uploads one band of this fill, and the texture comes only with the last.
  for (int band = 0; band < 4; ++band) {
    EXPECT_EQ(filled.calls, 0) << band;
    step();
  }
  EXPECT_EQ(stepUntilFilled(), 0);
  ASSERT_EQ(filled.calls, 1);
  EXPECT_EQ(GpuImage::uploadCount(), uploads + 1);
  EXPECT_EQ(filled.texture->width(), whole->width() / 2.0);
  EXPECT_EQ(filled.texture->nativeHeight(), whole->height());
  EXPECT_TRUE(std::ranges::equal(filled.texture->readBitmap()->pixels(), whole->pixels()));

  // The opacity gathered from the bands is what reading the pixels back finds.
  const auto gathered = filled.texture->gpuImage()->opacity();
  const OpacityGrid read(*whole);
  const int rows = BAND_ROWS;
  for (const Rect& area : {Rect(0, 0, 1024, 100), Rect(96, rows * 2.0, 32, 16), Rect(130, rows * 2.0, 32, 16),
                           Rect(100, rows * 2.0 + 16, 20, 16), Rect(0, 0, 1024, whole->height())}) {
    EXPECT_EQ(gathered->isOpaque(area), read.isOpaque(area)) << area.x << "," << area.y;
  }
  EXPECT_FALSE(gathered->isOpaque(Rect(96, rows * 2.0, 32, 16)));
}

TEST_F(TextureFillTest, SheetsFillingTogetherShareEachFramesUploadsInTurn) {
  const Bytes file = threeBandsAndABit();
  std::array<Filled, 3> filled;
  for (Filled& one : filled) TextureFill::start(file, 1, keep(one));
  // Nine large bands, two a frame at most, take five frames once the first bands have come, if no fill waits for the
  // others to end: one that did would then be left to upload a band a frame on its own.
  step();
  EXPECT_EQ(stepUntilFilled(), 5);
  EXPECT_TRUE(std::ranges::all_of(filled, [](const Filled& one) { return one.calls == 1 && one.texture; }));
}

TEST_F(TextureFillTest, SheetsBegunTogetherHoldOnlyAFramesWorthOfDecodedBands) {
  // Sixteen sheets of one band each, begun in one frame as a screen's set-up begins them. Were every first band decoded
  // at once, twelve would wait beside the textures (24 MiB) while the frames upload four at a time.
  constexpr int COUNT = 16;
  constexpr int ROWS = 512;
  constexpr std::size_t ALL_BYTES = std::size_t{COUNT} * ROWS * WIDTH * sizeof(Pixel);
  const Bytes file = encodePng(Bitmap(WIDTH, ROWS));
  std::array<Filled, COUNT> filled;
  const std::int64_t before = heldBesidesTextures();
  for (Filled& one : filled) TextureFill::start(file, 1, keep(one));
  std::int64_t most = 0;
  int frames = 0;
  for (; TextureFill::count() > 0 && frames < 100; ++frames) {
    step();
    most = std::max(most, heldBesidesTextures() - before);
  }
  EXPECT_TRUE(std::ranges::all_of(filled, [](const Filled& one) { return one.calls == 1 && one.texture; }));
  EXPECT_LE(most, static_cast<std::int64_t>(TextureFill::DECODED_BYTES + TextureFill::DECODED_BYTES / 4));
  // And no slower than the uploads allow: four sheets a frame, and the frame in which the first bands come.
  EXPECT_LE(frames, static_cast<int>(ALL_BYTES / TextureFill::FRAME_BYTES) + 1);
}

TEST_F(TextureFillTest, AFillNoLongerWantedOrOfADamagedFileLetsGoOfAllItHeld) {
  const Bytes file = threeBandsAndABit();
  const std::size_t textures = TextureRegistry::count();
  Filled unwanted;
  bool wanted = true;
  TextureFill::start(file, 1, keep(unwanted), [&wanted] { return wanted; });
  step(2);
  EXPECT_EQ(TextureRegistry::count(), textures + 1);
  wanted = false;
  step();
  EXPECT_EQ(TextureFill::count(), 0U);
  EXPECT_EQ(unwanted.calls, 0);
  EXPECT_EQ(TextureRegistry::count(), textures);

  // Cut in its last band: the header reads, the rows do not.
  Filled damaged;
  TextureFill::start(toBytes(ByteView(file).first(file.size() - 100)), 1, keep(damaged));
  stepUntilFilled();
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("bad PNG")));
  EXPECT_EQ(damaged.calls, 1);
  EXPECT_FALSE(damaged.texture);
  EXPECT_EQ(TextureRegistry::count(), textures);
  EXPECT_THROW(TextureFill::start(toBytes(ByteView(file).first(20)), 1, keep(damaged)), Error);
}

}  // namespace
}  // namespace vyx
