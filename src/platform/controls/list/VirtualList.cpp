/*
 * Shows a long run of rows with renderers for just those in view, plus a header that may be
 * pinned. Setters mark rows or cells stale; `layOutContent` then reloads the rows, repeats
 * arranging, scrolling, choosing and measuring until the sizes hold, and places the renderers.
 * Rows not yet measured borrow a typical size of their kind, and an anchor corrects the scroll
 * position when sizes or rows change. `rows_`, `measured_` and `cells_` share row numbers,
 * `shown_` is sorted by row, and renderers that leave it wait among the spares of their kind.
 */
#include "platform/controls/list/VirtualList.h"

#include <algorithm>
#include <unordered_map>

#include "platform/controls/layout/LinearLayout.h"
#include "platform/controls/list/LabelItemRenderer.h"
#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

/// Measuring the rows in view may bring others into it. What is left after so many passes goes on in the next round.
constexpr int MAX_PASSES = 8;
/// For rows whose pictures have not arrived: without a size, all of them would be in view.
constexpr Point PLACEHOLDER_SIZE(64, 64);

bool isEmpty(Point size) {
  return !(size.x > 0 && size.y > 0);
}

}  // namespace

/// The scrolled parent of the renderers.
class VirtualList::Pane : public Control {
public:
  /// What scrolls under a header that stays in view passes out of sight at its far edge, as at the list's own.
  void render(Painter& painter) override {
    validate();
    const auto* list = static_cast<VirtualList*>(parent());
    const DisplayObject* pinned = list ? list->pinned_.get() : nullptr;
    if (!pinned || pinned->parent() != this) return Control::render(painter);
    const Axis axis = list->layout_->axis();
    const double end = upright(axis, pinned->getBounds(this)).bottom();
    {
      // In upright coordinates the scroll axis is y, so one rectangle serves both directions. The
      // block ends the mask before the header itself is drawn.
      const Painter::Masked beyond(painter, upright(axis, Rect(-FAR, end, 2 * FAR, FAR)));
      for (int i = 0; i < numChildren(); ++i) {
        const DisplayObject& child = *children()[i];
        if (&child != pinned && !child.isMask()) painter.drawChild(*children()[i]);
      }
    }
    painter.drawChild(*list->pinned_);
  }

protected:
  void onChildResized() override {
    auto* list = static_cast<VirtualList*>(parent());
    // During validation the list measures its renderers itself, so their resizing needs no further
    // round.
    if (list && !list->isValidating()) list->invalidate();
  }

private:
  /// Farther than any list reaches.
  static constexpr double FAR = 1e7;
};

const PropertyList& VirtualList::classProperties() {
  static const PropertyList list(Scroller::classProperties(),
                                 {property<&VirtualList::layout, &VirtualList::setLayout>("layout")});
  return list;
}

VirtualList::VirtualList() : Scroller(make<Pane>()) {
  setLayout(nullptr);
}

void VirtualList::setLayout(const Ref<CellLayout>& layout) {
  // There is no former layout when the constructor calls this.
  if (layout_) layout_->removeEventListener(Event::CHANGE, bind(&VirtualList::invalidateCells));
  layout_ = layout ? layout : make<VerticalLayout>();
  layout_->addEventListener(Event::CHANGE, bind(&VirtualList::invalidateCells));
  invalidateCells();
}

std::vector<Ref<ItemRenderer>> VirtualList::renderers() const {
  std::vector<Ref<ItemRenderer>> all;
  for (const Shown& shown : shown_) all.push_back(shown.renderer);
  return all;
}

Ref<ItemRenderer> VirtualList::itemToItemRenderer(const ListItem& item) const {
  // Searches only the renderers in use, so an item out of view gives null.
  const auto found =
      std::ranges::find_if(shown_, [&item](const Shown& shown) { return shown.renderer->data() == item; });
  return found != shown_.end() ? found->renderer : nullptr;
}

void VirtualList::readjustLayout() {
  for (const Shown& shown : shown_) shown.renderer->readjustLayout();
  invalidate();
}

