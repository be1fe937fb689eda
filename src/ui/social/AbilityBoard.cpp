#include "ui/social/AbilityBoard.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/texture/RenderTexture.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/TileSheet.h"

namespace vyx {
namespace {

constexpr int CENTRE = AbilityBoard::GRID_SIDE / 2;
constexpr double TURN = std::numbers::pi / 4;
/// The layers stand a little lower than the window's middle.
constexpr double LAYER_DROP = 4;
constexpr double CENTRING_SECONDS = 0.4;
/// The tapped slot comes to rest this much higher, and as much again at scale 1.
constexpr double CENTRING_LIFT = 50;
constexpr std::uint32_t GRID_TINT = 0x7FFFD4;
/// Each line is drawn three times, a point apart, so that it stays whole when scaled.
constexpr double LINE_SPREAD = 1;
constexpr double GRID_MARGIN = 2;
constexpr const char* LINE_TEXTURE = "friend0@line";

std::array<AbilityBoard::Cell, AbilityBoard::MAX_SLOTS> makeSpiral() {
  std::array<AbilityBoard::Cell, AbilityBoard::MAX_SLOTS> cells{};
  int index = 0;
  cells[index++] = {CENTRE, CENTRE};
  for (int k = 1; k <= CENTRE; ++k) {
    const int low = CENTRE - k, high = CENTRE + k;
    for (int row = low; row <= high; ++row) cells[index++] = {low, row};
    for (int column = low + 1; column <= high; ++column) cells[index++] = {column, high};
    for (int row = high - 1; row >= low; --row) cells[index++] = {high, row};
    for (int column = high - 1; column > low; --column) cells[index++] = {column, low};
  }
  return cells;
}

Point turned(Point p, double angle) {
  return {p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle)};
}

Ref<Image> lineAt(const Ref<Texture>& line, Point at, bool vertical) {
  auto image = make<Image>(line);
  if (vertical) image->setRotation(std::numbers::pi / 2);
  image->setPosition(at);
  return image;
}

}  // namespace

const std::array<AbilityBoard::Cell, AbilityBoard::MAX_SLOTS>& AbilityBoard::elementMap() {
  static const auto cells = makeSpiral();
  return cells;
}

Point AbilityBoard::slotPosition(int slot) {
  const Cell& cell = elementMap().at(static_cast<std::size_t>(slot));
  return {SPACE_WIDTH * cell.column, SPACE_HEIGHT * cell.row};
}

int AbilityBoard::sideOf(const ByteList& sides, std::int32_t level) {
  if (sides.size() == 0) return 1;
  const int side = sides[std::clamp(level, 0, sides.size() - 1)];
  return std::clamp(side, 1, GRID_SIDE);
}

void AbilityBoard::findLayers(const DisplayObject& screen) {
  if (scroll_) return;
  scroll_ = DisplayTreeUtil::get<ScalableScrollContainer>(screen, "scalableScrollContainer");
  base_ = DisplayTreeUtil::get<Sprite>(*scroll_, "base_container");
  icons_ = DisplayTreeUtil::get<Sprite>(*base_, "icon_container");
  grid_ = DisplayTreeUtil::get<Sprite>(*base_, "grid_container");
}

void AbilityBoard::resetLayers(int side) {
  side_ = side;
  boardSize_ = side * side;
  viewScale_ = SCALE_NEAR;
  for (const Ref<Sprite>& layer : {icons_, grid_}) {
    layer->removeChildren(0, -1, true);
    layer->setVisible(false);
    layer->setRotation(TURN);
    layer->setY(LAYER_DROP);
  }
  releaseGrid();
  asked_.clear();
}

void AbilityBoard::askPicture(ContainerButton& button, int slot) {
  const Point size(button.width(), button.height());
  // A board built again at its size or a smaller one keeps its sheet.
  if (sheet_ && (size != sheetTile_ || sheet_->size() < boardSize_)) std::exchange(sheet_, nullptr)->dispose();
  if (!sheet_) {
    sheetTile_ = size;
    sheet_ = make<TileSheet>(size, boardSize_, TileSheet::Look::Still);
  }
  // Pictured live: a cache of its own would stand in its place.
  button.enableDrawCache(false);
  sheet_->ask(slot, Ref<DisplayObject>(&button));
  asked_.emplace_back(slot, Ref(&button));
}

/// All asked slots in one pass: a board of many slots is pictured at the cost of one.
void AbilityBoard::drawPictures() {
  if (!sheet_ || asked_.empty()) return;
  sheet_->drawAsked();
  for (const auto& [slot, button] : std::exchange(asked_, {})) {
    if (!button->isDisposed()) button->useDrawCache(sheet_->picture(slot));
  }
}

void AbilityBoard::buildGrid(Action onGrid) {
  TextureCollector::loadTexture(LINE_TEXTURE, bind([this, onGrid](const Ref<Texture>& line) {
                                  if (line) drawGrid(line);
                                  onGrid();
                                }));
}

