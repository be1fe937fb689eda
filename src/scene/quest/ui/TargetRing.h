#pragma once

#include "layout/tween/TweenAnimator.h"

namespace vyx {

/// The turning ring round a panel or an enemy that a skill may aim at.
struct TargetRing {
  static void show(const Ref<DisplayObject>& ring) {
    ring->setVisible(true);
    ring->setAlpha(1);
    TweenAnimator::startItself(ring, "target");
  }
  static void hide(const Ref<DisplayObject>& ring) {
    ring->setAlpha(0);
    ring->setVisible(false);
  }
};

}  // namespace vyx
