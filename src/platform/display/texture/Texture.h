#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "base/Object.h"
#include "platform/host/Bitmap.h"

namespace vyx {

class GpuImage;

/// A picture on the GPU, or a region of one. Sizes are in points; `scale` is the pixels to a point. The memory goes
/// with the last reference, or at once when the root is disposed: whatever still shows it then draws nothing. Making a
/// root needs the window; where the GPU refuses, it tells `TextureRegistry`'s error handler and throws.
class Texture : public Object {
public:
  /// Copies the pixels.
  static Ref<Texture> fromBitmap(const Bitmap& bitmap, double scale = 1);
  static Ref<Texture> fromColor(double width, double height, std::uint32_t color = 0xFFFFFF, double alpha = 1);
  /// Transparent.
  static Ref<Texture> empty(double width, double height, double scale = 1);
  /// A region of `parent`, all of it without one. See `frame`; `rotated` says that the region lies turned a quarter
  /// clockwise. Disposing it leaves the parent alone.
  static Ref<Texture> fromTexture(const Ref<Texture>& parent, std::optional<Rect> region = {},
                                  std::optional<Rect> frame = {}, bool rotated = false);

  /// A transparent root.
  Texture(double width, double height, double scale);
  Texture(const Ref<Texture>& parent, const Rect& region, std::optional<Rect> frame, bool rotated);
  ~Texture() override;

  double width() const { return width_; }
  double height() const { return height_; }
  double scale() const { return root().scale_; }
  /// In pixels.
  int nativeWidth() const;
  int nativeHeight() const;

  /// Of a picture whose transparent margins were trimmed: the whole picture, as seen from the remaining pixels' corner.
  const std::optional<Rect>& frame() const { return frame_; }
  double frameWidth() const { return frame_ ? frame_->width : width_; }
  double frameHeight() const { return frame_ ? frame_->height : height_; }
  /// Where the pixels lie in the frame.
  Rect pixelArea() const { return {frame_ ? -frame_->x : 0, frame_ ? -frame_->y : 0, width_, height_}; }

  /// The grid that images of this texture get.
  const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
  /// The same picture with such a grid.
  Ref<Texture> withScale9Grid(const Rect& grid);

  /// The texture that holds the pixels.
  Texture& root() const { return root_ ? *root_.get() : const_cast<Texture&>(*this); }
  /// From this texture's coordinates, 0 to 1, to the root's.
  const Matrix& rootMatrix() const { return rootMatrix_; }

  /// Replaces the root's pixels, from its top left corner: the next frame of a video, say.
  void upload(const Bitmap& bitmap);
  /// This texture's pixels, without the frame's margins. Slow.
  Ref<Bitmap> readBitmap() const;

  /// For the registry's dump.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  /// For the renderer; null once the root is disposed.
  GpuImage* gpuImage() const { return root().image_.get(); }

protected:
  /// Gives a root new, transparent pixels.
  void allocate(double scale);
  void onDispose() override;

private:
  double width_;
  double height_;
  double scale_ = 1;
  Matrix rootMatrix_;
  Ref<Texture> root_;
  std::unique_ptr<GpuImage> image_;
  std::optional<Rect> frame_;
  std::optional<Rect> scale9Grid_;
  std::string name_;
};

}  // namespace vyx
