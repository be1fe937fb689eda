/*
 * Writes layouts, pictures and atlases into the test's package folder and turns layout JSON into
 * built objects. The constructor installs the services, loads the tween templates and hooks the
 * tween clock to the frame loop, so tweens move only as a test steps frames or calls
 * `advanceTweens`. A layout comes about in two ways: `load` steps frames until a callback hands it
 * over, while `build` returns it at once and adds it to the stage.
 */
#include "support/layout/LayoutFixture.h"

#include <fmt/core.h>

#include "layout/AssetMediator.h"
#include "layout/LayoutBuilder.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/assets/AssetManager.h"
#include "platform/host/Png.h"
#include "resources/ResourcePath.h"

namespace vyx {
namespace {

constexpr int REGION_SIDE = 8;

std::string fileOf(const std::string& rootElement) {
  return R"({"version": "2.0", "layout": )" + rootElement + "}";
}

Bytes whitePng(int width, int height) {
  return encodePng(Bitmap(width, height, 0xFFFFFFFF));
}

}  // namespace

LayoutFixture::LayoutFixture() {
  SorvServices::install(&services_);
  AssetMediator::setFile(packageDir / "rsrc/json/dummy.json");
  AssetManager::global().enqueue(VYX_TWEEN_TEMPLATES);
  AssetManager::global().loadQueue();
  FrameLoop::addFrameListener(bind([] { advanceTweens(1.0 / FrameLoop::FRAME_RATE); }));
}

LayoutFixture::~LayoutFixture() {
  // What leaves the stage calls back, and the test that it would call is already gone.
  TweenAnimator::cancel(&stage());
  // The installed pointer leads to a member that dies right after this body, so it is withdrawn
  // first.
  SorvServices::install(nullptr);
}

void LayoutFixture::writeLayout(const std::string& name, const std::string& rootElement) const {
  packageDir.write("rsrc/json/" + name + ".json", fileOf(rootElement));
}

void LayoutFixture::writePicture(const std::string& name, int width, int height) const {
  packageDir.write(makePathFromName(name, ".png"), whitePng(width, height));
}

// All regions share the same corner of one white picture: name "ui" with regions "a" and "b" gives
// "ui@a" and "ui@b", which look alike.
void LayoutFixture::writeAtlas(const std::string& name, const std::vector<std::string>& regions) const {
  std::string description = "<atlas>";
  for (const std::string& region : regions) {
    description +=
        fmt::format(R"(<region name="{0}@{1}" x="0" y="0" width="{2}" height="{2}"/>)", name, region, REGION_SIDE);
  }
  packageDir.write("rsrc/atlas/" + name + ".xml", description + "</atlas>");
  packageDir.write("rsrc/atlas/" + name + ".png", whitePng(REGION_SIDE, REGION_SIDE));
}

Ref<BuiltLayout> LayoutFixture::load(const Json& layout) {
  Object owner;
  Ref<BuiltLayout> built;
  LayoutLoader::setupLayout(layout, owner.bind([&](const Ref<BuiltLayout>& result) { built = result; }));
  // The outcome of the wait is not looked at, so the result is null if the callback has not come
  // by its end.
  stepUntil([&] { return static_cast<bool>(built); });
  return built;
}

Ref<BuiltLayout> LayoutFixture::build(const std::string& rootElement) {
  auto built = LayoutBuilder::build(fileOf(rootElement));
  Display::stage().addChild(built->object);
  return built;
}

Rect LayoutFixture::Services::getSceneBounds() const {
  return {0, 0, Display::stage().stageWidth(), Display::stage().stageHeight()};
}

bool LayoutFixture::Services::startItselfWithoutFinish(DisplayObject& object, std::string_view name) {
  return TweenAnimator::startItselfWithoutFinish(&object, name);
}

void LayoutFixture::Services::finishTween(DisplayObject& object) {
  TweenAnimator::finishTween(&object);
}

}  // namespace vyx
