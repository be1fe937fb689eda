#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "platform/display/render/Painter.h"
#include "scene/friend/FriendScene.h"
#include "support/app/Game.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// One game for the process, on the friends page of a player without friends, so that no marker moves.
Game& game() {
  static Game* const shared = [] {
    auto* made = new Game{savedAt(NoticeFlagData::PROGRESS_MAX)};
    made->tap("quad");
    made->waitUntil("the login", [made] {
      return UserDataWrapper::isInitialized() && (made->find("MessageDialog") || !made->find("TitleScene"));
    });
    if (made->find("MessageDialog")) MessageDialog::hide();
    const std::int32_t uid = made->account()->uid;
    for (const std::int32_t other : (*made->server).follows.friends(uid)) (*made->server).follows.cut(uid, other);
    Navigator::get().toFriend();
    made->waitFor("FriendScene/btn_friendsearch");
    return made;
  }();
  return *shared;
}

int paintedFrame() {
  const std::int64_t before = Display::framesDrawn();
  game().step();
  glFinish();
  return Display::framesDrawn() == before ? 0 : Display::painter().drawCount();
}

/// Builds the friend board with that many slots, its grid into its one texture, and then draws it standing still.
void BoardBuild(benchmark::State& state) {
  Game& player = game();
  const auto side = static_cast<std::uint8_t>(std::lround(std::sqrt(static_cast<double>(state.range(0)))));
  GameSetting::rule()->friendsBoardElementNumMap = ByteList{side};
  const Ref<FriendBoardUI> board = Engine::getSceneFromStack<FriendScene>()->board();
  for ([[maybe_unused]] const auto& iteration : state) {
    bool built = false;
    board->rebuild(bindStatic([&built] { built = true; }));
    while (!built) player.step();
  }
  state.counters["slots"] = board->boardSize();

  // A frame of the board at rest, against a frame of one image of the window's size.
  player.wait(1);
  Display::setPaintsFrames(true);
  Display::painter().redrawWhole();
  const int boardDraws = paintedFrame();
  const int steadyDraws = paintedFrame();
  Display::setPaintsFrames(false);
  state.counters["drawCalls"] = boardDraws;
  state.counters["steadyDraws"] = steadyDraws;
}
BENCHMARK(BoardBuild)->Arg(169)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
