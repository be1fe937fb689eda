/*
 * Loads a folder and one picture from memory through a single queue, then looks each asset up by
 * its file name without the extension.
 */
#include "platform/display/assets/AssetManager.h"

#include "platform/display/texture/Texture.h"
#include "platform/host/Png.h"
#include "support/base/LogCapture.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using AssetManagerTest = HostTest;

TEST_F(AssetManagerTest, LoadsAFolderByFileNamesAndSurvivesADamagedFile) {
  openWindow();
  const LogCapture log;
  // With a scale of 2, regions count half their pixels: "run_1" is 4 pixels wide and so 2 as a
  // texture.
  packageDir.write("assets/a-sheet.png", encodePng(Bitmap(16, 8)));
  packageDir.write("assets/frames.xml", R"(<atlas imagePath="a-sheet.png" scale="2">
    <region name="run_2" x="8" y="0" width="8" height="8"/><region name="run_1" x="0" y="0" width="4" height="8"/></atlas>)");
  packageDir.write("assets/broken.png", "no picture");
  // Lies in a subfolder and starts with a byte order mark, which must be skipped before parsing.
  packageDir.write("assets/deep/top.json", "\xEF\xBB\xBF{\"a\": 1}");
  packageDir.write("assets/spark.pex", "<emitter/>");

  AssetManager assets;
  assets.enqueue(packageDir.path() + "/assets");
  assets.enqueue("tile.png", encodePng(Bitmap(3, 5)));
  double progress = 0;
  assets.loadQueue(bind([&](double ratio) { progress = ratio; }));

  EXPECT_EQ(progress, 1);
  // Sorted by name, although the atlas lists "run_2" first. The sheet itself is not among them.
  EXPECT_THAT(assets.getTextureNames(), testing::ElementsAre("run_1", "run_2", "tile"));
  ASSERT_EQ(assets.getTextures("run_").size(), 2);
  EXPECT_EQ(assets.getTextures("run_")[0]->width(), 2);
  EXPECT_EQ(assets.getObject("top")["a"].number(), 1);
  EXPECT_EQ(assets.getXml("spark")->name, "emitter");
  // The damaged picture costs one message; the progress still reaches 1 and the other files are
  // there.
  EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("broken.png")));
}

}  // namespace
}  // namespace vyx
