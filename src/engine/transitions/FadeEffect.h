#pragma once

#include "engine/transitions/TransitionEffect.h"

namespace vyx {

class Quad;

/// A fade through black. The inverted one brightens to close and darkens to open.
class FadeEffect : public TransitionEffect {
public:
  explicit FadeEffect(bool invert = false) : invert_(invert) {}

  void setup() override;
  void finish(Sprite& container) override;
  void close(Sprite& container, const Action& callback) override;
  void open(Sprite& container, const Action& callback) override;

private:
  void fade(Sprite& container, bool darken, const Action& callback);

  bool invert_;
  Ref<Quad> cover_;
};

}  // namespace vyx
