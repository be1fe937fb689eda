#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ControlSkin.h"
#include "platform/controls/Insets.h"

namespace vyx {

/// Shows how far a scroller has come: an upright thumb on a one-piece track. It takes no touches.
class ScrollBar : public Control {
public:
  VYX_PROPERTIES;

  ScrollBar();

  /// `page` is the length of the view.
  void setRange(double position, double maximum, double page);

  /// The track fills the bar. The thumb runs down its middle, in the proportion of the two skins' widths.
  const Ref<DisplayObject>& trackSkin() const { return track_.object(); }
  const Ref<DisplayObject>& thumbSkin() const { return thumb_.object(); }
  void setTrackSkin(const Ref<DisplayObject>& skin);
  void setThumbSkin(const Ref<DisplayObject>& skin);
  /// Around the thumb's way.
  const Insets& padding() const { return *padding_; }
  void setPadding(const Insets& padding);

protected:
  std::type_index styleKind() const override { return typeid(ScrollBar); }
  void draw() override;

private:
  ControlSkin track_;
  ControlSkin thumb_;
  Styled<Insets> padding_;
  double position_ = 0;
  double maximum_ = 0;
  double page_ = 0;
};

}  // namespace vyx
