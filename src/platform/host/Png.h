#pragma once

#include <memory>

#include "platform/host/Bitmap.h"

struct spng_ctx;

namespace vyx {

/// Throws when the file is damaged or larger than a `Bitmap` can be.
Ref<Bitmap> decodePng(ByteView file);
/// The whole pictures that `decodePng` has begun on the calling thread, so that a thread that must stay free of them
/// can be watched.
std::size_t pngDecodesOnThisThread();
Bytes encodePng(const Bitmap& bitmap);

/// A picture decoded a band of rows at a time, so that a large one is never held whole in main memory.
class PngBands {
public:
  /// Reads the header; throws as `decodePng` does. The file must outlive the reader.
  explicit PngBands(ByteView file);
  PngBands(const PngBands&) = delete;
  PngBands& operator=(const PngBands&) = delete;
  ~PngBands();

  int width() const { return width_; }
  int height() const { return height_; }
  /// The row where the next band starts.
  int top() const { return top_; }
  /// Up to `rows` further rows, premultiplied; null after the last. An interlaced picture comes whole in one band, as
  /// its rows arrive out of order. Throws when the file is damaged.
  Ref<Bitmap> next(int rows);

private:
  ByteView file_;
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context_;
  int width_ = 0;
  int height_ = 0;
  int top_ = 0;
  bool interlaced_ = false;
};

}  // namespace vyx
