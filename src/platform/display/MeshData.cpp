/*
 * Builds the vertices and indices of quads, singly or as a grid of cells for nine-slicing and
 * tiling. Columns and rows are worked out apart, by `slice` or `repeat`, as spans that pair a
 * place in the mesh with a range of the texture. `layOutCells` then makes a quad for each crossing
 * of a row and a column, as far as the mesh has room.
 */
#include "platform/display/MeshData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Error.h"
#include "platform/display/texture/Texture.h"

namespace vyx {
namespace {

/// Tiles beyond this many in a row or column, or beyond what a mesh can hold, are left out.
constexpr std::size_t MAX_SPANS = 512;

struct Range {
  double from;
  double to;

  double length() const { return to - from; }
};

/// The columns or the rows of a grid of cells.
class Axis {
public:
  struct Span {
    Range place;
    Range texCoords;
  };

  /// `pixels` is what a trimmed texture has of its frame.
  explicit Axis(Range pixels) : pixels_(pixels) {}

  /// Shows a part of the frame over `place`.
  void add(Range part, Range place) {
    // Cuts the part to the pixels that exist and moves its place to match: with pixels 10 to 50, a
    // part 0 to 20 over 0 to 40 shows 10 to 20 at 20 to 40, sampled from 0 to 0.25.
    const Range drawn{std::max(part.from, pixels_.from), std::min(part.to, pixels_.to)};
    // Dropping empty parts also keeps the two divisions below from dividing by zero.
    if (!(drawn.length() > 0 && place.length() > 0) || isFull()) return;
    const auto placed = [&](double t) { return place.from + (t - part.from) / part.length() * place.length(); };
    const auto sampled = [&](double t) { return (t - pixels_.from) / pixels_.length(); };
    spans_[count_++] = {{placed(drawn.from), placed(drawn.to)}, {sampled(drawn.from), sampled(drawn.to)}};
  }

  bool isFull() const { return count_ == MAX_SPANS; }
  const Span* begin() const { return spans_.data(); }
  const Span* end() const { return spans_.data() + count_; }

private:
  Range pixels_;
  std::array<Span, MAX_SPANS> spans_;
  std::size_t count_ = 0;
};

Axis slice(Range pixels, double frame, Range grid, double size, double scale) {
  const double first = std::clamp(grid.from, 0.0, frame);
  const double last = std::clamp(grid.to, first, frame);
  const double borders = first + frame - last;
  // Dividing by the scale cancels it on screen: at size 100, scale 2 and borders of 20 each,
  // `shrink` is 0.5 and the middle runs from 10 to 90. Borders that do not fit share the whole
  // size, and the empty middle is dropped by `add`.
  const double shrink = borders > 0 ? std::min(1 / std::abs(scale), size / borders) : 0;
  const Range middle{first * shrink, size - (frame - last) * shrink};
  Axis axis(pixels);
  axis.add({0, first}, {0, middle.from});
  axis.add({first, last}, middle);
  axis.add({last, frame}, {middle.to, size});
  return axis;
}

Axis repeat(Range pixels, double frame, Range tile, double size, double scale) {
  Axis axis(pixels);
  const double step = (tile.length() > 0 ? tile.length() : frame) / std::abs(scale);
  const double shift = std::fmod(tile.from / std::abs(scale), step);
  // Begins at or before 0 so that the first tile covers the edge: a tile of 20 at 5 under scale 1
  // starts at -15, and only its last quarter shows, from 0 to 5.
  double start = shift > 0 ? shift - step : shift;
  for (std::size_t count = 0; count < MAX_SPANS && start < size; ++count, start += step) {
    const Range place{std::max(start, 0.0), std::min(start + step, size)};
    // The cut ends of a tile are turned back into frame units, so edge tiles are cropped rather
    // than squeezed.
    axis.add({(place.from - start) / step * frame, (place.to - start) / step * frame}, place);
  }
  return axis;
}

template <class MakeAxis>
void layOutCells(MeshData& data, const Texture& texture, Point size, const Rect& grid, Point scale, MakeAxis makeAxis) {
  const Rect pixels = texture.pixelArea();
  const Axis columns =
      makeAxis({pixels.x, pixels.right()}, texture.frameWidth(), {grid.x, grid.right()}, size.x, scale.x);
  const Axis rows =
      makeAxis({pixels.y, pixels.bottom()}, texture.frameHeight(), {grid.y, grid.bottom()}, size.y, scale.y);
  const auto rect = [](Range across, Range down) {
    return Rect(across.from, down.from, across.length(), down.length());
  };
  data.clear();
  for (const Axis::Span& row : rows) {
    for (const Axis::Span& column : columns) {
      // Ends the layout quietly where `addQuad` would throw.
      if (data.vertices.size() == Vertex::MAX_COUNT) return;
      data.addQuad(rect(column.place, row.place), rect(column.texCoords, row.texCoords));
    }
  }
}

}  // namespace

void MeshData::clear() {
  // A vector keeps its capacity when cleared, which lets a batch refill without allocating.
  vertices.clear();
  indices.clear();
}

void MeshData::addQuad(const Rect& area, const Rect& texCoords, std::uint32_t color, double alpha) {
  const std::size_t first = vertices.size();
  // Thrown before anything is appended, so vertices and indices stay matched.
  if (first + 4 > Vertex::MAX_COUNT) throwError("the mesh is full");
  // `QUAD_INDICES` and `Mesh::solidRectangle` count on this order of the corners.
  vertices.insert(vertices.end(),
                  {
                      Vertex::at({area.x, area.y}, {texCoords.x, texCoords.y}, color, alpha),
                      Vertex::at({area.right(), area.y}, {texCoords.right(), texCoords.y}, color, alpha),
                      Vertex::at({area.x, area.bottom()}, {texCoords.x, texCoords.bottom()}, color, alpha),
                      Vertex::at({area.right(), area.bottom()}, {texCoords.right(), texCoords.bottom()}, color, alpha),
                  });
  for (const VertexIndex index : QUAD_INDICES) indices.push_back(static_cast<VertexIndex>(first + index));
}

void MeshData::layOutNineSlice(const Texture& texture, Point size, const Rect& grid, Point scale) {
  layOutCells(*this, texture, size, grid, scale, &slice);
}

void MeshData::layOutTiles(const Texture& texture, Point size, const Rect& tile, Point scale) {
  layOutCells(*this, texture, size, tile, scale, &repeat);
}

}  // namespace vyx
