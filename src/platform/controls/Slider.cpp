/*
 * Turns touches into a value and the value into the place of a thumb on a track. `onTouch` maps a
 * position to the range and calls `setValue`; `draw` does the reverse, and both rely on `travel`
 * so that the thumb's middle follows the finger. The stored value stays raw, and `value` applies
 * step and limits whenever it is read.
 */
#include "platform/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/display/input/TouchEvent.h"

namespace vyx {

const PropertyList& Slider::classProperties() {
  static const PropertyList list(Control::classProperties(),
                                 {
                                     property<&Slider::value, &Slider::setValue>("value"),
                                     property<&Slider::minimum, &Slider::setMinimum>("minimum"),
                                     property<&Slider::maximum, &Slider::setMaximum>("maximum"),
                                     property<&Slider::step, &Slider::setStep>("step"),
                                     property<&Slider::direction, &Slider::setDirection>("direction"),
                                 });
  return list;
}

Slider::Slider() {
  addEventListener(TouchEvent::TOUCH, bind(&Slider::onTouch));
}

double Slider::value() const {
  // Steps count from the minimum, and the limits come last. From 0 to 10 with step 4, a raw 9
  // gives 8, while a raw 10 rounds to 12 and is cut to 10.
  const double stepped = step_ > 0 ? minimum_ + std::round((value_ - minimum_) / step_) * step_ : value_;
  return std::max(minimum_, std::min(maximum_, stepped));
}

void Slider::setValue(double value) {
  const double former = this->value();
  change(value_, value);
  // Compares what `value` reports, so a drag within one step dispatches nothing.
  if (this->value() != former) dispatchEventWith(Event::CHANGE);
}

void Slider::setThumbSkins(const Ref<DisplayObject>& normal, const Ref<DisplayObject>& down) {
  thumb_.normal.set(*this, normal);
  thumb_.down.set(*this, down);
  invalidate();
}

void Slider::setTrackSkins(const Ref<DisplayObject>& normal, const Ref<DisplayObject>& down) {
  track_.normal.set(*this, normal);
  track_.down.set(*this, down);
  invalidate();
}

/// The way of the thumb's middle, which lies in the middle of the slider's length.
double Slider::travel() const {
  // A slider 200 long with a thumb of 20 gives 180. The floor of 1 keeps `onTouch` from dividing
  // by zero when the thumb fills the slider.
  return std::max(along(direction_, actualSize() - thumb_.normal.naturalSize()), 1.0);
}

void Slider::onTouch(Event& event) {
  const Touch* touch = event.as<TouchEvent>().getTouch(*this);
  const bool isDown = touch && touch->phase != TouchPhase::Hover && touch->phase != TouchPhase::Ended;
  change(pressed_, isDown && !touch->cancelled && isEnabled());
  if (!pressed_) return;
  const double offset = along(direction_, touch->getLocation(*this) - ownArea().center()) / travel();
  // Range 0 to 1, length 200, travel 180: a touch at 145 is 45 past the centre, an offset of 0.25,
  // hence 0.75. The sign flips when vertical, since y grows downward. Results beyond the ends are
  // limited by `value`.
  setValue(std::lerp(minimum_, maximum_, 0.5 + (direction_ == Axis::Horizontal ? offset : -offset)));
}

const ControlSkin& Slider::show(const Part& part) const {
  const bool down = pressed_ && part.down;
  part.normal.setVisible(!down);
  part.down.setVisible(down);
  return down ? part.down : part.normal;
}

void Slider::draw() {
  const Point thumbSize = thumb_.normal.naturalSize();
  const Point trackSize = track_.normal.naturalSize();
  setMeasuredSize({std::max(thumbSize.x, trackSize.x), std::max(thumbSize.y, trackSize.y)});
  // From here x is the thickness and y the length, whichever way the slider lies; the track's area
  // is turned back below.
  const Point room = upright(direction_, actualSize());

  const ControlSkin& track = show(track_);
  const double thickness = upright(direction_, track.naturalSize()).x;
  track.place(upright(direction_, Rect((room.x - thickness) / 2, 0, thickness, room.y)));

  const ControlSkin& thumb = show(thumb_);
  if (!thumb) return;
  // An empty range puts the thumb at the minimum end instead of dividing by zero.
  const double offset = (maximum_ > minimum_ ? (value() - minimum_) / (maximum_ - minimum_) : 0) - 0.5;
  const Point middle =
      ownArea().center() + (direction_ == Axis::Horizontal ? Point(offset, 0) : Point(0, -offset)) * travel();
  const Point size = thumb.naturalSize();
  thumb.place({middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y});
  // Brings the thumb to the front, because `ControlSkin::set` puts each new skin rearmost.
  addChild(thumb.object());
}

}  // namespace vyx
