#include <array>
#include <numeric>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Mesh.h"
#include "platform/display/Quad.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Window.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;

/// How the window keeps its buffer: as most do, not so that anything is known of it, or one way and the other by turns,
/// so that frames drawn straight into the buffer and frames copied from the kept picture follow each other.
enum class Buffer { KEPT, UNKNOWN, BY_TURNS };

class KeptAreas : public DisplayTest, public testing::WithParamInterface<Buffer> {
protected:
  void SetUp() override { Window::setOffscreenBufferKept(GetParam() != Buffer::UNKNOWN); }
  void TearDown() override { Window::setOffscreenBufferKept(true); }

  /// A frame after the buffer's way changed is drawn whole, at a cost that the cases do not weigh.
  bool weighsCost() const { return GetParam() != Buffer::BY_TURNS; }

  /// Each one a frame, whose buffer is kept or not as the case has it.
  Ref<Bitmap> screen() {
    if (GetParam() == Buffer::BY_TURNS) Window::setOffscreenBufferKept(frames_++ % 3 != 2);
    return DisplayTest::screen();
  }

private:
  int frames_ = 0;
};

bool sameColours(const Bitmap& one, const Bitmap& other) {
  return std::ranges::equal(one.pixels(), other.pixels(),
                            [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; });
}

/// Squares of one draw call, as a cloud of motes is drawn: spread apart, or heaped on each other.
TEST_P(KeptAreas, QuadsOfOneCallCostWhereTheyChangeAndKeepTheirOrder) {
  constexpr double SIDE = 400;
  constexpr double SQUARE = 16;
  // A picture, which is drawn by a call of its own.
  show(make<Image>(Texture::fromBitmap(Bitmap(static_cast<int>(SIDE), static_cast<int>(SIDE), OPAQUE | 0x302060))));
  std::vector<Point> grid;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 6; ++column) grid.emplace_back(10 + 64 * column, 10 + 64 * row);
  }
  const struct {
    const char* name;
    std::vector<Point> corners;
    /// Each frame, so many squares from the first move a pixel, or squares 0 and 2 trade their turns to be drawn.
    std::size_t moving;
    bool trades;
    double mostRedrawn;
    /// The backdrop in each changed area, and the squares that lie wholly in theirs together in one call.
    int mostDraws;
  } cases[] = {
      // What moves is one square, far from the rest: it costs its own area, and not the box around them all.
      {"spread", {{10, 10}, {370, 10}, {10, 370}, {370, 370}, {190, 190}}, 1, false, 4 * SQUARE * SQUARE, 2},
      // Two dozen of them, each on its own, and not joined with the space between them.
      {"drifting", grid, grid.size(), false, 2 * SQUARE * SQUARE * static_cast<double>(grid.size()),
       static_cast<int>(grid.size()) + 1},
      // The same squares in another order look otherwise where they overlap.
      {"heaped", {{100, 100}, {300, 300}, {104, 104}}, 0, true, SIDE * SIDE, 4},
  };
  for (const auto& [name, corners, moving, trades, mostRedrawn, mostDraws] : cases) {
    const auto cloud = show(make<Mesh>());
    const auto draw = [&](int frame) {
      MeshData& data = cloud->editData();
      data.clear();
      std::vector<std::size_t> order(corners.size());
      std::iota(order.begin(), order.end(), 0);
      if (trades && frame % 2 == 1) std::swap(order[0], order[2]);
      for (const std::size_t i : order) {
        const double x = corners[i].x + (i < moving ? frame % 2 : 0);
        data.addQuad({x, corners[i].y, SQUARE, SQUARE}, {0, 0, 1, 1}, 0x40 * (i + 1) << 16 | 0x80);
      }
    };
    draw(0);
    screen();
    for (int frame = 1; frame < 4; ++frame) {
      draw(frame);
      const auto partial = screen();
      if (weighsCost()) {
        EXPECT_GT(Display::painter().redrawnArea(), 0) << name << frame;
        EXPECT_LE(Display::painter().redrawnArea(), mostRedrawn) << name << frame;
        EXPECT_LE(Display::painter().drawCount(), mostDraws) << name << frame;
      }
      Display::painter().redrawWhole();
      EXPECT_TRUE(sameColours(*screen(), *partial)) << name << frame << ": the kept picture differs from a whole one";
    }
    cloud->removeFromParent();
  }
}

