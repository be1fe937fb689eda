/*
 * Lends out scratch textures by rounded size, so that 100 by 40 points borrows 128 by 64, and
 * frees those that go a whole frame unused.
 */
#include "platform/display/render/TexturePool.h"

#include <cmath>

#include "platform/display/Display.h"
#include "platform/display/render/Painter.h"

namespace vyx {

Ref<RenderTexture> TexturePool::borrow(double width, double height) {
  const Rect area(0, 0, std::ceil(width / GRANULARITY) * GRANULARITY, std::ceil(height / GRANULARITY) * GRANULARITY);
  Painter& painter = Display::painter();
  // Gathered triangles may still sample a texture that is free again, so they are drawn before it
  // is cleared.
  painter.finishBatch();
  for (auto& [texture, used] : entries_) {
    // The pool itself holds one reference.
    if (texture->refCount() > 1 || texture->width() != area.width || texture->height() != area.height) continue;
    used = true;
    const Painter::Offscreen pass(painter, *texture, area);
    painter.clear();
    return texture;
  }
  entries_.push_back({make<RenderTexture>(area.width, area.height, 1), true});
  return entries_.back().texture;
}

void TexturePool::trim() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.used; });
  for (Entry& entry : entries_) entry.used = false;
}

}  // namespace vyx
