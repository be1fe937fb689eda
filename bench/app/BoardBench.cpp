#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "scene/friend/FriendScene.h"
#include "support/app/Game.h"
#include "support/app/PaintedFrame.h"
#include "support/base/ThreadClock.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// One game for the process, on the friends page of a player without friends, so that no marker moves.
Game& game() {
  static Game* const shared = [] {
    auto* made = new Game{savedAt(NoticeFlagData::PROGRESS_MAX)};
    made->logIn();
    const std::int32_t uid = made->account()->uid;
    for (const std::int32_t other : (*made->server).follows.friends(uid)) (*made->server).follows.cut(uid, other);
    Navigator::get().toFriend();
    made->waitFor("FriendScene/btn_friendsearch");
    return made;
  }();
  return *shared;
}

/// Main-thread CPU of a frame that the painter draws whole, or of one that it may keep, on average.
double frameMillis(bool whole) {
  constexpr int FRAMES = 30;
  double spent = 0;
  for (int frame = 0; frame < FRAMES; ++frame) {
    if (whole) Display::painter().redrawWhole();
    Display::setRequiresRedraw();
    const double start = threadCpuMillis();
    game().step();
    glFinish();
    spent += threadCpuMillis() - start;
  }
  return spent / FRAMES;
}

/// Builds the friend board with that many slots, its grid and slots into their shared textures, and then draws it
/// standing still.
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
  const int boardDraws = paintedFrame(game());
  const int steadyDraws = paintedFrame(game());
  Display::setPaintsFrames(false);
  state.counters["drawCalls"] = boardDraws;
  state.counters["steadyDraws"] = steadyDraws;

  // The board standing still, drawn whole and kept, against one image of its size on an otherwise empty stage.
  Display::setPaintsFrames(true);
  state.counters["boardFrameMs"] = frameMillis(true);
  state.counters["steadyFrameMs"] = frameMillis(false);
  const Rect area = player.find("FriendScene/scalableScrollContainer")->getBounds(nullptr);
  Stage& stage = Display::stage();
  std::vector<Ref<DisplayObject>> shown;
  for (int child = 0; child < stage.numChildren(); ++child) {
    if (stage.getChildAt(child)->visible()) shown.push_back(stage.getChildAt(child));
  }
  for (const auto& child : shown) child->setVisible(false);
  const auto image = make<Image>(Texture::fromColor(area.width, area.height, 0x3D3486));
  image->setPosition(area.x, area.y);
  stage.addChild(image);
  state.counters["imageFrameMs"] = frameMillis(true);
  image->removeFromParent(true);
  for (const auto& child : shown) child->setVisible(true);
  Display::setPaintsFrames(false);
}
BENCHMARK(BoardBuild)->Arg(169)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