/// A still cloud of squares in one call, added over its backdrop, and a picture that changes in the space between its
/// squares: the area of the change sends none of the cloud's triangles, and so no call for the cloud.
TEST_P(KeptAreas, AChangeAmongTheQuadsOfACallDrawsNoneOfThoseOutsideIt) {
  show(make<Quad>(200, 200, 0x302060));
  const auto cloud = show(make<Mesh>());
  cloud->setBlendMode(BlendMode::Add);
  for (const Point corner : {Point(10, 10), Point(170, 10), Point(10, 170), Point(170, 170), Point(60, 90)}) {
    cloud->editData().addQuad({corner.x, corner.y, 20, 20}, {0, 0, 1, 1}, 0x806040);
  }
  // Beside the last square, a pixel apart from its edge.
  const auto changing = show(make<Quad>(20, 20, 0xC04020), {100, 90});
  screen();
  for (int frame = 0; frame < 3; ++frame) {
    changing->setColor(frame % 2 == 0 ? 0x20C040 : 0xC04020);
    const auto partial = screen();
    // The changing picture alone: opaque, it covers the whole of its area, the backdrop too.
    if (weighsCost()) {
      EXPECT_EQ(Display::painter().drawCount(), 1) << frame;
    }
    Display::painter().redrawWhole();
    EXPECT_TRUE(sameColours(*screen(), *partial)) << frame << ": the kept picture differs from a whole one";
  }
  // Where the change reaches a square, that one comes along, and the picture stays right.
  changing->setX(75);
  for (int frame = 0; frame < 2; ++frame) {
    changing->setColor(frame % 2 == 0 ? 0x20C040 : 0xC04020);
    const auto partial = screen();
    Display::painter().redrawWhole();
    EXPECT_TRUE(sameColours(*screen(), *partial)) << frame << ": the kept picture differs from a whole one";
  }
}

/// Two changes close enough to be drawn as one area, whose box would reach into a long third change that meets neither,
/// all under a veil: the areas are drawn in no fixed order, and a pixel of two of them would take the veil twice.
TEST_P(KeptAreas, AreasAreJoinedOnlyWhereTheBoxMeetsNoOther) {
  constexpr int WIDTH = 220;
  constexpr int HEIGHT = 80;
  show(make<Image>(Texture::fromBitmap(Bitmap(WIDTH, HEIGHT, OPAQUE | 0x302060))));
  const std::array changes = {show(make<Quad>(38, 38, 0xC04020), {1, 1}), show(make<Quad>(38, 38, 0xC04020), {45, 17}),
                              show(make<Quad>(148, 12, 0xC04020), {51, 2})};
  show(make<Image>(Texture::fromBitmap(Bitmap(WIDTH, HEIGHT, OPAQUE | 0xFFFFFF))))->setAlpha(0.5);
  screen();
  for (int frame = 0; frame < 3; ++frame) {
    for (const auto& change : changes) change->setColor(frame % 2 == 0 ? 0x20C040 : 0xC04020);
    const auto partial = screen();
    Display::painter().redrawWhole();
    EXPECT_TRUE(sameColours(*screen(), *partial)) << frame << ": the kept picture differs from a whole one";
  }
}

/// Two pictures that overlap trade their places in the tree, each as it was.
TEST_P(KeptAreas, PicturesThatTradeTheirOrderAreDrawnAgain) {
  show(make<Quad>(200, 200, 0x302060));
  const auto lower = show(make<Quad>(60, 60, 0xC04020), {40, 40});
  show(make<Quad>(60, 60, 0x20C040), {70, 70});
  screen();
  for (int frame = 0; frame < 2; ++frame) {
    stage().setChildIndex(lower, stage().numChildren() - 1 - frame);
    const auto partial = screen();
    if (weighsCost()) {
      EXPECT_GT(Display::painter().redrawnArea(), 0) << frame;
    }
    Display::painter().redrawWhole();
    EXPECT_TRUE(sameColours(*screen(), *partial)) << frame << ": the kept picture differs from a whole one";
  }
}

