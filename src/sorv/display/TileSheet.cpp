#include "sorv/display/TileSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Display.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/render/Painter.h"
#include "sorv/display/ImageUtil.h"

namespace vyx {
namespace {

/// Keeps what a tile draws past its edge, such as an outline, out of its neighbours' slots.
constexpr double GUTTER = 4;
/// In pixels: a side that every GPU takes.
constexpr double MOST_PIXELS = 2048;

}  // namespace

TileSheet::TileSheet(Point tileSize, int slots, Look look, double margin) : look_(look) {
  // In whole pixels, so that a slot's picture lies on the screen's pixels as the tile itself would.
  const double scale = std::max(1.0, Display::contentScaleFactor());
  const auto whole = [scale](double points) { return std::max(1.0, std::ceil(points * scale)) / scale; };
  // A still is cut to the tile, as a button's own draw cache is; a whole tile keeps what it draws past its edge.
  const double gutter = look == Look::Still ? 0 : GUTTER;
  margin_ = look == Look::Whole && margin > 0 ? std::ceil(margin * scale) / scale : 0;
  picture_ = Point(whole(tileSize.x + gutter) + 2 * margin_, whole(tileSize.y + gutter) + 2 * margin_);
  pitch_ = Point(whole(tileSize.x + GUTTER) + 2 * margin_, whole(tileSize.y + GUTTER) + 2 * margin_);
  const int fits = std::max(1, static_cast<int>(MOST_PIXELS / (std::max(pitch_.x, pitch_.y) * scale)));
  columns_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(slots))), 1, fits);
  const int rows = std::clamp((slots + columns_ - 1) / columns_, 1, fits);
  perPage_ = columns_ * rows;
  for (int first = 0; first < slots; first += perPage_) {
    const int pageRows = std::min(rows, (slots - first + columns_ - 1) / columns_);
    auto page = make<RenderTexture>(pitch_.x * columns_, pitch_.y * pageRows, scale);
    // New pixels are transparent: every slot must be drawn again.
    page->setOnRestore(bind([this] { drawn_.assign(drawn_.size(), false); }));
    pages_.push_back(page);
  }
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
  if (isDisposed()) return;
  drawn_.at(slot) = false;
  free_.push_back(slot);
}

Rect TileSheet::slotArea(int slot) const {
  const int place = slot % perPage_;
  return {pitch_.x * (place % columns_), pitch_.y * (place / columns_), picture_.x, picture_.y};
}

Ref<Texture> TileSheet::picture(int slot) const {
  return Texture::fromTexture(pages_.at(slot / perPage_), slotArea(slot));
}

void TileSheet::ask(int slot, const Ref<DisplayObject>& tile) {
  drawn_.at(slot) = false;
  // A tile that changes twice before the sheet is drawn, as one whose icon arrives as it is filled, is drawn once.
  const auto pending = std::ranges::find(asked_, slot, &Asked::slot);
  if (pending != asked_.end()) {
    pending->tile = tile;
    return;
  }
  asked_.push_back({slot, tile});
}

bool TileSheet::isDrawn(int slot) const {
  return drawn_.at(slot);
}

void TileSheet::drawAsked() {
  if (asked_.empty() || isDisposed()) return;
  std::vector<Asked> asked = std::exchange(asked_, {});
  std::ranges::stable_sort(asked, {}, [this](const Asked& one) { return one.slot / perPage_; });
  for (auto from = asked.begin(); from != asked.end();) {
    RenderTexture& page = pageOf(from->slot);
    const auto to = std::find_if(from, asked.end(), [&](const Asked& one) { return &pageOf(one.slot) != &page; });
    const Painter::Offscreen pass(Display::painter(), page, {0, 0, page.width(), page.height()});
    for (; from != to; ++from) {
      if (const Ref<DisplayObject> tile = from->tile.lock(); tile && !tile->isDisposed()) drawInPass(from->slot, *tile);
    }
  }
}

void TileSheet::draw(int slot, DisplayObject& tile) {
  if (isDisposed()) return;
  RenderTexture& page = pageOf(slot);
  const Painter::Offscreen pass(Display::painter(), page, {0, 0, page.width(), page.height()});
  drawInPass(slot, tile);
}

void TileSheet::drawInPass(int slot, DisplayObject& tile) {
  const Rect area = slotArea(slot);
  Painter& painter = Display::painter();
  const Painter::Masked inside(painter, area);
  painter.clear();
  if (look_ == Look::Still) {
    const Painter::SavedState saved(painter);
    painter.transform(Matrix::translation(area.x, area.y));
    ImageUtil::drawStill(tile, painter);
  } else {
    painter.drawObject(tile, Matrix::translation(area.x + margin_, area.y + margin_), tile.alpha());
  }
  drawn_.at(slot) = true;
}

void TileSheet::onDispose() {
  for (const Ref<RenderTexture>& page : pages_) page->dispose();
  pages_.clear();
  free_.clear();
  asked_.clear();
  Object::onDispose();
}

}  // namespace vyx
