/*
 * Makes two kinds of texture: roots, which own an image on the GPU and are registered, and
 * regions, which hold a reference to a root and a matrix into it. A region of a region refers
 * straight to the root, so finding the pixels takes one step at any depth. Uploading, reading a
 * root and disposing it finish the painter's batch first, as drawings gathered there may still
 * need the pixels as they were.
 */
#include "platform/display/texture/Texture.h"

#include <algorithm>
#include <cmath>

#include "base/Number.h"
#include "platform/display/Display.h"
#include "platform/display/render/GpuImage.h"
#include "platform/display/render/Painter.h"
#include "platform/display/texture/RenderTexture.h"
#include "platform/display/texture/TextureRegistry.h"

namespace vyx {
namespace {

/// Keeps a size that is whole but for a rounding error from growing by a pixel.
constexpr double PIXEL_TOLERANCE = 1e-6;
// Turns the unit square onto itself: (0, 0) goes to (1, 0), and (1, 0) to (1, 1).
constexpr Matrix QUARTER_TURN{0, 1, -1, 0, 1, 0};

int pixelsOf(double points, double scale) {
  // 10.2 points at scale 2 need 21 pixels. The result is at least 1, and the cap keeps it within
  // an int.
  return std::max(1, toInt32(std::min(std::ceil(points * scale - PIXEL_TOLERANCE), 1e9)));
}

}  // namespace

Ref<Texture> Texture::fromBitmap(const Bitmap& bitmap, double scale) {
  auto texture = make<Texture>(bitmap.width() / scale, bitmap.height() / scale, scale);
  texture->image_->upload(bitmap);
  return texture;
}

Ref<Texture> Texture::fromColor(double width, double height, std::uint32_t color, double alpha) {
  const auto opacity = static_cast<std::uint32_t>(toInt32(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5));
  return fromBitmap(Bitmap(pixelsOf(width, 1), pixelsOf(height, 1), opacity << 24 | (color & Vertex::WHITE)));
}

Ref<Texture> Texture::empty(double width, double height, double scale) {
  return make<Texture>(width, height, scale);
}

Ref<Texture> Texture::fromTexture(const Ref<Texture>& parent, std::optional<Rect> region, std::optional<Rect> frame,
                                  bool rotated) {
  // The parent's frame fits only the whole parent, so a texture given a region does not inherit
  // it.
  if (!region && !frame) frame = parent->frame_;
  return make<Texture>(parent, region.value_or(Rect(0, 0, parent->width_, parent->height_)), frame, rotated);
}

Texture::Texture(double width, double height, double scale) : width_(width), height_(height) {
  allocate(scale);
}

Texture::Texture(const Ref<Texture>& parent, const Rect& region, std::optional<Rect> frame, bool rotated)
    : width_(rotated ? region.height : region.width),
      height_(rotated ? region.width : region.height),
      root_(&parent->root()),
      frame_(frame) {
  // Coordinates go from 0 to 1 in the region to points in the parent, then to 0 to 1 there, then
  // to the root: with x 50 and width 50 in a root 200 wide, 0 becomes 0.25 and 1 becomes 0.5.
  const Matrix inParent{region.width, 0, 0, region.height, region.x, region.y};
  rootMatrix_ = (rotated ? QUARTER_TURN.then(inParent) : inParent)
                    .then(Matrix::scaling(1 / parent->width_, 1 / parent->height_))
                    .then(parent->rootMatrix_);
}

Texture::~Texture() {
  if (image_) TextureRegistry::remove(*this);
}

int Texture::nativeWidth() const {
  return pixelsOf(width_, scale());
}

int Texture::nativeHeight() const {
  return pixelsOf(height_, scale());
}

Ref<Texture> Texture::withScale9Grid(const Rect& grid) {
  auto copy = fromTexture(this);
  copy->scale9Grid_ = grid;
  return copy;
}

void Texture::upload(const Bitmap& bitmap) {
  if (!gpuImage()) return;
  Display::painter().finishBatch();
  gpuImage()->upload(bitmap);
  Display::setTextureChanged();
}

Ref<Bitmap> Texture::readBitmap() const {
  if (!gpuImage()) throwError("the texture is disposed");
  Painter& painter = Display::painter();
  if (!root_) {
    painter.finishBatch();
    return image_->read();
  }
  // A region shares its image and may lie turned, so it is drawn upright into a root of its own,
  // which the second readBitmap reads directly.
  const auto copy = make<RenderTexture>(width_, height_, scale());
  {
    const Painter::Offscreen pass(painter, *copy, {0, 0, width_, height_});
    painter.drawRectangle({0, 0, width_, height_}, {.texture = this, .smoothing = false});
  }
  Ref<Bitmap> pixels = copy->readBitmap();
  copy->dispose();
  return pixels;
}

void Texture::allocate(double scale) {
  const bool isNew = !image_;
  try {
    // Written so that a NaN scale fails too.
    if (!(scale > 0) || !std::isfinite(width_ * scale + height_ * scale)) throwError("Invalid texture size");
    image_ = std::make_unique<GpuImage>(pixelsOf(width_, scale), pixelsOf(height_, scale));
  } catch (const Error& error) {
    TextureRegistry::reportError(error);
    throw;
  }
  // Set only once the image exists: a refusal leaves the former image and scale in place.
  scale_ = scale;
  // A root that merely gets new pixels is registered already.
  if (isNew) TextureRegistry::add(*this);
}

void Texture::onDispose() {
  if (!image_) return;
  TextureRegistry::remove(*this);
  Display::painter().finishBatch();
  image_ = nullptr;
}

}  // namespace vyx