/// A backdrop, and a row of four pictures of their own a little apart, which change together each frame.
TEST_P(KeptAreas, ARowOfChangesApartIsDrawnAsOneOverItsBackdropAndLooksTheSame) {
  show(make<Image>(Texture::fromBitmap(Bitmap(200, 200, OPAQUE | 0x302060))));
  std::vector<Ref<Image>> row;
  for (int i = 0; i < 4; ++i) {
    const auto color = static_cast<std::uint32_t>(0x40 * (i + 1)) << 8;
    row.push_back(show(make<Image>(Texture::fromBitmap(Bitmap(20, 20, OPAQUE | color))), {10.0 + 25 * i, 100}));
  }
  // Far from the row, a lone change is drawn by itself.
  const auto lone = show(make<Image>(Texture::fromBitmap(Bitmap(20, 20, OPAQUE | 0xFF0000))), {150, 10});
  screen();
  for (int frame = 0; frame < 3; ++frame) {
    for (const Ref<Image>& image : row) image->setColor(frame % 2 == 0 ? 0xC0C0C0 : 0xFFFFFF);
    lone->setColor(frame % 2 == 0 ? 0xC0C0C0 : 0xFFFFFF);
    const auto partial = screen();
    // The backdrop under the row once and each picture of it, then the backdrop under the lone one and that one.
    if (weighsCost()) {
      EXPECT_EQ(Display::painter().drawCount(), 1 + 4 + 2) << frame;
      EXPECT_LT(Display::painter().redrawnArea(), 200.0 * 200 / 4) << frame;
    }
    Display::painter().redrawWhole();
    const auto whole = screen();
    EXPECT_TRUE(std::ranges::equal(whole->pixels(), partial->pixels(), [](Pixel a, Pixel b) {
      return a.r == b.r && a.g == b.g && a.b == b.b;
    })) << "the kept picture differs from a whole one";
  }
}

/// A picture of a frame, opaque but for a window, over a sky that changes each frame.
TEST_P(KeptAreas, AChangeBehindAnOpaquePictureIsDrawnOnlyWhereThePictureIsOpen) {
  constexpr int SIDE = 400;
  const Rect window(150, 120, 100, 80);
  const auto sky = show(make<Quad>(SIDE, SIDE, 0x3050A0));
  Bitmap frame(SIDE, SIDE, OPAQUE | 0x604020);
  for (int y = static_cast<int>(window.y); y < static_cast<int>(window.bottom()); ++y) {
    for (int x = static_cast<int>(window.x); x < static_cast<int>(window.right()); ++x) frame.row(y)[x] = {};
  }
  show(make<Image>(Texture::fromBitmap(frame)));
  screen();
  for (int frameNumber = 0; frameNumber < 3; ++frameNumber) {
    sky->setColor(frameNumber % 2 == 0 ? 0x80A0F0 : 0x3050A0);
    const auto partial = screen();
    // The window, and around it the rest of the tiles by which a change is looked at.
    if (weighsCost()) {
      EXPECT_GE(Display::painter().redrawnArea(), window.width * window.height) << frameNumber;
      EXPECT_LT(Display::painter().redrawnArea(), SIDE * SIDE / 2) << frameNumber;
    }
    Display::painter().redrawWhole();
    const auto whole = screen();
    EXPECT_TRUE(std::ranges::equal(whole->pixels(), partial->pixels(), [](Pixel a, Pixel b) {
      return a.r == b.r && a.g == b.g && a.b == b.b;
    })) << "the kept picture differs from a whole one";
  }
}

/// A small turned picture that drifts by parts of a pixel, as a mote does: the areas hold every pixel that it colours
/// and every one it left, however its edges fall between the pixels' centres.
TEST_P(KeptAreas, APictureDriftingByPartsOfAPixelLeavesNoTraceAndMissesNoPixel) {
  show(make<Quad>(120, 120, 0x302060));
  const auto mote = show(make<Image>(Texture::fromBitmap(Bitmap(8, 8, OPAQUE | 0xFFE080))), {40.3, 40.7});
  mote->setRotation(0.4);
  screen();
  for (int frame = 1; frame < 24; ++frame) {
    mote->setX(40.3 + 0.37 * frame);
    mote->setY(40.7 + 0.29 * frame);
    mote->setScale(1 + 0.05 * frame);
    const auto partial = screen();
    Display::painter().redrawWhole();
    EXPECT_TRUE(sameColours(*screen(), *partial)) << frame << ": the kept picture differs from a whole one";
  }
}

