/*
 * Lays items out in equal tiles, line after line. The largest width and height give the tile, the
 * room across gives the number of tiles in a line, and the cells follow from an item's index
 * alone. As in a linear layout, upright lets one calculation serve both axes.
 */
#include "platform/controls/layout/TiledLayout.h"

#include <algorithm>
#include <cmath>

namespace vyx {
namespace {

/// A tile that misses by a rounding error still fits.
constexpr double FIT_TOLERANCE = 0.01;

}  // namespace

const PropertyList& TiledLayout::classProperties() {
  using L = TiledLayout;
  static const PropertyList list(
      CellLayout::classProperties(),
      {
          property<&L::requestedColumnCount, &L::setRequestedColumnCount>("requestedColumnCount"),
          property<&L::requestedRowCount, &L::setRequestedRowCount>("requestedRowCount"),
          property<&L::useSquareTiles, &L::setUseSquareTiles>("useSquareTiles"),
          property<&L::tileHorizontalAlign, &L::setTileHorizontalAlign>("tileHorizontalAlign"),
          property<&L::tileVerticalAlign, &L::setTileVerticalAlign>("tileVerticalAlign"),
      });
  return list;
}

Point TiledLayout::tileSize(std::span<const Point> sizes) const {
  Point tile;
  for (const Point size : sizes) tile = {std::max(tile.x, size.x), std::max(tile.y, size.y)};
  const double side = std::max(tile.x, tile.y);
  return squareTiles_ ? Point(side, side) : tile;
}

int TiledLayout::tilesAcross(Point tile, int count, const ViewSize& view) const {
  // Lines that follow each other downwards are rows, so the number across is that of the columns.
  const bool inRows = axis() == Axis::Vertical;
  const int requested = inRows ? requestedColumns_ : requestedRows_;
  // With that side open there is nothing to fit into: without a requested number, all tiles share
  // one line.
  if (!(inRows ? view.width : view.height)) return requested > 0 ? requested : count;
  const double gap = upright(axis(), gaps()).x;
  // At least 1, so that empty tiles without a gap do not lead to a division by zero.
  const double step = std::max(upright(axis(), tile).x + gap, 1.0);
  // The last tile needs no gap after it, so one is added to the room: 320 with tiles of 100 and a
  // gap of 10 gives 330 / 110 = 3.
  const int fitting = toInt32((upright(axis(), room(view, tile)).width + gap + FIT_TOLERANCE) / step);
  // A requested number can only lower what fits. One tile is placed even where none fits, since
  // arrange divides by the result.
  return std::max(requested > 0 ? std::min(requested, fitting) : fitting, 1);
}

Point TiledLayout::arrange(std::span<const Point> sizes, const ViewSize& view, std::vector<Rect>& cells) const {
  cells.clear();
  // Without items, tilesAcross could return 0, by which the lines below would divide.
  if (sizes.empty()) return padding().total();
  const int count = static_cast<int>(sizes.size());
  const int across = tilesAcross(tileSize(sizes), count, view);
  // Rounds up: 7 tiles with 3 across take 6 / 3 + 1 = 3 lines.
  const int lines = (count - 1) / across + 1;
  const Point tile = upright(axis(), tileSize(sizes));
  const Point gap = upright(axis(), gaps());
  const Point step = tile + gap;
  // A line that is not full keeps its width, so that the first tiles do not move as more arrive.
  const Point block = upright(axis(), Point(step.x * across, step.y * lines) - gap);

  const Point corner = upright(axis(), alignedCorner(view, block));
  for (int i = 0; i < count; ++i) {
    const int line = i / across;
    cells.push_back(upright(axis(), Rect(corner.x + step.x * (i % across), corner.y + step.y * line, tile.x, tile.y)));
  }
  return block + padding().total();
}

// Uses the tile's own alignment, apart from the one that places the whole block in the view. An
// item may be smaller than its tile both ways, so both shares count.
Point TiledLayout::placeInCell(const Rect& cell, Point size) const {
  return {cell.x + (cell.width - size.x) * shareBefore(tileHorizontalAlign_),
          cell.y + (cell.height - size.y) * shareBefore(tileVerticalAlign_)};
}

}  // namespace vyx
