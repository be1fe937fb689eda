/*
 * Requests textures, particle settings and whole layouts in overlapping ways and checks who gets
 * called back, with which texture and after how many loads. Callbacks append to one shared list in
 * the order they arrive, so the tests tell requests apart by index. A finished texture is handed
 * out before the request returns, while a fresh load needs steps. The cases also clear, drop or
 * abandon loads halfway, after which later requests must still succeed.
 */
#include "layout/TextureCollector.h"

#include "layout/CacheObject.h"
#include "layout/SpriteExtractor.h"
#include "net/ApplicationSettings.h"
#include "platform/display/texture/Texture.h"
#include "platform/display/texture/TextureFill.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/Png.h"
#include "resources/RsrcManager.h"
#include "support/layout/LayoutFixture.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

struct TextureCollectorTest : LayoutFixture {
  TextureCallback keep() {
    return bind([this](const Ref<Texture>& texture) { got.push_back(texture); });
  }
  // Steps until enough answers are in, then insists on the exact number, so a request that answers
  // twice fails as well.
  void waitFor(std::size_t count) {
    stepUntil([&] { return got.size() >= count; });
    ASSERT_EQ(got.size(), count);
  }

  // Holds empty references too, since a name that cannot be found is answered with one.
  std::vector<Ref<Texture>> got;
};

TEST_F(TextureCollectorTest, ALayoutLoadsAllThatItNamesAndTheSecondTimeCallsBackAtOnce) {
  TestServer server;
  // Set before the first load, because _Remote is found only on the test server while _Local lies
  // in the package. The layout reaches its pictures through both.
  ApplicationSettings::setHostPattern(server->url());
  server.staticDir.write("rsrc/json/_Remote.json",
                         R"({"layout": {"cls": "Sprite", "customParams": {"source": "_Local"}}})");
  writeAtlas("ui", {"a", "b"});
  writePicture("bg-sky");
  writeLayout("_Local", R"({"cls": "Sprite", "children": [
    {"cls": "Image", "constructorParams": [{"cls": "Texture", "textureName": "ui@a"}], "params": {"name": "a"}},
    {"cls": "Image", "params": {"texture": {"cls": "Texture", "textureName": "bg-sky"}}}]})");
  const auto layout = load(R"({"layout": {"cls": "Sprite", "customParams": {"source": "_Remote"}}})");
  EXPECT_EQ(layout->get("a")->width(), 8);
  EXPECT_EQ(SpriteExtractor::forGross(layout->object, layout)->duplicateAll<Sprite>()->numChildren(), 2);

  load("_Local");
  bool built = false;
  // No step follows, so the callback must have run inside the call.
  LayoutLoader::setupLayout("_Local", bind([&] { built = true; }));
  EXPECT_TRUE(built);
}

TEST_F(TextureCollectorTest, CollectsAnEmittersSettingsAndAClipsFrames) {
  writeAtlas("fx", {"dot", "run1"});
  packageDir.write("rsrc/particle/spark.pex", "<emitter/>");
  Ref<TextureTable> table;
  TextureCollector::preloadTextures(R"({"layout": {"cls": "Sprite", "children": [
    {"cls": "sorv.display.Particle", "params": {"particleName": "spark", "textureName": "fx@dot"}},
    {"cls": "MovieClip", "params": {"textureNames": ["fx@run1"]}}]}})",
                                    bind([&](const Ref<TextureTable>& result) { table = result; }));
  stepUntil([&] { return static_cast<bool>(table); });
  // Particle settings are kept under their file name with its extension, textures under the plain
  // name from the layout.
  EXPECT_EQ(table->particles.at("spark.pex")->name, "emitter");
  EXPECT_TRUE(table->textures.at("fx@dot") && table->textures.at("fx@run1"));
}

TEST_F(TextureCollectorTest, OverlappingRequestsOfEveryKindEndWithOnePicture) {
  writePicture("bg-sky");
  // This waiter throws when it is called. The others must be served all the same, and its
  // exception must show up as the single error counted below.
  TextureCollector::loadTextureRsrc("bg-sky", bind([] { throw Error("a careless waiter"); }));
  TextureCollector::loadTextureRsrc("bg-sky", keep());
  // Clearing a name while it loads must not lose the callbacks that wait for it.
  TextureCollector::clearAtName("bg-sky");
  TextureCollector::getTextures({"bg-sky", "bg-sky"}, bind([this](const Ref<TextureTable>& table) {
                                  got.push_back(table->textures.at("bg-sky"));
                                }));
  TextureCollector::loadTexture("bg-sky", keep(), TextureCollector::CACHEMODE_GLOBAL);
  // Three answers: one from keep, one from the table, where the doubled name is a single entry,
  // and one from the global space. All must be the same texture.
  waitFor(3);
  EXPECT_THAT(got, testing::Each(testing::AllOf(testing::IsTrue(), got[0])));
  EXPECT_EQ(takeErrors().size(), 1);

  TextureCollector::clearAtName("bg-sky");
  TextureCollector::loadTexture("bg-sky", keep());
  waitFor(4);
  EXPECT_NE(got[3], got[0]);

  // The cache still knows this texture, but a disposed one must not be handed out again.
  got[3]->dispose();
  TextureCollector::loadTexture("bg-sky", keep());
  waitFor(5);
  EXPECT_FALSE(got[4]->isDisposed());
}

