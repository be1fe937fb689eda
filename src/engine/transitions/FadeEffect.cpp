/*
 * Hides a scene change behind a black quad whose alpha is tweened. `setup` has to run first, since
 * it makes the quad that the other methods use. Closing and opening share `fade`, and `invert_`
 * decides which of the two darkens.
 */
#include "engine/transitions/FadeEffect.h"

#include "engine/ScreenFit.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace vyx {
namespace {

constexpr double DARKEN_TIME = 0.3;
constexpr double BRIGHTEN_TIME = 0.4;
constexpr std::uint32_t BLACK = 0;

}  // namespace

void FadeEffect::setup() {
  const Rect area = ScreenFit::getVisibleArea();
  cover_ = make<Quad>(ScreenFit::sceneWidthAndMargin, ScreenFit::sceneHeight, BLACK);
  cover_->setPosition(area.x, area.y);
  cover_->setAlpha(0);
}

void FadeEffect::finish(Sprite& container) {
  container.removeChild(cover_);
  // Or its next close would begin black.
  if (!invert_) cover_->setAlpha(0);
}

void FadeEffect::close(Sprite& container, const Action& callback) {
  fade(container, !invert_, callback);
}

// The cover leaves the container before the caller hears of the end, so the callback finds the
// scene uncovered.
void FadeEffect::open(Sprite& container, const Action& callback) {
  fade(container, invert_, bind([this, callback] {
         cover_->removeFromParent();
         callback();
       }));
}

void FadeEffect::fade(Sprite& container, bool darken, const Action& callback) {
  // Stopped first: an interrupted open takes the cover away as it ends.
  TweenAnimator::stopTween(cover_);
  container.addChild(cover_);
  const auto* name = darken ? "FADEIN_CURRENT_ALPHA" : "FADEOUT_CURRENT_ALPHA";
  // Darkening takes 0.3 and brightening 0.4. When no tween starts, nothing would answer later, so
  // the callback runs at once.
  if (!TweenAnimator::startTween(cover_, name, {{"time", darken ? DARKEN_TIME : BRIGHTEN_TIME}}, callback)) callback();
}

}  // namespace vyx
