/*
 * Fits the design canvas whole onto the stage, centres it, and fills what lies beyond the canvas
 * and its margins with patterned bands. `fitScreen` comes first, since the getters and
 * `restoreFitMask` only hand on the offsets, bounds and mask that it works out. Scenes and popups
 * hang under one root, which carries the mask; the bands are children of the stage itself, so that
 * mask does not cut them.
 */
#include "engine/ScreenFit.h"

#include <algorithm>

#include "engine/ScreenSurround.h"
#include "platform/controls/popup/Callout.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace vyx {
namespace {

constexpr int HOVER_MARGIN_FINGER = 26;
constexpr int HOVER_MARGIN_MOUSE = 4;

struct State {
  State() {
    root->addChild(scenes);
    // Added second, so that popups are drawn over the scenes.
    root->addChild(popups);
  }

  Ref<Sprite> root = make<Sprite>();
  Ref<Sprite> scenes = make<Sprite>();
  Ref<Sprite> popups = make<Sprite>();
  // Stays null where the stage shows no more than the canvas and its margins.
  Ref<Quad> mask;
  Rect bounds;
};

/// A strip of the stage beyond the canvas, tiled with the pattern, so that it reads as the library's wall.
void addBand(const Rect& area) {
  Display::stage().addChild(ScreenSurround::band(area, {area.x, area.y}));
}

}  // namespace

void ScreenFit::fitScreen(int width, int height, int margin) {
  EngineCore::designWidth = width;
  EngineCore::designHeight = height;
  EngineCore::designWidthMargin = margin;
  sceneWidthAndMargin = width + 2 * margin;

  const Point screen(Window::stageWidth(), Window::stageHeight());
  // The larger ratio wins, so the stage is at least as large as the canvas both ways. A canvas of
  // 960 by 640 on a screen of 1920 by 1080 gives 0.5 and 0.593, hence a stage of 1138 by 640 and a
  // `sceneX` of 89.
  const double scale = std::max(width / screen.x, height / screen.y);
  const Point stage(std::round(screen.x * scale), std::round(screen.y * scale));
  Display::stage().setStageSize(stage.x, stage.y);
  sceneX = static_cast<int>(stage.x - width) / 2;
  sceneY = static_cast<int>(stage.y - height) / 2;

  auto& state = runLong<State>();
  Display::stage().addChild(state.root);
  state.scenes->setPosition(sceneX, sceneY);
  state.bounds = Rect(sceneX, sceneY, width + 2 * std::min(sceneX, margin), height + 2 * std::min(sceneY, margin));

  if (sceneX > margin || sceneY > sceneHeightMargin) {
    const Rect visible = getVisibleArea();
    state.mask = make<Quad>(visible.width, visible.height);
    state.mask->setPosition(visible.x, visible.y);
    restoreFitMask();
  }
  if (const int band = sceneX - margin; band > 0) {
    addBand(Rect(0, 0, band, stage.y));
    // Halving for `sceneX` drops an odd point, which the extra one here covers. With a margin of
    // 60, a stage 1137 wide has a `sceneX` of 88 and a band of 28; the right band begins at 1108
    // and needs 29.
    addBand(Rect(band + sceneWidthAndMargin, 0, band + 1, stage.y));
    // Keeps callouts off the side bands; the padding above and below stays as it was.
    Insets padding = Callout::stagePadding();
    padding.left = padding.right = band;
    Callout::setStagePadding(padding);
  }
  // A taller screen shows the canvas between a band above and one below, rather than between black.
  if (const int band = sceneY - sceneHeightMargin; band > 0) {
    addBand(Rect(0, 0, stage.x, band));
    addBand(Rect(0, band + height + 2 * sceneHeightMargin, stage.x, stage.y - band - height - 2 * sceneHeightMargin));
  }
  // Where the window is given other proportions later, the pattern goes on beyond the stage from where the bands are.
  const int rightBand = sceneX - margin;
  const int lowerBand = sceneY - sceneHeightMargin;
  ScreenSurround::start(Point(rightBand > 0 ? rightBand + sceneWidthAndMargin : stage.x,
                              lowerBand > 0 ? lowerBand + height + 2 * sceneHeightMargin : stage.y));
}

const Rect& ScreenFit::getSceneBounds() {
  return runLong<State>().bounds;
}

Rect ScreenFit::getVisibleArea() {
  return Rect(sceneX, sceneY, sceneWidth, sceneHeight).inflated(std::min(sceneX, sceneWidthMargin), 0);
}

// With `sceneX` at 89, a stage x of 100 becomes 11 on the canvas.
Point ScreenFit::getCoordGlobal(const DisplayObject& object, double x, double y) {
  return object.localToGlobal({x, y}) - Point(sceneX, sceneY);
}

int ScreenFit::getHoverMargin() {
  return EngineCore::isMobilePlatform() ? HOVER_MARGIN_FINGER : HOVER_MARGIN_MOUSE;
}

Sprite& ScreenFit::getRoot() {
  return *runLong<State>().root;
}

Sprite& ScreenFit::getSceneContainer() {
  return *runLong<State>().scenes;
}

Sprite& ScreenFit::getPopupContainer() {
  return *runLong<State>().popups;
}

bool ScreenFit::containsSceneContainer(const DisplayObject& object) {
  return object.isWithin(&getSceneContainer());
}

void ScreenFit::restoreFitMask() {
  getRoot().setMask(runLong<State>().mask);
}

}  // namespace vyx
