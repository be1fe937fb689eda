/*
 * Works on premultiplied pixels in main memory: fills, copies, blends, smoothed drawing and the
 * search for used bounds. Fills and row transfers clip both axes with Run before they touch a row,
 * since rows are unchecked. Drawing goes the other way, from each target pixel back into the
 * source, where it averages samples and lays the result over what is there.
 */
#include "platform/host/Bitmap.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/Error.h"

namespace vyx {
namespace {

// Caps the cost of a strongly shrunk picture at 16 samples for a target pixel.
constexpr int MAX_SAMPLES_PER_SIDE = 4;

/// Bounded, so that no sum of a few of them overflows.
int whole(double value) {
  // Converting NaN or a value beyond the range of int is undefined, so both are dealt with before
  // the cast. The cast drops the fraction towards zero.
  constexpr double LIMIT = 1 << 24;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -LIMIT, LIMIT));
}

/// The part of a transfer that lies inside both pictures, along one axis.
struct Run {
  int from;
  int to;
  int length;

  // Moves both starts forward by the same amount until neither is negative, then cuts the length
  // to what is left in both pictures. With from -3, to 2 and length 10, three are skipped: from 0,
  // to 5 and at most 7 long. The length is zero or negative when nothing overlaps, so callers must
  // test it.
  Run(double start, double size, int sourceSize, double target, int targetSize)
      : from(whole(start)), to(whole(target)), length(whole(size)) {
    const int skipped = std::max({0, -from, -to});
    from += skipped;
    to += skipped;
    length = std::min({length - skipped, sourceSize - from, targetSize - to});
  }
};

template <class Transfer>
void transferRows(Bitmap& target, const Bitmap& source, const Rect& area, Point to, Transfer transfer) {
  // Within one picture, rows already written could be read again as source, so the pixels are read
  // from a copy.
  if (&source == &target) return transferRows(target, Bitmap(source), area, to, transfer);
  const Run columns(area.x, area.width, source.width(), to.x, target.width());
  const Run rows(area.y, area.height, source.height(), to.y, target.height());
  // Without a column to move, the starts may lie beyond the row, so no pointer is formed from
  // them. Rows need no such test, as their loop then does not run.
  if (columns.length <= 0) return;
  for (int y = 0; y < rows.length; ++y) {
    transfer(source.row(rows.from + y) + columns.from, target.row(rows.to + y) + columns.to, columns.length);
  }
}

// A weighted sum of premultiplied pixels. The weights for one target pixel add up to at most 1,
// which keeps each channel within a byte when it is rounded.
struct PixelSum {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  void add(Pixel pixel, double weight) {
    const auto share = static_cast<float>(weight);
    r += share * static_cast<float>(pixel.r);
    g += share * static_cast<float>(pixel.g);
    b += share * static_cast<float>(pixel.b);
    a += share * static_cast<float>(pixel.a);
  }

  /// The four pixels around a point; nothing for one outside the picture.
  void addSample(const Bitmap& source, Point at, double weight) {
    // A skipped sample still counts as transparent, because the other weights are not raised. This
    // is what smooths the edges of a drawn picture.
    if (!source.rect().contains(at)) return;
    // Pixel centres lie at halves, hence the shift: at 2.75, x is 2.25, so column 2 weighs 0.75
    // and column 3 weighs 0.25. Next to a border the edge pixel stands in for the missing
    // neighbour.
    const double x = std::max(at.x - 0.5, 0.0);
    const double y = std::max(at.y - 0.5, 0.0);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, source.width() - 1);
    const auto addRow = [&](const Pixel* row, double rowWeight) {
      add(row[left], rowWeight * (1 - (x - left)));
      add(row[right], rowWeight * (x - left));
    };
    addRow(source.row(top), weight * (1 - (y - top)));
    addRow(source.row(std::min(top + 1, source.height() - 1)), weight * (y - top));
  }

  Pixel rounded() const {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(value)); };
    return {byte(r), byte(g), byte(b), byte(a)};
  }
};

/// A pixel that covers several of the source takes several samples, or thin lines would fall between them.
int samplesPerSide(const Matrix& toSource) {
  // The longer of the two source distances that one target pixel spans. At a third of the size it
  // is 3, which gives 3 samples a side, 9 in all; an enlarged picture takes one.
  const double step = std::max(std::hypot(toSource.a, toSource.b), std::hypot(toSource.c, toSource.d));
  return std::clamp(whole(step + 0.5), 1, MAX_SAMPLES_PER_SIDE);
}

