#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "base/Ref.h"

namespace vyx {

/// Premultiplied by its alpha, and laid out as the GPU takes it.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  /// From and to 0xAARRGGBB, which is not premultiplied.
  static Pixel fromArgb(std::uint32_t argb);
  std::uint32_t toArgb() const;

  /// `a` x `b` / 255, rounded.
  static constexpr std::uint8_t multiply(unsigned a, unsigned b) {
    const unsigned product = a * b + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
  }
  constexpr Pixel faded(unsigned alpha) const {
    return {multiply(r, alpha), multiply(g, alpha), multiply(b, alpha), multiply(a, alpha)};
  }
  constexpr Pixel over(Pixel below) const {
    const Pixel rest = below.faded(255U - a);
    // Light that the GPU has added can be brighter than its alpha.
    const auto add = [](int x, int y) { return static_cast<std::uint8_t>(std::min(x + y, 255)); };
    return {add(r, rest.r), add(g, rest.g), add(b, rest.b), add(a, rest.a)};
  }
  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first, without padding. Colours are 0xAARRGGBB. Rectangles and points are cut to
/// whole pixels, and whatever lies outside either picture is left out.
class Bitmap : public RefCounted {
public:
  static constexpr int MAX_SIDE = 8192;

  /// Throws unless both sides are from 1 to `MAX_SIDE`.
  Bitmap(int width, int height, std::uint32_t color = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

  std::span<Pixel> pixels() { return pixels_; }
  std::span<const Pixel> pixels() const { return pixels_; }
  /// Unchecked.
  Pixel* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
  const Pixel* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }

  /// 0 outside the picture.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t color);

  void clear();
  void fillRect(const Rect& area, std::uint32_t color);
  /// Replaces the pixels at `to`.
  void copyPixels(const Bitmap& source, const Rect& area, Point to);
  /// Lays the pixels over those at `to`.
  void blendPixels(const Bitmap& source, const Rect& area, Point to);
  /// Lays the mapped picture over this one, smoothed.
  void draw(const Bitmap& source, const Matrix& matrix);
  /// For what is read back from the GPU, which comes bottom row first.
  void flipVertically();

  /// The smallest rectangle around the pixels that are not 0; all zero when there are none.
  Rect nonZeroBounds() const;

private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace vyx
