/*
 * Rebuilds a row of symbols whenever the control is drawn, one for each page, and lets a temporary
 * horizontal layout centre and measure them.
 */
#include "platform/controls/PageIndicator.h"

#include <algorithm>

#include "platform/controls/layout/LinearLayout.h"
#include "platform/display/Quad.h"

namespace vyx {
namespace {

/// The count may come from a layout file, and no screen has room for more.
constexpr int MAX_DOTS = 100;
constexpr double PLAIN_SIDE = 12;
constexpr std::uint32_t PLAIN_COLOR = 0x808080;

}  // namespace

const PropertyList& PageIndicator::classProperties() {
  using P = PageIndicator;
  static const PropertyList list(Control::classProperties(),
                                 {
                                     property<&P::pageCount, &P::setPageCount>("pageCount"),
                                     property<&P::selectedIndex, &P::setSelectedIndex>("selectedIndex"),
                                     property<&P::gap, &P::setGap>("gap"),
                                 });
  return list;
}

Ref<DisplayObject> PageIndicator::makeSymbol(bool selected) const {
  // A factory that gives null falls through to a plain square, white for the selected page and
  // grey for the others.
  if (Ref<DisplayObject> symbol = selected ? selectedFactory_() : normalFactory_()) return symbol;
  return make<Quad>(PLAIN_SIDE, PLAIN_SIDE, selected ? Vertex::WHITE : PLAIN_COLOR);
}

void PageIndicator::draw() {
  // The former symbols are disposed, so a change of the index alone also makes new ones.
  removeChildren(0, -1, true);
  // With 250 pages there are 100 dots, and index 120 marks none of them. A count of zero or less
  // adds nothing.
  for (int page = 0; page < std::min(pageCount_, MAX_DOTS); ++page) addChild(makeSymbol(page == selectedIndex_));
  const auto row = make<HorizontalLayout>();
  row->setGap(gap_);
  row->setHorizontalAlign(HAlign::Center);
  row->setVerticalAlign(VAlign::Center);
  setMeasuredSize(row->layOut(children(), {explicitWidth(), explicitHeight()}));
}

}  // namespace vyx