void VirtualList::invalidateRows() {
  rowsAreStale_ = true;
  invalidate();
}

void VirtualList::invalidateCells() {
  cellsAreStale_ = true;
  invalidate();
}

VirtualList::Kind& VirtualList::kindOf(int kind) {
  if (kind >= std::ssize(kinds_)) kinds_.resize(kind + 1);
  return kinds_[kind];
}

void VirtualList::setFactory(int kind, RendererFactory factory) {
  if (kindOf(kind).factory == factory) return;
  // Everything shown joins the spares first, so that renderers of this kind are removed below with
  // the waiting ones. Those of other kinds can be taken up again by the next layout.
  for (const Shown& shown : std::exchange(shown_, {})) putAside(shown);
  const Kind former = std::exchange(kindOf(kind), {std::move(factory), {}, {}});
  for (const auto& renderer : former.spare) renderer->removeFromParent(true);
  std::ranges::fill(measured_, std::nullopt);
  invalidateCells();
}

void VirtualList::scrollToRow(int group, int index, double seconds) {
  destination_ = {group, index, seconds};
  invalidate();
}

void VirtualList::layOutContent() {
  if (std::exchange(arrangedView_, viewSize()) != viewSize()) cellsAreStale_ = true;
  if (std::exchange(rowsAreStale_, false)) reloadRows();
  int pinned = -1;
  // A row guessed at 40 that measures 60 makes the cells stale again, and the next pass arranges
  // it with 60. That may bring other rows into view, which are then measured in turn.
  for (int pass = 0; pass == 0 || (cellsAreStale_ && pass < MAX_PASSES); ++pass) {
    arrangeCells();
    headForDestination();
    const Range range = rowsInView();
    pinned = range.first < range.end ? pinnedRow(range.first) : -1;
    showRows(range, pinned);
    measureShown();
  }
  // While sizes still change, the destination's place may move, so it is kept for the next round.
  // Once they hold it is dropped, even if no row matched.
  if (cellsAreStale_) {
    invalidate();
  } else {
    destination_.reset();
  }
  placeShown(pinned);
}

/// An item that is still there keeps its measured size and its renderer.
void VirtualList::reloadRows() {
  std::vector<Row> fresh;
  collectRows(fresh);
  std::unordered_map<const void*, int> formerRows;
  for (int row = 0; row < std::ssize(rows_); ++row) {
    if (measured_[row]) formerRows.emplace(rows_[row].item.identity(), row);
  }
  std::vector<std::optional<Point>> measured(fresh.size());
  std::unordered_map<int, int> freshRows;
  for (int row = 0; row < std::ssize(fresh); ++row) {
    // Taking the entry out lets a former row pass to one new row at most, so an item listed twice
    // cannot claim the same renderer twice.
    const auto former = formerRows.extract(fresh[row].item.identity());
    if (!former || rows_[former.mapped()].kind != fresh[row].kind) continue;
    measured[row] = measured_[former.mapped()];
    freshRows[former.mapped()] = row;
  }

  anchor_.reset();
  // The view is held only when rows were added, and at the very start only if the list asks for
  // it.
  const bool keepsView =
      fresh.size() > rows_.size() && (keepsViewAtStart_ || scrollAxis(layout_->axis()).position() != 0);
  for (const Shown& shown : std::exchange(shown_, {})) {
    const auto moved = freshRows.find(shown.row);
    if (moved == freshRows.end()) {
      putAside(shown);
      continue;
    }
    // `cells_` still describes the old rows here; the start has to be read before the next
    // arrangement overwrites it.
    if (keepsView && !anchor_ && canAnchor(shown.row)) anchor_ = {moved->second, uprightCell(shown.row).y};
    shown_.push_back({moved->second, shown.kind, shown.renderer});
  }
  // Items may have changed order, and the binary searches in `showRows` need ascending rows.
  std::ranges::sort(shown_, {}, &Shown::row);
  rows_ = std::move(fresh);
  measured_ = std::move(measured);
  cells_.resize(rows_.size());
  cellsAreStale_ = true;
  // Needs the new `rows_`. Kept renderers are filled too, since a record can change and keep its
  // identity.
  for (const Shown& shown : shown_) fill(*shown.renderer, shown.row);
}

