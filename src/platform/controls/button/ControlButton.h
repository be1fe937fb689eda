#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ControlSkin.h"
#include "platform/controls/Insets.h"
#include "platform/display/text/TextField.h"

namespace vyx {

/// The kit's button: a stretched skin and a label. A tap dispatches `Event::TRIGGERED`, without bubbling.
/// It is touched anywhere in its rectangle, and measures to its skin or label.
class ControlButton : public Control {
public:
  VYX_PROPERTIES;

  enum class State { Up, Down, Disabled };

  ControlButton();

  State currentState() const { return state_; }
  void setIsEnabled(bool value) override;

  const std::string& label() const { return label_; }
  void setLabel(const std::string& label) { change(label_, label); }
  const Ref<TextFormat>& labelFormat() const { return *labelFormat_; }
  void setLabelFormat(const Ref<TextFormat>& format);
  /// Around the label.
  const Insets& padding() const { return *padding_; }
  void setPadding(const Insets& padding);

  /// A skin that is replaced is not disposed.
  const Ref<DisplayObject>& defaultSkin() const { return defaultSkin_.object(); }
  void setDefaultSkin(const Ref<DisplayObject>& skin) { setSkin(defaultSkin_, skin); }
  /// Null keeps the other skin while pressed.
  const Ref<DisplayObject>& downSkin() const { return downSkin_.object(); }
  void setDownSkin(const Ref<DisplayObject>& skin) { setSkin(downSkin_, skin); }
  /// About its middle; only the picture grows.
  double scaleWhenDown() const { return *scaleWhenDown_; }
  void setScaleWhenDown(double scale) { scaleWhenDown_.set(scale); }

  void render(Painter& painter) override;
  DisplayObject* hitTest(Point localPoint) override { return DisplayObject::hitTest(localPoint); }

protected:
  virtual void changeState(State state);
  /// A tap: dispatches the event.
  virtual void trigger();
  /// The skin that shows while it is not pressed.
  virtual const ControlSkin& restingSkin() const { return defaultSkin_; }
  void setSkin(ControlSkin& slot, const Ref<DisplayObject>& skin);
  std::type_index styleKind() const override { return typeid(ControlButton); }
  void draw() override;

private:
  void onButtonTouch(Event& event);
  void rest();
  Point refreshLabel();

  ControlSkin defaultSkin_;
  ControlSkin downSkin_;
  Weak<DisplayObject> shownSkin_;
  Ref<TextField> labelField_;
  std::string label_;
  Styled<Ref<TextFormat>> labelFormat_;
  Styled<Insets> padding_;
  Styled<double> scaleWhenDown_ = 1;
  State state_ = State::Up;
  std::optional<int> touchId_;
};

}  // namespace vyx
