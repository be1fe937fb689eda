/*
 * Tiles the side pattern over whatever the window shows outside the stage. `start` keeps the
 * anchor of the far sides and hooks `layOut` in before each draw; `layOut` then rebuilds up to
 * four strips through `band` when the shown area has changed.
 */
#include "engine/ScreenSurround.h"

#include <cmath>

#include "engine/EmbeddedAssets.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace vyx {
namespace {

struct State {
  Ref<Sprite> surround = make<Sprite>();
  Point farAnchor;
  Rect shown;
  bool started = false;
};

/// The last place at or before `place` where a tile laid from `anchor` begins.
double tileStart(double place, double anchor, double tile) {
  // Works on both sides of the anchor. With a tile of 128, place -200 and anchor 0 give -256, and
  // place 1138 with anchor 1109 gives 1109.
  return anchor - std::ceil((anchor - place) / tile) * tile;
}

}  // namespace

Ref<Image> ScreenSurround::band(const Rect& area, Point anchor) {
  const Point start(tileStart(area.x, anchor.x, TILE.width), tileStart(area.y, anchor.y, TILE.height));
  const auto band = make<Image>(EmbeddedAssets::sidePattern());
  band->setTileGrid(TILE);
  band->setPosition(start.x, start.y);
  // The image may begin before the area, at a whole tile, so its size is measured from that start
  // to the area's far edge.
  band->setWidth(area.right() - start.x);
  band->setHeight(area.bottom() - start.y);
  return band;
}

void ScreenSurround::start(Point farAnchor) {
  auto& state = runLong<State>();
  state.farAnchor = farAnchor;
  // The listener and the surround are attached on the first call only.
  if (!std::exchange(state.started, true)) {
    Display::onBeforeDraw().add(bindStatic(&ScreenSurround::layOut));
    Display::stage().setSurround(state.surround);
  }
  // Forgets the last area, so that a new anchor is laid out even if the window has not changed.
  state.shown = Rect();
  layOut();
}

void ScreenSurround::layOut() {
  auto& state = runLong<State>();
  const Rect shown = Display::shownArea();
  if (std::exchange(state.shown, shown) == shown) return;
  Sprite& surround = *state.surround;
  surround.removeChildren(0, -1, true);
  const Point stage(Display::stage().stageWidth(), Display::stage().stageHeight());
  // The near sides continue the bands that begin at the stage's corner, the far sides those that begin at the anchor.
  if (shown.x < 0) surround.addChild(band(Rect(shown.x, shown.y, -shown.x, shown.height), {0, 0}));
  if (shown.right() > stage.x) {
    surround.addChild(band(Rect(stage.x, shown.y, shown.right() - stage.x, shown.height), {state.farAnchor.x, 0}));
  }
  if (shown.y < 0) surround.addChild(band(Rect(shown.x, shown.y, shown.width, -shown.y), {0, 0}));
  if (shown.bottom() > stage.y) {
    surround.addChild(band(Rect(shown.x, stage.y, shown.width, shown.bottom() - stage.y), {0, state.farAnchor.y}));
  }
}

}  // namespace vyx
