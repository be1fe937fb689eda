/*
 * Holds the settings of a row of page dots; each setter invalidates the control on a real change,
 * and `draw` builds the dots from them.
 */
#pragma once

#include "platform/controls/Control.h"

namespace vyx {

/// A centred row of dots, one for each page. It takes no touches.
class PageIndicator : public Control {
public:
  VYX_PROPERTIES;

  using SymbolFactory = Callback<Ref<DisplayObject>()>;

  PageIndicator() { setTouchable(false); }

  int pageCount() const { return pageCount_; }
  void setPageCount(int count) { change(pageCount_, count); }
  // Counted from zero and not limited here: an index outside the row simply leaves no dot
  // selected.
  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index) { change(selectedIndex_, index); }
  double gap() const { return gap_; }
  void setGap(double gap) { change(gap_, gap); }
  void setNormalSymbolFactory(const SymbolFactory& factory) { change(normalFactory_, factory); }
  void setSelectedSymbolFactory(const SymbolFactory& factory) { change(selectedFactory_, factory); }

protected:
  void draw() override;

private:
  Ref<DisplayObject> makeSymbol(bool selected) const;

  // Called anew for its dots in each `draw`, which disposes the former ones, so it must return a
  // fresh object every time.
  SymbolFactory normalFactory_;
  SymbolFactory selectedFactory_;
  int pageCount_ = 1;
  int selectedIndex_ = 0;
  double gap_ = 0;
};

}  // namespace vyx