TEST_F(TextureCollectorTest, SpacesShareOneAtlasAndAClearedLoadStillAnswers) {
  writeAtlas("ui", {"a"});
  TextureCollector::loadTexture("ui@a", keep());
  TextureCollector::loadTexture("ui@missing", keep());
  TextureCollector::clearAll();
  waitFor(2);
  EXPECT_TRUE(got[0]);
  // The atlas loads but has no such region, so the answer is an empty reference instead of
  // silence.
  EXPECT_FALSE(got[1]);

  const auto queue = make<TaskQueue>();
  TextureCollector::loadTextureForTask(queue, "ui@a", keep());
  queue->startTask();
  waitFor(3);
  EXPECT_TRUE(queue->isFinished());
  EXPECT_NE(got[2], got[0]);
  TextureCollector::loadTexture("ui@a", keep());
  // There is no wait before this line, so at() also checks that the answer came during the call.
  // The same holds for indexes 4, 5 and 8.
  EXPECT_EQ(got.at(3), got[2]);
  // Another space takes the finished sheet in at once, and keeps it when the first space is cleared.
  TextureCollector::loadTexture("ui@a", keep(), TextureCollector::CACHEMODE_LAYOUT);
  EXPECT_EQ(got.at(4), got[2]);
  TextureCollector::clearAll();
  TextureCollector::getTextures(
      {"ui@a"}, bind([this](const Ref<TextureTable>& table) { got.push_back(table->textures.at("ui@a")); }));
  EXPECT_EQ(got.at(5), got[2]);

  // Two spaces that load one sheet at once end with one texture.
  writeAtlas("fx", {"dot"});
  TextureCollector::loadTexture("fx@dot", keep(), TextureCollector::CACHEMODE_GLOBAL);
  TextureCollector::loadTexture("fx@dot", keep());
  waitFor(8);
  EXPECT_EQ(got[7], got[6]);
  // Taken after both spaces are served, so any further load for the third space would raise the
  // count.
  const std::uint64_t loads = CacheObject::loadCount();
  TextureCollector::loadTexture("fx@dot", keep(), TextureCollector::CACHEMODE_LAYOUT);
  EXPECT_EQ(got.at(8), got[6]);
  EXPECT_EQ(CacheObject::loadCount(), loads);
}

TEST_F(TextureCollectorTest, ALoadThatWasDroppedDoesNotBlockLaterRequests) {
  writeAtlas("ui", {"a"});
  // A request without a callback is then dropped by the manager. If the collector kept it as
  // pending, the next request would wait for it forever.
  TextureCollector::loadTexture("ui@a", nullptr);
  RsrcManager::getInstance().finishLoading();
  RsrcManager::getInstance().cleanup();
  step(2);
  TextureCollector::loadTexture("ui@a", keep());
  waitFor(1);
}

TEST_F(TextureCollectorTest, AScreenGoneWhileItsSheetFillsLetsGoOfItAndALaterRequestLoadsItAnew) {
  // Three bands of rows.
  packageDir.write("rsrc/atlas/map.xml",
                   R"(<atlas><region name="map@all" x="0" y="0" width="1024" height="2100"/></atlas>)");
  packageDir.write("rsrc/atlas/map.png", encodePng(Bitmap(1024, 2100, 0xFF204060)));
  const std::size_t textures = TextureRegistry::count();
  // True while at least one sheet is still being filled.
  const auto sheetFills = [] { return TextureFill::count() > 0; };

  // A layout's screen, and a task of a queue that stays: each is gone after the first band.
  auto screen = make<Object>();
  bool built = false;
  LayoutLoader::setupLayout(
      R"({"layout": {"cls": "Image", "constructorParams": [{"cls": "Texture", "textureName": "map@all"}]}})",
      screen->bind([&built] { built = true; }));
  const auto queue = make<TaskQueue>();
  auto widget = make<Object>();
  TextureCollector::loadTextureForTask(queue, "map@all",
                                       widget->bind([this](const Ref<Texture>& texture) { got.push_back(texture); }),
                                       TextureCollector::CACHEMODE_GLOBAL);
  queue->startTask();
  stepUntil(sheetFills);
  step();
  EXPECT_EQ(TextureRegistry::count(), textures + 2);
  screen->dispose();
  widget->dispose();
  // With both owners gone, one step must end the filling and bring the number of textures back to
  // where it began.
  step();
  EXPECT_FALSE(sheetFills());
  EXPECT_EQ(TextureRegistry::count(), textures);
  EXPECT_FALSE(built);
  // The task counts as done although its callback is gone, otherwise one closed widget would hold
  // up the whole queue.
  EXPECT_TRUE(queue->isFinished());

  TextureCollector::loadTexture("map@all", keep());
  waitFor(1);
  ASSERT_TRUE(got[0]);
  // Row 2090 of 2100 lies near the bottom, so the right colour there shows that the new load was
  // filled to its end.
  EXPECT_EQ(got[0]->readBitmap()->getPixel32(1000, 2090), 0xFF204060);
}

}  // namespace
}  // namespace vyx
