#pragma once

#include <cstdint>
#include <memory>

#include "platform/host/Bitmap.h"

namespace vyx {

class OpacityGrid;

/// The GPU's side of a root texture: its pixels, top row first, and what drawing into them needs.
class GpuImage {
public:
  /// Throws `ResourceLimitError` where the GPU has no room.
  GpuImage(int width, int height);
  GpuImage(const GpuImage&) = delete;
  GpuImage& operator=(const GpuImage&) = delete;
  ~GpuImage();

  int width() const { return width_; }
  int height() const { return height_; }

  void upload(const Bitmap& bitmap);
  /// Fills the rows from `top` down with the band's, which is as wide as the image. An image filled so counts as
  /// defined from its first band on: its bands must cover it before it is drawn.
  void uploadRows(const Bitmap& band, int top);
  /// What the uploads since the last one that began at the top amount to, from whoever made them, in place of reading
  /// the pixels back.
  void setOpacity(std::shared_ptr<const OpacityGrid> grid) { opacity_ = std::move(grid); }
  Ref<Bitmap> read();
  /// Uploads of the run so far, for benchmarks.
  static std::uint64_t uploadCount() { return uploads_; }

  void bindAsSource(bool smoothing, bool repeat);
  void bindAsTarget();
  /// Only a target that meets a shaped mask gets a stencil buffer. It must be bound.
  void ensureStencil();
  /// Changes whenever the pixels may have changed, and is never the same for two images.
  std::uint64_t version() const { return version_; }
  /// Where the pixels are opaque; null for an image that is drawn into, whose pixels change from frame to frame. Read
  /// from the GPU once for each upload.
  std::shared_ptr<const OpacityGrid> opacity();

private:
  static inline std::uint64_t uploads_ = 0;

  /// New memory holds anything. It is only cleared when an upload has not filled it first.
  void ensureDefined();
  /// As the target of drawing or the source of reading.
  void bindFramebuffer();

  int width_;
  int height_;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  unsigned stencil_ = 0;
  std::uint64_t version_;
  bool defined_ = false;
  bool drawnInto_ = false;
  std::shared_ptr<const OpacityGrid> opacity_;
  bool smoothing_ = false;
  bool repeat_ = true;
};

}  // namespace vyx
