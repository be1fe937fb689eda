#pragma once

#include "platform/controls/Axis.h"
#include "platform/controls/Control.h"
#include "platform/controls/ControlSkin.h"

namespace vyx {

/// A thumb on a track, whose value grows to the right or upward. A new value dispatches `Event::CHANGE`.
class Slider : public Control {
public:
  VYX_PROPERTIES;

  Slider();

  /// Between the minimum and the maximum, and on a step if there is one.
  double value() const;
  void setValue(double value);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double step() const { return step_; }
  void setMinimum(double value) { change(minimum_, value); }
  void setMaximum(double value) { change(maximum_, value); }
  void setStep(double value) { change(step_, value); }
  Axis direction() const { return direction_; }
  void setDirection(Axis direction) { change(direction_, direction); }

  /// The down skins, where given, show while it is touched.
  void setThumbSkins(const Ref<DisplayObject>& normal, const Ref<DisplayObject>& down = nullptr);
  void setTrackSkins(const Ref<DisplayObject>& normal, const Ref<DisplayObject>& down = nullptr);

  DisplayObject* hitTest(Point localPoint) override { return DisplayObject::hitTest(localPoint); }

protected:
  std::type_index styleKind() const override { return typeid(Slider); }
  void draw() override;

private:
  struct Part {
    ControlSkin normal;
    ControlSkin down;
  };

  void onTouch(Event& event);
  const ControlSkin& show(const Part& part) const;
  double travel() const;

  Part thumb_;
  Part track_;
  Axis direction_ = Axis::Horizontal;
  double value_ = 0;
  double minimum_ = 0;
  double maximum_ = 1;
  double step_ = 0;
  bool pressed_ = false;
};

}  // namespace vyx
