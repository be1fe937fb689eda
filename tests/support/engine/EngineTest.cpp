/*
 * Starts the engine with plain scenes in place of the game's screens, and steps until the master
 * data has been loaded.
 */
#include "support/engine/EngineTest.h"

#include "data/master/GameSetting.h"
#include "platform/display/Quad.h"

namespace vyx {

PlainScene::PlainScene(std::string name, Type type, std::uint32_t color, Rect area) : BaseScene(type) {
  setName(std::move(name));
  const auto quad = make<Quad>(area.width, area.height, color);
  quad->setPosition(area.x, area.y);
  addChild(quad);
}

EngineTest::EngineTest(const Device& device) : TestPlayer(device) {
  Engine::init(bindStatic([] { return make<PlainScene>("boot"); }),
               bindStatic([] { return make<PlainScene>("recovery"); }), 640, 1136, 30);
  bool loaded = false;
  GameSetting::setup(bind([&loaded] { loaded = true; }));
  // The callback refers to a local variable, so the constructor must not go on before it has run.
  stepUntil([&loaded] { return loaded; });
}

}  // namespace vyx
