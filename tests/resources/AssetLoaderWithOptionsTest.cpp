/*
 * Pictures queued from a folder must become textures scaled as the options file says for their
 * path.
 */
#include "resources/AssetLoaderWithOptions.h"

#include "platform/display/texture/Texture.h"
#include "platform/host/Png.h"
#include "support/platform/display/DisplayTest.h"
#include "support/resources/EngineFrames.h"

namespace vyx {
namespace {

using AssetLoaderWithOptionsTest = DisplayTest;

TEST_F(AssetLoaderWithOptionsTest, GivesEachFileOfAFolderItsScale) {
  const EngineFrames engine;
  // The pattern matches only the picture in the fine folder, so sharp.png takes scale 4 and
  // plain.png falls back to the default 2. A width of 8 then gives 8 / 4 = 2 and 8 / 2 = 4.
  packageDir.write("settings/texture_options.json",
                   R"({"default_option": {"scale": 2}, "/fine/.*png$": {"scale": 4}})");
  for (const char* name : {"art/plain.png", "art/fine/sharp.png"}) packageDir.write(name, encodePng(Bitmap(8, 8)));

  const auto assets = make<AssetManager>();
  AssetLoaderWithOptions(assets, packageDir.path()).enqueue(packageDir / "art");
  assets->loadQueue();
  stepUntil([&] { return assets->getTextureNames().size() == 2; });
  EXPECT_EQ(assets->getTexture("plain")->width(), 4);
  EXPECT_EQ(assets->getTexture("sharp")->width(), 2);
}

}  // namespace
}  // namespace vyx