Pixel samplePixel(const Bitmap& source, const Matrix& toSource, int x, int y, int samples) {
  const double step = 1.0 / samples;
  PixelSum sum;
  for (int j = 0; j < samples; ++j) {
    for (int i = 0; i < samples; ++i) {
      // Samples sit in the middle of equal cells: with 2 a side, at 0.25 and 0.75, each weighing a
      // quarter.
      sum.addSample(source, toSource.apply(Point(x + (i + 0.5) * step, y + (j + 0.5) * step)), step * step);
    }
  }
  return sum.rounded();
}

}  // namespace

Pixel Pixel::fromArgb(std::uint32_t argb) {
  const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
  // The colour starts opaque and is then faded by its alpha: 0x80FF0000 becomes r 128 and a 128.
  return Pixel{byte(16), byte(8), byte(0), 255}.faded(byte(24));
}

std::uint32_t Pixel::toArgb() const {
  if (a == 0) return 0;
  // Divides the alpha out again, rounded: 128 at alpha 128 gives 255. The cap is for colours
  // brighter than their alpha.
  const auto straight = [this](unsigned value) { return std::min(255U, (value * 255 + a / 2U) / a); };
  return std::uint32_t{a} << 24 | straight(r) << 16 | straight(g) << 8 | straight(b);
}

Bitmap::Bitmap(int width, int height, std::uint32_t color) : width_(width), height_(height) {
  // Checked before the pixels are allocated, as a negative side would turn into a huge size.
  if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
    throw Error(fmt::format("a picture cannot be {} x {} pixels", width, height));
  }
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pixel::fromArgb(color));
}

std::uint32_t Bitmap::getPixel32(int x, int y) const {
  return rect().contains(Point(x, y)) ? row(y)[x].toArgb() : 0;
}

void Bitmap::setPixel32(int x, int y, std::uint32_t color) {
  if (rect().contains(Point(x, y))) row(y)[x] = Pixel::fromArgb(color);
}

void Bitmap::clear() {
  std::memset(static_cast<void*>(pixels_.data()), 0, pixels().size_bytes());
}

void Bitmap::fillRect(const Rect& area, std::uint32_t color) {
  // The picture serves as both source and target, so Run simply clips the area: x -2 with width 5
  // leaves columns 0 to 2.
  const Run columns(area.x, area.width, width_, area.x, width_);
  const Run rows(area.y, area.height, height_, area.y, height_);
  if (columns.length <= 0) return;
  const Pixel pixel = Pixel::fromArgb(color);
  for (int y = 0; y < rows.length; ++y) std::fill_n(row(rows.to + y) + columns.to, columns.length, pixel);
}

void Bitmap::copyPixels(const Bitmap& source, const Rect& area, Point to) {
  transferRows(*this, source, area, to, [](const Pixel* in, Pixel* out, int count) { std::copy_n(in, count, out); });
}

void Bitmap::blendPixels(const Bitmap& source, const Rect& area, Point to) {
  transferRows(*this, source, area, to, [](const Pixel* in, Pixel* out, int count) {
    for (int x = 0; x < count; ++x) out[x] = in[x].over(out[x]);
  });
}

void Bitmap::draw(const Bitmap& source, const Matrix& matrix) {
  if (&source == this) return draw(Bitmap(source), matrix);
  const Matrix toSource = matrix.inverted();
  const int samples = samplesPerSide(toSource);
  const Rect area = matrix.apply(source.rect());
  const int right = std::min(whole(std::ceil(area.right())), width_);
  const int bottom = std::min(whole(std::ceil(area.bottom())), height_);
  for (int y = std::max(whole(area.y), 0); y < bottom; ++y) {
    for (int x = std::max(whole(area.x), 0); x < right; ++x) {
      row(y)[x] = samplePixel(source, toSource, x, y, samples).over(row(y)[x]);
    }
  }
}

void Bitmap::flipVertically() {
  // The middle row of an odd height stays where it is.
  for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
}

Rect Bitmap::nonZeroBounds() const {
  // Most rows of a glyph's scratch picture are blank, and comparing memory passes them quickly.
  static constexpr std::array<Pixel, MAX_SIDE> BLANK_ROW = {};
  // The bounds start inside out, so the first row that is not blank sets them all.
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    const Pixel* pixels = row(y);
    if (std::memcmp(pixels, BLANK_ROW.data(), static_cast<std::size_t>(width_) * sizeof(Pixel)) == 0) continue;
    int first = 0;
    while (first < left && pixels[first] == Pixel{}) ++first;
    // Both scans stop at the bounds found so far, so later rows can only widen them.
    int end = width_;
    while (end > right && pixels[end - 1] == Pixel{}) --end;
    left = first;
    right = end;
    top = std::min(top, y);
    bottom = y + 1;
  }
  return bottom == 0 ? Rect() : Rect(left, top, right - left, bottom - top);
}

}  // namespace vyx
