#pragma once

#include "engine/transitions/TransitionEffect.h"

namespace vyx {

class Image;
class Tween;

/// Shows the scenes through a shape that shrinks to nothing, or grows from it.
class WipeEffect : public TransitionEffect {
public:
  void setup() override;
  void finish(Sprite& container) override;
  void close(Sprite& container, const Action& callback) override;
  void open(Sprite& container, const Action& callback) override;

private:
  void wipe(Sprite& container, bool closing, const Action& callback);
  void complete();

  Ref<Image> shape_;
  Ref<Tween> tween_;
  Action onComplete_;
};

}  // namespace vyx
