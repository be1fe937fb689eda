#pragma once

#include <array>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "protocol/Value.h"
#include "sorv/display/ScalableScrollContainer.h"

namespace vyx {

class ContainerButton;
class RenderTexture;
class TileSheet;

/// What the friend board and the guild board share: a square of slots turned into a diamond around slot 0, its grid,
/// the window that pans over it, its two scales and the move that brings a tapped slot to the middle. Slots are
/// numbered in a spiral from the centre, so that the first n² of them fill the n × n square around it for every odd n.
class AbilityBoard : public Object {
public:
  static constexpr int GRID_SIDE = 13;
  static constexpr int MAX_SLOTS = GRID_SIDE * GRID_SIDE;
  static constexpr double SPACE_WIDTH = 250;
  static constexpr double SPACE_HEIGHT = 250;
  static constexpr double GRID_WIDTH = 50;
  static constexpr double PADDING_W = 320;
  static constexpr double PADDING_TOP = 470;
  static constexpr double PADDING_BOTTOM = 470;
  static constexpr double SCALE_NEAR = 1;
  static constexpr double SCALE_FAR = 0.5;

  struct Cell {
    int column;
    int row;
  };
  /// The column and row of each slot.
  static const std::array<Cell, MAX_SLOTS>& elementMap();
  /// Where the slot's item stands in the icon layer.
  static Point slotPosition(int slot);
  /// The board's side at a level: the table's entry, or its last one past its end; 1 for an empty table. Never above
  /// the grid's.
  static int sideOf(const ByteList& sides, std::int32_t level);
  /// 1 goes to 0.5 and anything else to 1.
  static double toggledScale(double scale) { return scale == SCALE_NEAR ? SCALE_FAR : SCALE_NEAR; }

  int side() const { return side_; }
  int boardSize() const { return boardSize_; }
  double currentViewScale() const { return viewScale_; }

protected:
  /// The layers, which the screen's layout names.
  void findLayers(const DisplayObject& screen);
  /// Empties and hides the layers, and sets the side.
  void resetLayers(int side);
  /// Loads the line, draws the grid, and then calls `onGrid`.
  void buildGrid(Action onGrid);
  /// Once the last slot stands: the window's margins, the default view and the scale; the layers show.
  void setupScroll();
  void applyScale(double scale);
  /// Brings the slot's item to where slot 0 stood in the default view, a little higher; then `onEnd`.
  void moveToSlot(int slot, Action onEnd = {});
  bool isScrolling() const { return scroll_ && scroll_->isScrolling(); }
  /// Puts a slot's item in place, upright on the turned layer.
  static void standAt(DisplayObject& item, int slot);
  void releaseGrid();
  /// The slot's button is pictured into the board's one sheet at the next `drawPictures`, and shows that picture as its
  /// draw cache from then on.
  void askPicture(ContainerButton& button, int slot);
  void drawPictures();
  void onDispose() override;

  Ref<ScalableScrollContainer> scroll_;
  Ref<Sprite> base_;
  Ref<Sprite> icons_;
  Ref<Sprite> grid_;
  Ref<RenderTexture> gridTexture_;
  Point defaultView_;
  double viewScale_ = SCALE_NEAR;
  int side_ = 1;
  int boardSize_ = 1;

private:
  void drawGrid(const Ref<Texture>& line);
  /// Keeps the window's middle on the square of slots, measured on the unturned slot layer.
  void keepMiddleOnSlots();

  Ref<TileSheet> sheet_;
  Point sheetTile_;
  std::vector<std::pair<int, Ref<ContainerButton>>> asked_;
};

}  // namespace vyx
