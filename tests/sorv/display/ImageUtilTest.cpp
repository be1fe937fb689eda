/*
 * Checks how a display tree becomes a bitmap: parts marked dynamic are left out of the picture and
 * are either recorded or moved onto the flattened sprite, still live. The fixture puts such a part
 * under two shifted, half-transparent containers, so positions and alphas have to be combined on
 * the way down. The outline filter is checked separately on a plain bitmap.
 */
#include "sorv/display/ImageUtil.h"

#include "support/sorv/WidgetTest.h"

namespace vyx {
namespace {

/// A red ground of 100 x 50 with a live green square at 30, 10, two half-transparent containers deep.
class ImageUtilTest : public WidgetTest {
protected:
  ImageUtilTest() {
    root->addChild(make<Quad>(100, 50, RED));
    Ref<Sprite> holder = root;
    for (int level = 0; level < 2; ++level) {
      const auto inner = make<Sprite>();
      inner->setAlpha(0.5);
      inner->setPosition(15, 5);
      holder->addChild(inner);
      holder = inner;
    }
    live->setDynamic(true);
    holder->addChild(live);
  }

  Ref<Sprite> root = make<Sprite>();
  Ref<Quad> live = make<Quad>(10, 10, GREEN);
};

TEST_F(ImageUtilTest, ACaptureLeavesOutAndRecordsTheLiveParts) {
  const auto hidden = make<Quad>(5, 5);
  hidden->setDynamic(true);
  hidden->setVisible(false);
  root->addChild(hidden);
  root->setPosition(300, 300);
  stage().setStageSize(320, 568);

  ImageUtil::LiveParts records;
  const auto bitmap = ImageUtil::convertToBitmapData(*root, &records);
  EXPECT_THAT(bitmap->rect(), isRect(0, 0, 200, 100));
  // At two pixels to the point, 70, 30 is the middle of the live square, where only the red ground
  // may show.
  EXPECT_EQ(bitmap->getPixel32(70, 30), 0xFFFF0000);
  // The hidden dynamic part is recorded too. For the first record, alpha is 0.5 * 0.5 and the
  // offset 15 + 15, 5 + 5.
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0].alpha, 0.25);
  EXPECT_EQ(records[0].matrix, Matrix::translation(30, 10));
  EXPECT_TRUE(live->visible());
  EXPECT_FALSE(hidden->visible());
}

TEST_F(ImageUtilTest, AFlattenedSpriteTakesTheLivePartsOverAndSurvivesAResize) {
  root->setPosition(20, 20);
  const auto flat = show(ImageUtil::convertToTexture(root));
  EXPECT_EQ(live->parent(), flat.get());
  EXPECT_THAT(pixelAt(55, 35), isColor(GREEN));
  // Hiding the live square uncovers the picture, which must survive the resize after the fixture
  // has let go of the source.
  live->setVisible(false);
  root = nullptr;
  stage().setStageSize(320, 568);
  EXPECT_EQ(screen()->getPixel32(110, 70), 0xFFFF0000);
}

TEST(ImageUtilOutline, PutsTheInnerHaloInsideTheOuterOne) {
  Bitmap source(60, 60);
  source.fillRect({20, 20, 20, 20}, 0xFF00FF00);
  const auto outlined = ImageUtil::makeOutlineFilterBitmapData(source, 0xFF0000, 1, 8, 255);
  EXPECT_EQ(outlined->getPixel32(30, 30), 0xFF00FF00);
  // Measured from the square's left edge at 20, 2 pixels out is white, 6 out is the given red and
  // 18 out is clear.
  EXPECT_EQ(outlined->getPixel32(18, 30), 0xFFFFFFFF);
  EXPECT_EQ(outlined->getPixel32(14, 30), 0xFFFF0000);
  EXPECT_EQ(outlined->getPixel32(2, 30), 0);
}

}  // namespace
}  // namespace vyx