void AbilityBoard::drawGrid(const Ref<Texture>& line) {
  if (side_ < 2) return;
  auto lines = make<Sprite>();
  const int last = side_ - 1;
  for (int c = 0; c < side_; ++c) {
    for (int r = 0; r < side_; ++r) {
      const Point point{GRID_MARGIN + GRID_WIDTH * c, GRID_MARGIN + GRID_WIDTH * r};
      for (const double spread : {0.0, LINE_SPREAD, -LINE_SPREAD}) {
        const Point at = point + Point(spread, spread);
        if (c != last) lines->addChild(lineAt(line, at, false));
        if (r != last) lines->addChild(lineAt(line, at, true));
      }
    }
  }
  const double size = GRID_WIDTH * last + 2 * GRID_MARGIN;
  gridTexture_ = make<RenderTexture>(size, size);
  gridTexture_->draw(*lines);
  lines->dispose();

  auto image = make<Image>(gridTexture_);
  image->setColor(GRID_TINT);
  const double scale = SPACE_WIDTH / GRID_WIDTH;
  image->setScale(scale);
  // The lines run through the middles of the shown slots.
  const Point corner = slotPosition(static_cast<int>(boardSize_) - 1);
  const double first = std::min(corner.x, corner.y);
  image->setPosition(first - GRID_MARGIN * scale, first - GRID_MARGIN * scale);
  image->setTouchable(false);
  grid_->addChild(image);
}

void AbilityBoard::setupScroll() {
  // Hidden layers would leave the board's bounds out of the set-up.
  icons_->setVisible(true);
  grid_->setVisible(true);
  scroll_->setUseSwipe(false);
  base_->setScale(1);
  scroll_->setup(base_);
  // The margins are half of a 640 x 940 window: no edge of the board comes in past its middle. In a smaller window
  // they would let the edge pass the middle, and a drag left only the empty corner of the turned board in sight, so
  // there they stop at the window's own middle.
  const double across = std::min(PADDING_W, scroll_->actualWidth() / 2);
  const double down = scroll_->actualHeight() / 2;
  scroll_->setTargetPadding(across, across, std::min(PADDING_TOP, down), std::min(PADDING_BOTTOM, down));
  // The margins hold the board's upright outline, whose corners the turned square of slots leaves empty: at the first
  // scale a drag could stop with only such a corner in the window.
  scroll_->setInnerLimit(bind([this] { keepMiddleOnSlots(); }));
  scroll_->reviseInTarget();
  defaultView_ = scroll_->viewPort().position();
  applyScale(viewScale_);
}

void AbilityBoard::keepMiddleOnSlots() {
  Point low = slotPosition(0), high = low;
  for (int slot = 1; slot < boardSize_; ++slot) {
    const Point at = slotPosition(slot);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  // The square reaches to the outer edges of its outer slots.
  const Point half(SPACE_WIDTH / 2, SPACE_HEIGHT / 2);
  low = low - half;
  high = high + half;
  const Point middle = scroll_->actualSize() * 0.5;
  const Point at = icons_->globalToLocal(scroll_->localToGlobal(middle));
  const Point held{std::clamp(at.x, low.x, high.x), std::clamp(at.y, low.y, high.y)};
  if (held == at) return;
  LayoutGroup& port = scroll_->viewPort();
  port.setPosition(port.position() + middle - scroll_->globalToLocal(icons_->localToGlobal(held)));
}

void AbilityBoard::applyScale(double scale) {
  viewScale_ = scale;
  scroll_->manualScalable(scale);
}

void AbilityBoard::moveToSlot(int slot, Action onEnd) {
  scroll_->finishTouch();
  const double s = viewScale_;
  const Point d = turned(slotPosition(slot) - slotPosition(0), TURN);
  const Ref<DisplayObject> port(&scroll_->viewPort());
  const Point e = defaultView_ - port->position();
  TweenAnimator::stopTween(port);
  TweenAnimator::startTween(port, "MOVE_POS_LINEAR",
                            {{"deltaX", e.x - s * d.x},
                             {"deltaY", e.y - s * d.y - CENTRING_LIFT * s - CENTRING_LIFT},
                             {"time", CENTRING_SECONDS}},
                            bind([onEnd] {
                              if (onEnd) onEnd();
                            }));
}

void AbilityBoard::standAt(DisplayObject& item, int slot) {
  item.setPosition(slotPosition(slot));
  item.setRotation(-TURN);
}

void AbilityBoard::onDispose() {
  releaseGrid();
  if (sheet_) std::exchange(sheet_, nullptr)->dispose();
  asked_.clear();
  Object::onDispose();
}

void AbilityBoard::releaseGrid() {
  if (gridTexture_) std::exchange(gridTexture_, nullptr)->dispose();
}

}  // namespace vyx
