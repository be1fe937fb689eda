#include "engine/Engine.h"
#include "scene/talk/TalkScene.h"
#include "server/features/Talks.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

/// Stands for a screen that waits for a talk's end and may be gone by then.
struct Waiter : Object {};

// Found by a storm: a room's talk that came on after the room had been left stayed at its end, over the title, with
// nobody to take it away.
TEST(TalkLeftBehind, LeavesByItselfWhenWhoeverWaitedForItsEndHasGone) {
  Game game;
  game.waitFor("TitleScene");
  const auto waiter = make<Waiter>();
  int ends = 0;
  TalkScene::show(server::storyTalk(*game.server, "story-chapter2"), waiter->bind([&ends](const Ref<BaseScene>& scene) {
    ++ends;
    Engine::popScene(scene);
  }));
  waiter->dispose();
  game.waitFor("TalkScene/btn_skip");
  game.tap("btn_skip");
  game.tapText("Confirm");
  game.waitUntil("the talk gone", [] { return !Engine::containsSceneStack<TalkScene>(); });
  game.waitFor("TitleScene/quad");
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(Engine::isLoadingShown());
}

}  // namespace
}  // namespace vyx