/// A smoothed backdrop under a veil, both still, and three squares far apart that move a pixel to and fro each frame.
/// Once the two have settled, the areas copy them from one picture of them in one call; the frames look as whole ones
/// do, and when the backdrop changes no area copies the picture that it was.
TEST_P(KeptAreas, ASettledBackdropIsCopiedIntoEveryAreaAtOnceAndNotOnceItChanges) {
  // A gradient scaled up with smoothing, where a copy a pixel off, or drawn otherwise than whole, shows.
  Bitmap gradient(50, 50);
  for (int y = 0; y < gradient.height(); ++y) {
    for (int x = 0; x < gradient.width(); ++x) {
      gradient.row(y)[x] = {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5), 0x80, 0xFF};
    }
  }
  const auto backdrop = show(make<Image>(Texture::fromBitmap(gradient)));
  backdrop->setScale(8);
  const auto veil = show(make<Image>(Texture::fromBitmap(Bitmap(40, 40, OPAQUE | 0xFFFFFF))));
  veil->setScale(10);
  veil->setAlpha(0.3);
  const Point corners[] = {{20, 20}, {350, 40}, {180, 330}};
  std::vector<Ref<Quad>> squares;
  for (const Point corner : corners) squares.push_back(show(make<Quad>(12, 12, 0xC04020), corner));
  const auto moveTo = [&](int frame) {
    for (std::size_t i = 0; i < squares.size(); ++i) squares[i]->setX(corners[i].x + frame % 2);
  };
  screen();
  // The last two frames, drawn over the still picture.
  std::array<Ref<Bitmap>, 2> settled;
  constexpr int FRAMES = 14;
  for (int frame = 1; frame <= FRAMES; ++frame) {
    moveTo(frame);
    settled.at(frame % 2) = screen();
  }
  // The copy and the squares, where the backdrop and the veil would each take a call in each area.
  if (weighsCost()) {
    EXPECT_EQ(Display::painter().drawCount(), 2);
  }
  backdrop->setColor(0x80FFFF);
  moveTo(FRAMES + 1);
  const auto changed = screen();
  Display::painter().redrawWhole();
  EXPECT_TRUE(sameColours(*screen(), *changed)) << "the backdrop that changed came from the picture of it before";
  backdrop->setColor(0xFFFFFF);
  for (int frame = FRAMES - 1; frame <= FRAMES; ++frame) {
    moveTo(frame);
    Display::painter().redrawWhole();
    EXPECT_TRUE(sameColours(*screen(), *settled.at(frame % 2)))
        << frame << ": the copied backdrop differs from a whole one";
  }
}

/// The same scene, whose backdrop changes every fifteen frames: a picture of it that served only a few frames makes
/// the next wait longer, so that it is not drawn whole again at each change; once the backdrop stays, it comes back.
TEST_P(KeptAreas, ABackdropThatKeepsChangingIsNotPicturedAfreshAtEachChange) {
  if (!weighsCost()) GTEST_SKIP() << "the cost is what this case weighs";
  const auto backdrop = show(make<Image>(Texture::fromBitmap(Bitmap(400, 400, OPAQUE | 0x302060))));
  const Point corners[] = {{20, 20}, {350, 40}, {180, 330}};
  std::vector<Ref<Quad>> squares;
  for (const Point corner : corners) squares.push_back(show(make<Quad>(12, 12, 0xC04020), corner));
  int frame = 0;
  // Whether the frame copied the backdrop: the copy and the squares, where it would draw the backdrop in each area.
  const auto copies = [&](bool changes) {
    ++frame;
    for (std::size_t i = 0; i < squares.size(); ++i) squares[i]->setX(corners[i].x + frame % 2);
    // A frame of a change draws the backdrop once, whole.
    const bool changed = changes && frame % 15 == 0;
    if (changed) backdrop->setColor(frame % 30 == 0 ? 0xFFFFFF : 0xC0C0FF);
    screen();
    return !changed && Display::painter().drawCount() == 2;
  };
  screen();
  int copied = 0;
  for (int i = 0; i < 150; ++i) copied += copies(true) ? 1 : 0;
  EXPECT_LE(copied, 5) << "a picture of the backdrop was made again and again";
  bool copiedAgain = false;
  for (int i = 0; i < 40 && !copiedAgain; ++i) copiedAgain = copies(false);
  EXPECT_TRUE(copiedAgain) << "the backdrop that stays is pictured again";
}

std::string nameOf(const testing::TestParamInfo<Buffer>& buffer) {
  constexpr std::array NAMES = {"Kept", "Unknown", "ByTurns"};
  return NAMES.at(static_cast<std::size_t>(buffer.param));
}

INSTANTIATE_TEST_SUITE_P(Buffers, KeptAreas, testing::Values(Buffer::KEPT, Buffer::UNKNOWN, Buffer::BY_TURNS), nameOf);

}  // namespace
}  // namespace vyx
