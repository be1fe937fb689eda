/*
 * Covers an area with copies of one texture and moves them as a single batch, which jumps back by
 * one tile before a gap can show, so that the pattern seems endless. `layTiles` builds the batch
 * anew for another texture, size or color and puts it back in the middle. `play` has `drift` run
 * on every frame until `stop`. The tile size that `layTiles` works out serves both the limit on
 * speed and the wrapping.
 */
#include "sorv/display/MultidirectionalTileScroller.h"

#include <algorithm>

#include "base/Angles.h"
#include "platform/display/Quad.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/display/TextureMaskStyle.h"

namespace vyx {
namespace {

/// One on each side, for the way that the tiles travel before they wrap.
constexpr int SPARE_TILES = 2;

// Goes back by exactly one tile, which looks the same, and not to `rest`, which would make the
// pattern jump. With a rest of 100 and a tile of 40, 141 becomes 101 while 140 stays.
double wrapped(double position, double rest, double tile) {
  if (position < rest - tile) return position + tile;
  return position > rest + tile ? position - tile : position;
}

}  // namespace

const PropertyList& MultidirectionalTileScroller::classProperties() {
  using S = MultidirectionalTileScroller;
  static const PropertyList list(Sprite::classProperties(),
                                 {
                                     property<&S::speed, &S::setSpeed>("speed"),
                                     property<&S::angle, &S::setAngle>("angle"),
                                     property<&S::texture, &S::replaceTexture>("texture"),
                                     property<&S::textureScaleX, &S::setTextureScaleX>("textureScaleX"),
                                     property<&S::textureScaleY, &S::setTextureScaleY>("textureScaleY"),
                                     property<&S::textureWidth, &S::setTextureWidth>("textureWidth"),
                                     property<&S::textureHeight, &S::setTextureHeight>("textureHeight"),
                                     property<&S::color, &S::setColor>("color"),
                                     property<&S::maskTexture, &S::setMaskTexture>("maskTexture"),
                                 });
  return list;
}

MultidirectionalTileScroller::MultidirectionalTileScroller(const Ref<Texture>& texture) : texture_(texture) {
  DisplayObject::setTouchable(SorvGlobal::isBuilderMode());
  // Drawn at whole pixels: a slow drift then changes the picture once a pixel, and not a little every frame.
  tiles_->setPixelSnapping(true);
  setSize(texture->width(), texture->height());
}

void MultidirectionalTileScroller::play(double speed, double angle) {
  // NaN means that the present value stays.
  if (!std::isnan(speed)) setSpeed(speed);
  if (!std::isnan(angle)) setAngle(angle);
  addEventListener(Event::ENTER_FRAME, bind(&MultidirectionalTileScroller::drift));
}

void MultidirectionalTileScroller::stop() {
  removeEventListener(Event::ENTER_FRAME, bind(&MultidirectionalTileScroller::drift));
}

void MultidirectionalTileScroller::setSpeed(double value) {
  // No step may be longer than a tile's shorter side, because `wrapped` takes back only one tile
  // at a time. NaN and negative values give 0.
  speed_ = value > 0 ? std::min({value, tileSize_.x, tileSize_.y}) : 0;
}

void MultidirectionalTileScroller::setTexture(const Ref<Texture>& texture, double textureScaleX, double textureScaleY) {
  // The tiles rest after a change of texture until `play` is called again.
  stop();
  texture_ = texture;
  tileScale_ = {textureScaleX, textureScaleY};
  layTiles();
}

void MultidirectionalTileScroller::setSize(double width, double height) {
  area_ = Point(std::max(toInt32(width), 0), std::max(toInt32(height), 0));
  layTiles();
}

void MultidirectionalTileScroller::setColor(std::uint32_t color) {
  if (std::exchange(color_, color) != color) layTiles();
}

void MultidirectionalTileScroller::setMaskTexture(const Ref<Texture>& texture) {
  maskTexture_ = texture;
  const Ref<Quad> shape = texture ? Quad::fromTexture(texture) : nullptr;
  if (shape) shape->setStyle(make<TextureMaskStyle>());
  setMask(shape);
  centerMask();
}

void MultidirectionalTileScroller::layTiles() {
  tiles_->clear();
  tileSize_ = texture_ ? Point(texture_->width() * tileScale_.x, texture_->height() * tileScale_.y) : Point();
  // Without a usable tile the batch stays empty, and the divisions below are never reached.
  if (!(tileSize_.x > 0 && tileSize_.y > 0)) return;
  // An area 100 wide with tiles of 40 needs 3 columns and gets 5. Centred, they reach from -50 to
  // 150, so that a drift of 40 either way still covers 0 to 100.
  const double columns = std::ceil(area_.x / tileSize_.x) + SPARE_TILES;
  const double rows = std::ceil(area_.y / tileSize_.y) + SPARE_TILES;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      tiles_->addImage(*texture_, {column * tileSize_.x, row * tileSize_.y, tileSize_.x, tileSize_.y}, color_);
    }
  }
  // With the pivot in its middle, the batch rests at half the area, the same point that `drift`
  // wraps around.
  tiles_->alignPivot();
  tiles_->setPosition(area_ * 0.5);
  addChild(tiles_);
  centerMask();
}

void MultidirectionalTileScroller::centerMask() {
  if (!maskTexture_ || !mask()) return;
  mask()->alignPivot();
  mask()->setPosition(area_ * 0.5);
}

void MultidirectionalTileScroller::drift() {
  const double radians = angle_ * RADIANS_PER_DEGREE;
  // Angle 0 moves the tiles to the left and 90 moves them down, as y grows downward.
  const Point moved = tiles_->position() + Point(-std::cos(radians), std::sin(radians)) * speed_;
  tiles_->setPosition(wrapped(moved.x, area_.x / 2, tileSize_.x), wrapped(moved.y, area_.y / 2, tileSize_.y));
}

void MultidirectionalTileScroller::onDispose() {
  // Not disposed: a layout's cache may hold the same texture, and it goes with its last reference.
  texture_ = maskTexture_ = nullptr;
  Sprite::onDispose();
}

}  // namespace vyx
