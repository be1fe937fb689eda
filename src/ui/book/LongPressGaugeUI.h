#pragma once

#include "base/Callback.h"
#include "platform/display/Sprite.h"

namespace vyx {

class CircleGauge;

/// The ring that fills under a finger resting on a book: it shrinks away when the press is given up, and flashes when
/// the press completes.
class LongPressGaugeUI : public Object {
public:
  void setupLayout(const Ref<Sprite>& sprite);
  /// On top of `parent`, centred on `location` and a little below its top.
  void start(DisplayObjectContainer& parent, const DisplayObject& location);
  /// Does nothing, and does not call back, while no press runs.
  void finish(bool canceled, const Action& callback = {});
  bool isPressing() const { return pressing_; }

protected:
  void onDispose() override;

private:
  void takeAway(const Action& callback);

  Ref<Sprite> root_;
  Ref<Sprite> gaugeSprite_;
  Ref<CircleGauge> gauge_;
  Ref<CircleGauge> glow_;
  bool pressing_ = false;
};

}  // namespace vyx