void VirtualList::arrangeCells() {
  if (cellsAreStale_) {
    sizes_.clear();
    for (int row = 0; row < std::ssize(rows_); ++row)
      sizes_.push_back(measured_[row] ? *measured_[row] : typicalSize(row));
    arrangedSize_ = layout_->arrange(sizes_, arrangedView_, cells_);
    cellsAreStale_ = false;
    content().setSize(arrangedSize_.x, arrangedSize_.y);
    if (const auto anchor = std::exchange(anchor_, std::nullopt)) {
      // An anchor row that moved from 400 to 900 shifts the position by 500, and so stays where it
      // was in view. This must precede `rowsInView`, which reads the position.
      scrollAxis(layout_->axis()).shift(uprightCell(anchor->row).y - anchor->start);
    }
  }
  setContentSize(arrangedSize_);
}

Point VirtualList::typicalSize(int row) {
  const int kind = rows_[row].kind;
  if (!kindOf(kind).typicalSize) {
    const Shown sample = acquire(row);
    // The sample becomes a spare, so `showRows` can use it for a real row.
    putAside(sample);
    sample.renderer->validate();
    kindOf(kind).typicalSize = Point(sample.renderer->width(), sample.renderer->height());
  }
  // An empty sample is remembered as well, so it is not repeated for every row; `measureShown`
  // replaces it once a row of the kind has a real size.
  const Point size = kindOf(kind).typicalSize.value_or(Point());
  return isEmpty(size) ? PLACEHOLDER_SIZE : size;
}

void VirtualList::headForDestination() {
  if (!destination_) return;
  const Destination to = *destination_;
  const auto found =
      std::ranges::find_if(rows_, [&to](const Row& row) { return row.group == to.group && row.index == to.index; });
  if (found == rows_.end()) return;
  const Axis axis = layout_->axis();
  const double middle = uprightCell(static_cast<int>(found - rows_.begin())).center().y;
  // The last row scrolls to the very end. Any other is centred: a middle at 500 in a view 300 high
  // gives 350, and a middle at 100 gives 0 instead of -50.
  const double position = found + 1 == rows_.end() ? scrollAxis(axis).maximum()
                                                   : std::max(middle - upright(axis, viewArea()).height / 2, 0.0);
  headFor(axis, position, to.seconds);
}

VirtualList::Range VirtualList::rowsInView() {
  const Axis axis = layout_->axis();
  const double start = scrollAxis(axis).position();
  const double end = start + upright(axis, viewArea()).height;
  // Both searches need cells in order along the axis. With cells 40 high and without gaps, a
  // position of 100 and a view 100 high give first 2 and end 5; a cell that merely touches an edge
  // stays out.
  const auto first =
      std::ranges::partition_point(cells_, [=](Rect cell) { return upright(axis, cell).bottom() <= start; });
  const auto last = std::partition_point(first, cells_.end(), [=](Rect cell) { return upright(axis, cell).y < end; });
  return {static_cast<int>(first - cells_.begin()), static_cast<int>(last - cells_.begin())};
}

void VirtualList::showRows(Range range, int pinned) {
  // Rows that leave go first, so that their renderers can serve the rows that enter.
  std::erase_if(shown_, [&](const Shown& shown) {
    const bool stays = shown.row == pinned || (shown.row >= range.first && shown.row < range.end);
    if (!stays) putAside(shown);
    return !stays;
  });
  const auto show = [this](int row) {
    if (std::ranges::binary_search(shown_, row, {}, &Shown::row)) return;
    Shown fresh = acquire(row);
    shown_.insert(std::ranges::lower_bound(shown_, row, {}, &Shown::row), std::move(fresh));
  };
  if (pinned >= 0) show(pinned);
  for (int row = range.first; row < range.end; ++row) show(row);
}

