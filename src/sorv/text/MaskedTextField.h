#pragma once

#include <vector>

#include "sorv/text/ColorTextField.h"

namespace vyx {

/// Shows only the characters that it is told to; a new text or look hides them all again. An index is a character's
/// place in the text (see `CharLocationInfo::idx`). Before the layout, requests to show wait for it and those to hide
/// do nothing.
class MaskedTextField : public ColorTextField {
public:
  VYX_PROPERTIES;

  using ColorTextField::ColorTextField;

  void showCharAt(int index);
  void hideCharAt(int index) { setCharVisible(index, false); }
  void showCharAll();
  void hideCharAll() { setAllVisible(false); }
  /// About the middle of that character or of the next one that is drawn; `point` itself when there is none.
  Point getCharPoint(int index, Point point = {}) const;

  /// For tweens: each whole value that is reached shows that character, and a negative one hides all.
  double showPos() const { return currPos_; }
  void setShowPos(double value);

  void setText(std::string_view text) override;
  void updateValuesFrom(const ColorTextField& from) override;
  void setAutoSize(TextAutoSize /*value*/) override {}

protected:
  void fillBatch(double width, double height) override;
  void onGlyphsOutdated() override;
  void onDispose() override;

private:
  static constexpr int ALL = -1;

  void setCharVisible(int index, bool visible);
  void setAllVisible(bool visible);
  void onMaskChanged();
  void layOutHidden(double width, double height);

  CharLocations charLocations_;
  std::vector<int> requestQueue_;
  int currPos_ = 0;
  bool laidOut_ = false;
  /// The next composition keeps what is shown, even if it lays the text out again.
  bool keepsMask_ = false;
};

}  // namespace vyx
