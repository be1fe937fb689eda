/*
 * Masks the container with a textured shape and tweens its scale, from 25 to 0 to close and from 0
 * to 25 to open. `setup` makes the shape and must come first. Every wipe is answered through
 * `complete`, whether its time ran out, `finish` cut it short or another wipe took over.
 */
#include "engine/transitions/WipeEffect.h"

#include "engine/ScreenFit.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/animation/Tween.h"
#include "platform/display/assets/AssetManager.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "sorv/display/TextureMaskStyle.h"

namespace vyx {
namespace {

constexpr double WIPE_TIME = 0.7;
constexpr double OPEN_SCALE = 25;
constexpr double PIVOT_DROP = 20;

}  // namespace

void WipeEffect::setup() {
  shape_ = make<Image>(AssetManager::global().getTexture("assets-wipe"));
  shape_->setStyle(make<TextureMaskStyle>());
  shape_->setPivotX(shape_->width() / 2);
  // The pivot lies 20 past half the height, at 120 for a height of 200, and that point sits on the
  // centre of the visible area while the shape scales.
  shape_->setPivotY(shape_->height() / 2 + PIVOT_DROP);
  shape_->setPosition(ScreenFit::getVisibleArea().center());
}

void WipeEffect::finish(Sprite& container) {
  container.setMask(nullptr);
  Display::setSkipUnchangedFrames(true);
  shape_->setTouchable(false);
  // Now and not when its time is up, where its answer would lift the cover that has taken its place.
  if (tween_) complete();
}

void WipeEffect::close(Sprite& container, const Action& callback) {
  wipe(container, true, callback);
}

void WipeEffect::open(Sprite& container, const Action& callback) {
  wipe(container, false, bind([this, &container, callback] {
         // `complete` has already cleared `tween_` when this runs, so `finish` only clears up and
         // does not answer a second time.
         finish(container);
         callback();
       }));
}

// The interruption is a loop because the callback that `complete` runs may itself start a wipe and
// set `tween_` again.
void WipeEffect::wipe(Sprite& container, bool closing, const Action& callback) {
  // An interrupted wipe answers now, so that its end cannot undo this one's mask.
  while (tween_) complete();

  // Stays off until `finish` turns it on again, which after a close is later than the end of the
  // tween.
  Display::setSkipUnchangedFrames(false);
  shape_->setScale(closing ? OPEN_SCALE : 0);
  shape_->setTouchable(closing);
  container.setMask(shape_);

  onComplete_ = callback;
  tween_ = make<Tween>(*shape_, WIPE_TIME, closing ? "easeOutSine" : "easeInSine");
  tween_->scaleTo(closing ? 0 : OPEN_SCALE);
  tween_->setOnComplete(bind(&WipeEffect::complete));
  EngineCore::tweenJuggler().add(tween_);
}

// Each member is emptied before its old value is used, so a callback that starts a new wipe sets
// members that nothing here overwrites afterwards.
void WipeEffect::complete() {
  EngineCore::tweenJuggler().remove(std::exchange(tween_, nullptr));
  std::exchange(onComplete_, nullptr)();
}

}  // namespace vyx
