#include "scene/archive/TileSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Display.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

/// Keeps what a tile draws past its edge, such as an outline, out of its neighbours' slots.
constexpr double GUTTER = 4;

}  // namespace

TileSheet::TileSheet(Point tileSize, int slots) {
  // In whole pixels, so that a slot's picture lies on the screen's pixels as the tile itself would.
  const double scale = std::max(1.0, Display::contentScaleFactor());
  const auto whole = [scale](double points) { return std::ceil((points + GUTTER) * scale) / scale; };
  pitch_ = Point(whole(tileSize.x), whole(tileSize.y));
  columns_ = std::max(1, static_cast<int>(std::ceil(std::sqrt(slots))));
  const int rows = (slots + columns_ - 1) / columns_;
  texture_ = make<RenderTexture>(pitch_.x * columns_, pitch_.y * rows, scale);
  // New pixels are transparent: every slot must be drawn again.
  texture_->setOnRestore(bind([this] { drawn_.assign(drawn_.size(), false); }));
  for (int slot = 0; slot < slots; ++slot) pictures_.push_back(Texture::fromTexture(texture_, slotArea(slot)));
  for (int slot = slots - 1; slot >= 0; --slot) free_.push_back(slot);
  drawn_.assign(slots, false);
}

std::optional<int> TileSheet::acquire() {
  if (free_.empty() || isDisposed()) return std::nullopt;
  const int slot = free_.back();
  free_.pop_back();
  return slot;
}

void TileSheet::release(int slot) {
  drawn_.at(slot) = false;
  free_.push_back(slot);
}

Rect TileSheet::slotArea(int slot) const {
  return {pitch_.x * (slot % columns_), pitch_.y * (slot / columns_), pitch_.x, pitch_.y};
}

void TileSheet::ask(int slot, const Ref<DisplayObject>& tile) {
  drawn_.at(slot) = false;
  asked_.push_back({slot, tile});
}

bool TileSheet::isDrawn(int slot) const {
  return drawn_.at(slot);
}

void TileSheet::drawAsked() {
  if (asked_.empty() || isDisposed()) return;
  const std::vector<Asked> asked = std::exchange(asked_, {});
  const Painter::Offscreen pass(Display::painter(), *texture_, {0, 0, texture_->width(), texture_->height()});
  for (const Asked& one : asked) {
    if (const Ref<DisplayObject> tile = one.tile.lock(); tile && !tile->isDisposed()) drawInPass(one.slot, *tile);
  }
}

void TileSheet::draw(int slot, DisplayObject& tile) {
  if (isDisposed()) return;
  const Painter::Offscreen pass(Display::painter(), *texture_, {0, 0, texture_->width(), texture_->height()});
  drawInPass(slot, tile);
}

void TileSheet::drawInPass(int slot, DisplayObject& tile) {
  const Rect area = slotArea(slot);
  Painter& painter = Display::painter();
  const Painter::Masked inside(painter, area);
  painter.clear();
  painter.drawObject(tile, Matrix::translation(area.x, area.y), tile.alpha());
  drawn_.at(slot) = true;
}

void TileSheet::onDispose() {
  texture_->dispose();
  pictures_.clear();
  free_.clear();
  asked_.clear();
  Object::onDispose();
}

}  // namespace vyx