void VirtualList::putAside(const Shown& shown) {
  // The renderer remains a child of the content for now, which spares removing and adding it when
  // it is reused in the same round. `placeShown` takes out those left over.
  kindOf(shown.kind).spare.push_back(shown.renderer);
}

VirtualList::Shown VirtualList::acquire(int row) {
  const int kind = rows_[row].kind;
  Ref<ItemRenderer> renderer;
  if (auto& spare = kindOf(kind).spare; !spare.empty()) {
    renderer = std::move(spare.back());
    spare.pop_back();
  } else {
    renderer = kindOf(kind).factory();
    if (!renderer) renderer = make<LabelItemRenderer>();
  }
  // Filled before it is added, so that its owner is set by the time it joins the content.
  fill(*renderer, row);
  if (renderer->parent() != &content()) content().addChild(renderer);
  return {row, kind, renderer};
}

void VirtualList::fill(ItemRenderer& renderer, int row) {
  renderer.owner_ = this;
  renderer.index_ = rows_[row].index;
  renderer.groupIndex_ = rows_[row].group;
  renderer.setData(rows_[row].item);
}

void VirtualList::measureShown() {
  const double position = scrollAxis(layout_->axis()).position();
  std::optional<Anchor> known;
  // By index, since a renderer that is filled may reach back into the list.
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const Shown shown = shown_[i];
    shown.renderer->validate();
    const Point size(shown.renderer->width(), shown.renderer->height());
    // A row without a size yet keeps its guessed one.
    if (isEmpty(size)) continue;
    // Looks for the first row whose size was known before this pass, so it must run before the new
    // size is stored.
    if (!known && measured_[shown.row] && canAnchor(shown.row)) known = {shown.row, uprightCell(shown.row).y};
    measured_[shown.row] = size;
    if (auto& typical = kindOf(shown.kind).typicalSize; isEmpty(typical.value_or(Point()))) typical = size;
    if (size != sizes_[shown.row]) cellsAreStale_ = true;
  }
  // A row that turns out larger or smaller than was guessed must not move those that the player already sees.
  if (cellsAreStale_ && position > 0) anchor_ = known;
}

void VirtualList::placeShown(int pinned) {
  for (std::size_t kind = 0; kind < kinds_.size(); ++kind) {
    for (std::size_t i = 0; i < kinds_[kind].spare.size(); ++i) kinds_[kind].spare[i]->removeFromParent();
  }
  pinned_ = nullptr;
  for (const Shown& shown : shown_) {
    Rect cell = uprightCell(shown.row);
    if (shown.row == pinned) {
      cell.y = pinnedStart(pinned);
      pinned_ = shown.renderer;
    }
    // Applying `upright` again turns the cell back to the real axes.
    placeBounds(*shown.renderer, layout_->placeInCell(upright(layout_->axis(), cell), sizes_[shown.row]));
    if (shown.row == pinned) content().addChild(shown.renderer);
  }
}

/// At the top of the view, until the next group pushes it out.
double VirtualList::pinnedStart(int row) {
  const Rect cell = uprightCell(row);
  double start = scrollAxis(layout_->axis()).position();
  const auto next =
      std::ranges::find_if(shown_, [&](const Shown& shown) { return rows_[shown.row].group > rows_[row].group; });
  // With the position at 300, a header 40 high and the next group at 320, the header starts at
  // 280, so 20 of it are pushed out.
  if (next != shown_.end()) start = std::min(start, uprightCell(next->row).y - cell.height);
  // A position of -20 leaves a header whose cell starts at 0 in its own place.
  return std::max(start, cell.y);
}

void VirtualList::onDispose() {
  // Spares may no longer be children of the content, so they are disposed here; the shown ones are
  // left to the base class.
  for (const Kind& kind : std::exchange(kinds_, {})) {
    for (const auto& renderer : kind.spare) renderer->dispose();
  }
  shown_.clear();
  pinned_ = nullptr;
  Scroller::onDispose();
}

}  // namespace vyx
