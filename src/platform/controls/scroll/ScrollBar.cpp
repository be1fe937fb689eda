/*
 * Turns the three numbers of `setRange` into the length and place of a thumb on a track. Setters
 * only store values and skins; `draw` does the arithmetic.
 */
#include "platform/controls/scroll/ScrollBar.h"

#include <algorithm>

namespace vyx {
namespace {

constexpr double MIN_THUMB_LENGTH = 24;

}  // namespace

const PropertyList& ScrollBar::classProperties() {
  static const PropertyList list(Control::classProperties(),
                                 {
                                     property<&ScrollBar::trackSkin, &ScrollBar::setTrackSkin>("trackSkin"),
                                     property<&ScrollBar::thumbSkin, &ScrollBar::setThumbSkin>("thumbSkin"),
                                     VYX_PADDING_PROPERTIES(ScrollBar),
                                 });
  return list;
}

ScrollBar::ScrollBar() {
  setTouchable(false);
}

void ScrollBar::setRange(double position, double maximum, double page) {
  change(position_, position);
  change(maximum_, maximum);
  change(page_, page);
}

void ScrollBar::setTrackSkin(const Ref<DisplayObject>& skin) {
  if (track_.set(*this, skin)) invalidate();
}

void ScrollBar::setThumbSkin(const Ref<DisplayObject>& skin) {
  if (thumb_.set(*this, skin)) invalidate();
}

void ScrollBar::setPadding(const Insets& padding) {
  if (padding_.set(padding)) invalidate();
}

void ScrollBar::draw() {
  const double naturalWidth = std::max(track_.naturalSize().x, thumb_.naturalSize().x);
  setMeasuredSize({naturalWidth, track_.naturalSize().y});
  track_.place(ownArea());
  // A natural width of zero would be a divisor below.
  if (!thumb_ || naturalWidth <= 0) return;

  const Rect way = padding().inside(actualSize());
  // Beyond an end the thumb shrinks against it.
  const double position = std::clamp(position_, 0.0, std::max(maximum_, 0.0));
  // The view's share of the content: a page of 400 with a maximum of 600 gives 0.4, and pulled 50
  // past an end, 350 / 1000 = 0.35.
  const double share = maximum_ > 0 ? (page_ - std::abs(position_ - position)) / (page_ + maximum_) : 1;
  // The limit to the way comes last, so a bar shorter than the least thumb length is not overrun.
  const double length = std::min(std::max(way.height * share, MIN_THUMB_LENGTH), way.height);
  const double width = way.width * thumb_.naturalSize().x / naturalWidth;
  const double progress = maximum_ > 0 ? position / maximum_ : 0;
  // Progress is spread over what the thumb leaves free, so at the maximum it ends exactly with the
  // way.
  thumb_.place({way.center().x - width / 2, way.y + (way.height - length) * progress, width, length});
  addChild(thumb_.object());
}

}  // namespace vyx
