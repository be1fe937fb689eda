#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "platform/host/Files.h"
#include "platform/host/Png.h"
#include "protocol/ValueJson.h"
#include "resources/ResourcePath.h"
#include "resources/ResourceStore.h"
#include "scene/comic/ComicScene.h"
#include "support/engine/EngineTest.h"
#include "support/platform/skeleton/Skeletons.h"

namespace vyx {
namespace {

constexpr Point ON_THE_PAGE(320, 500);

/// One page whose steps 1 and 3 have their animations, the first short and the third long; there is no "absent".
constexpr std::string_view PAGE = R"({
  "bones": [{"name": "root"}, {"name": "panel"}],
  "animations": {
    "1": {"bones": {"panel": {"translate": [[0, 0, 0], [0.5, 10, 0]]}}},
    "3": {"bones": {"panel": {"translate": [[0, 0, 0], [3, 10, 0]]}}}}})";

/// A comic of one page, whose skeleton lies in the resource cache as if it had been downloaded.
class ComicPlayer : public EngineTest {
protected:
  ComicPlayer() {
    const std::string name = "comic-test001";
    const auto cached = [&name](std::string_view ext, ByteView content) {
      Files::write(ResourceStore::cacheFile(makePathFromName(name, ext)), content);
    };
    cached(".atlas", asBytes(name + ".png\nsize 8 8\nregion white x=0 y=0 width=8 height=8"));
    cached(".png", encodePng(Bitmap(8, 8, 0xFFFFFFFF)));
    cached(".skel", content::writeSkeleton(Json::parse(PAGE)));
  }

  void open(const std::string& sentences) {
    const std::string comic = R"({"name": "test", "paragraph": [{"sentences": )" + sentences + "}]}";
    ComicScene::show(recordFromJson<ComicDef>(Json::parse(comic)), bind([this](ComicScene& scene) {
                       ++ends;
                       Engine::popScene(&scene);
                     }));
  }

  std::string playing() const {
    const auto model = find("pageGroup/SkeletonSkitModel").as<SkeletonModel>();
    return model ? model->state() : "";
  }

  /// Both land in one frame, as a quick double tap does when a frame runs long.
  void tapTwiceInOneFrame(Point position) {
    const Point native = Display::toNative({position.x, position.y, 0, 0}).center();
    for (int i = 0; i < 2; ++i) {
      Input::sendPointer({PointerInput::BEGAN, native, 0});
      Input::sendPointer({PointerInput::ENDED, native, 0});
    }
    step();
  }

  int ends = 0;
};

TEST_F(ComicPlayer, AStepWithoutItsAnimationCompletesOnceAndLeavesTheNextOneItsOwn) {
  expectWarning("absent");
  open(R"([{"voiceId": -1, "event": -1},
           {"voiceId": -1, "event": 0, "paramStr": "absent", "forceTime": 0.5},
           {"voiceId": -1, "event": -1}])");
  waitUntil("the first step", [this] { return playing() == "1"; });
  wait(1);

  // The first tap moves on to the step that lacks its animation, which is done at once; the second to the third.
  tapTwiceInOneFrame(ON_THE_PAGE);
  ASSERT_EQ(playing(), "3");
  // The third step still plays: neither the time of the step before nor a tap moves it on.
  wait(1);
  EXPECT_EQ(playing(), "3");
  EXPECT_EQ(ends, 0);
  tap(ON_THE_PAGE);
  EXPECT_EQ(ends, 0) << "a tap hurries a step that plays";

  wait(0.5);
  tap(ON_THE_PAGE);
  waitUntil("the end", [this] { return ends > 0; });
  wait(1);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace vyx
