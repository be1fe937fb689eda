#pragma once

#include "platform/controls/layout/CellLayout.h"

namespace vyx {

/// A grid of tiles, each as large as the largest item.
class TiledLayout : public CellLayout {
public:
  VYX_PROPERTIES;

  explicit TiledLayout(Axis axis) : CellLayout(axis) {}

  /// At most so many, and fewer where they do not fit; 0 for as many as fit. The count along the axis has no effect.
  int requestedColumnCount() const { return requestedColumns_; }
  int requestedRowCount() const { return requestedRows_; }
  void setRequestedColumnCount(int count) { change(requestedColumns_, count); }
  void setRequestedRowCount(int count) { change(requestedRows_, count); }
  /// Off at first.
  bool useSquareTiles() const { return squareTiles_; }
  void setUseSquareTiles(bool value) { change(squareTiles_, value); }
  /// Where an item lies in its tile: in the middle at first.
  HAlign tileHorizontalAlign() const { return tileHorizontalAlign_; }
  VAlign tileVerticalAlign() const { return tileVerticalAlign_; }
  void setTileHorizontalAlign(HAlign align) { change(tileHorizontalAlign_, align); }
  void setTileVerticalAlign(VAlign align) { change(tileVerticalAlign_, align); }

  Point arrange(std::span<const Point> sizes, const ViewSize& view, std::vector<Rect>& cells) const override;
  Point placeInCell(const Rect& cell, Point size) const override;

private:
  Point tileSize(std::span<const Point> sizes) const;
  int tilesAcross(Point tile, int count, const ViewSize& view) const;

  int requestedColumns_ = 0;
  int requestedRows_ = 0;
  bool squareTiles_ = false;
  HAlign tileHorizontalAlign_ = HAlign::Center;
  VAlign tileVerticalAlign_ = VAlign::Center;
};

/// Fills row after row, and grows downward.
class TiledRowsLayout : public TiledLayout {
public:
  TiledRowsLayout() : TiledLayout(Axis::Vertical) {}
};

/// Fills column after column, and grows to the right.
class TiledColumnsLayout : public TiledLayout {
public:
  TiledColumnsLayout() : TiledLayout(Axis::Horizontal) {}
};

}  // namespace vyx
