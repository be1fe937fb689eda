#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/text/TextField.h"

namespace vyx {

/// The frame rate, memory and draw calls in a corner of the screen: see `Display::setShowStats`.
class StatsDisplay : public Sprite {
public:
  StatsDisplay();

  /// The readings change twice a second.
  double fps() const { return fps_; }
  /// In MiB.
  double memory() const { return memory_; }

  void countFrame(double seconds);

private:
  Ref<TextField> text_;
  double seconds_ = 0;
  int frames_ = 0;
  double fps_ = 0;
  double memory_ = 0;
};

}  // namespace vyx
