/*
 * Collects named pictures, packs them into one sheet and serves sub-textures of it by name. Adding
 * only fills the picture and region lists and clears the packed flag. Textures change in
 * `recreateAtlas`, which places the regions, copies the pixels and then calls the completion
 * callback. Loads run as tasks of a queue, and `createTextureAtlas` packs once that queue has
 * finished.
 */
#include "layout/DynamicTextureAtlas.h"

#include <algorithm>

#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"

namespace vyx {

void DynamicTextureAtlas::addSubTexBitmapData(const std::string& name, const Ref<Bitmap>& picture) {
  const Rect size = picture->rect();
  // `emplace` leaves a known name alone, so a repeat adds no second region and does not make a
  // packed atlas count as unpacked.
  if (!pictures_.emplace(name, picture).second) return;
  regions_.push_back({name, size});
  packed_ = false;
}

void DynamicTextureAtlas::setData(const Overflow& overflow) {
  for (const PackedRegion& region : overflow.regions) {
    addSubTexBitmapData(region.textureName, overflow.bitmapTable.at(region.textureName));
  }
}

std::optional<DynamicTextureAtlas::Overflow> DynamicTextureAtlas::recreateAtlas() {
  Overflow overflow{placeRegions(), {}};
  for (const PackedRegion& region : overflow.regions)
    overflow.bitmapTable[region.textureName] = pictures_.at(region.textureName);
  draw();
  // Set before the callback, so a picture that the callback adds leaves the atlas marked as
  // unpacked.
  packed_ = true;
  onComplete_();
  return overflow.regions.empty() ? std::nullopt : std::optional(std::move(overflow));
}

void DynamicTextureAtlas::loadSubTexBitmapData(const std::string& name) {
  if (pictures_.contains(name)) return;
  const Callback<void(const Ref<Bitmap>&)> add =
      bind([this, name](const Ref<Bitmap>& picture) { addSubTexBitmapData(name, picture); });
  // The task ends on its own queue, even if that has been replaced or the atlas is gone: a screen may be waiting for
  // it.
  loading_->addTask(loading_->bind([queue = loading_.get(), name, add] {
    const auto onLoaded = [add, done = queue->doneCallback()](const Ref<Bitmap>& picture) {
      add(picture);
      done();
    };
    RsrcManager::getInstance().loadBitmapData(makePathFromName(name, ".png"), bindStatic(onLoaded));
  }));
}

void DynamicTextureAtlas::createTextureAtlas(const Ref<TaskQueue>& queue) {
  const Action pack = bind([this] { recreateAtlas(); });
  loading_->startTask(bindStatic([pack, queue](double ratio) {
    // Progress below 1 is ignored. The outer task ends after the pack, so whoever waits for
    // `queue` finds the sub-textures ready.
    if (ratio < 1) return;
    pack();
    if (queue) queue->taskDone();
  }));
}

Ref<Texture> DynamicTextureAtlas::getTexture(std::string_view name) const {
  return lookUp(textures_, name);
}

void DynamicTextureAtlas::reset() {
  if (atlasTexture_) std::exchange(atlasTexture_, nullptr)->dispose();
  textures_.clear();
  regions_.clear();
  pictures_.clear();
  width_ = height_ = MIN_SIZE;
  packed_ = false;
  recreateLoadTask();
}

void DynamicTextureAtlas::onDispose() {
  reset();
  onComplete_ = nullptr;
  Object::onDispose();
}

/// Grows until all regions have a place. Those that have none at the largest size leave the list and are returned.
std::vector<PackedRegion> DynamicTextureAtlas::placeRegions() {
  // Stable, so that of equal pictures the newest overflow and those on show stay.
  std::ranges::stable_sort(regions_, std::greater(), [](const PackedRegion& region) {
    // The squared diagonal puts long, narrow pictures early: 300 by 40 gives 91600 and goes before
    // 200 by 200 with 80000.
    return region.area.width * region.area.width + region.area.height * region.area.height;
  });
  // Each round places all regions afresh on a larger sheet: 256 by 256, 512 by 256, 512 by 512 and
  // so on. Width doubles first, so a height of `MAX_SIZE` means that both sides are at the limit.
  // The size reached is kept for later packs until `reset`.
  for (;;) {
    AtlasPacker packer(width_, height_);
    std::vector<PackedRegion> placed;
    std::vector<PackedRegion> left;
    for (PackedRegion region : regions_) (packer.place(region.area) ? placed : left).push_back(std::move(region));
    if (left.empty() || height_ == MAX_SIZE) {
      regions_ = std::move(placed);
      return left;
    }
    (width_ == height_ ? width_ : height_) *= 2;
  }
}

void DynamicTextureAtlas::draw() {
  Bitmap sheet(width_, height_);
  for (const auto& [name, area] : regions_) {
    const Bitmap& picture = *pictures_.at(name);
    sheet.copyPixels(picture, picture.rect(), {area.x, area.y});
  }
  if (atlasTexture_) atlasTexture_->dispose();
  // A region dropped by this pack must not keep a sub-texture of the disposed sheet.
  textures_.clear();
  atlasTexture_ = Texture::fromBitmap(sheet);
  for (const auto& [name, area] : regions_) textures_[name] = Texture::fromTexture(atlasTexture_, area);
}

}  // namespace vyx
