#pragma once

#include <vector>

#include "platform/controls/layout/CellLayout.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/scroll/Scroller.h"

namespace vyx {

/// What flat and grouped lists share: only the rows in view have renderers, and those are recycled. A row that has not
/// been shown counts as large as the first of its kind. When rows are added above the view, the view stays with its
/// items, provided that they are the same `ListItem`s or records as before.
class VirtualList : public Scroller {
public:
  VYX_PROPERTIES;

  using RendererFactory = Callback<Ref<ItemRenderer>()>;

  /// A plain `VerticalLayout` at first.
  const Ref<CellLayout>& layout() const { return layout_; }
  void setLayout(const Ref<CellLayout>& layout);
  /// Without one, a row shows its item as a line of text.
  void setItemRendererFactory(RendererFactory factory) { setFactory(ITEM_KIND, std::move(factory)); }

  /// Those in use as of the last validation, in the order of their rows.
  std::vector<Ref<ItemRenderer>> renderers() const;
  /// Null unless the item's row is in view.
  Ref<ItemRenderer> itemToItemRenderer(const ListItem& item) const;
  /// Measures the rows in view again, without filling them.
  void readjustLayout();

protected:
  /// Rows of one kind share a factory.
  static constexpr int ITEM_KIND = 0;

  struct Row {
    ListItem item;
    int kind = ITEM_KIND;
    int group = 0;
    int index = 0;
  };

  VirtualList();

  virtual void collectRows(std::vector<Row>& rows) = 0;
  /// The header that stays in view while `row` is the first; -1 for none.
  virtual int pinnedRow([[maybe_unused]] int row) const { return -1; }

  const std::vector<Row>& rows() const { return rows_; }
  /// Rows added above also keep the view with its items when it rests at the start, or is pulled past it.
  void setKeepsViewAtStart(bool value) { keepsViewAtStart_ = value; }
  void invalidateRows();
  void setFactory(int kind, RendererFactory factory);
  /// At the next validation, if there is such a row then.
  void scrollToRow(int group, int index, double seconds);

  void layOutContent() override;
  void onScrolled() override { invalidate(); }
  void onDispose() override;

private:
  class Pane;
  struct Kind {
    RendererFactory factory;
    std::vector<Ref<ItemRenderer>> spare;
    std::optional<Point> typicalSize;
  };
  struct Shown {
    int row = 0;
    int kind = 0;
    Ref<ItemRenderer> renderer;
  };
  /// A row that is to keep its place in the view, and where its cell began.
  struct Anchor {
    int row = 0;
    double start = 0;
  };
  struct Destination {
    int group = 0;
    int index = 0;
    double seconds = 0;
  };
  struct Range {
    int first = 0;
    int end = 0;
  };

  void invalidateCells();
  void reloadRows();
  void arrangeCells();
  void headForDestination();
  Range rowsInView();
  void showRows(Range range, int pinned);
  void measureShown();
  void placeShown(int pinned);
  double pinnedStart(int row);
  void putAside(const Shown& shown);
  Shown acquire(int row);
  void fill(ItemRenderer& renderer, int row);
  Kind& kindOf(int kind);
  Point typicalSize(int row);
  /// Not a header: it may be pinned, and new rows may come between it and the old ones.
  bool canAnchor(int row) const { return rows_[row].index >= 0; }
  Rect uprightCell(int row) const { return upright(layout_->axis(), cells_[row]); }

  Ref<CellLayout> layout_;
  std::vector<Kind> kinds_;
  std::vector<Row> rows_;
  /// By row. A size is that of its renderer once it has had one.
  std::vector<std::optional<Point>> measured_;
  std::vector<Point> sizes_;
  std::vector<Rect> cells_;
  std::vector<Shown> shown_;
  /// The header that stays in view, as of the last placing; one of `shown_`.
  Ref<ItemRenderer> pinned_;
  std::optional<Anchor> anchor_;
  std::optional<Destination> destination_;
  ViewSize arrangedView_;
  Point arrangedSize_;
  bool rowsAreStale_ = true;
  bool cellsAreStale_ = true;
  bool keepsViewAtStart_ = false;
};

}  // namespace vyx
