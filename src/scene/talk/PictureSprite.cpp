/*
 * Holds one image or effect as the sprite's only content and carries it through placing, showing
 * and a single hide. The constructor adds the content, start places and scales it, and showPicture
 * then centres the pivot on the content's bounds for the tweens. Hides gather their callbacks in a
 * shared list, and whichever route ends the hide goes through done, which disposes the sprite
 * before calling them.
 */
#include "scene/talk/PictureSprite.h"

#include "effects/player/EffectPlayer.h"
#include "effects/skeleton/SkeletonModel.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

/// The first model among an effect's children; one inside a nested effect counts until the outer one shows its own.
Ref<SkeletonModel> getChildSkeletonModel(const DisplayObjectContainer& effect) {
  Ref<SkeletonModel> found;
  for (const Ref<DisplayObject>& child : effect.children()) {
    if (const auto model = child.as<SkeletonModel>()) return model;
    if (const auto nested = child.as<EffectPlayer>()) {
      // No return here: a later direct child still wins, and among nested effects the last one
      // with a model is kept.
      if (const Ref<SkeletonModel> inner = getChildSkeletonModel(*nested)) found = inner;
    }
  }
  return found;
}

}  // namespace

PictureSprite::PictureSprite(const Ref<Texture>& texture, const Ref<EffectPlayer>& effect,
                             DisplayObjectContainer& parent)
    : effect_(effect) {
  if (effect) {
    picture_ = effect;
    addChild(effect);
    effect->start();
  } else {
    picture_ = make<Image>(texture);
    addChild(picture_);
  }
  parent.addChild(Ref<DisplayObject>(this));
}

void PictureSprite::start(Point point, const TalkParams& params) {
  resourceName_ = params.get("name");
  topView_ = params.has("top");
  setPosition(point.x + params.integer("x"), point.y + params.integer("y"));
  const double scale = params.number("scale", 1);
  // An effect carries the scale itself, so contentBounds, measured in this sprite's space,
  // includes it. An image leaves it on the sprite, outside those bounds.
  if (effect_) {
    effect_->setScale(scale);
    model_ = getChildSkeletonModel(*effect_);
  } else {
    setScale(scale);
  }
}

Rect PictureSprite::contentBounds() const {
  return picture_->getBounds(this);
}

void PictureSprite::showPicture(const std::string& tweenName, std::int32_t pos) {
  if (const auto image = picture_.as<Image>()) image->readjustSize();
  const Rect content = contentBounds();
  setPivotX(content.x + content.width / 2);
  setPivotY(content.y + content.height / 2);
  // Replaces the x that start gave, while y stays. With a design width of 640, pos 2 puts the
  // content's centre at 320.
  setX(EngineCore::designWidth / 4.0 * pos);
  const Ref<DisplayObject> self(this);
  if (tweenName == "SCALE") {
    // Moves the pivot from the centre to the top without shifting the picture, so it unrolls
    // downwards. Content 200 high from 0, at y 300, goes from pivot 100 to pivot 0 at y 200.
    setScaleY(0);
    setY(y() - pivotY());
    setPivotY(0);
    TweenAnimator::startTween(self, "SCALE_Y", {{"deltaY", 1}, {"fromY", 0}, {"time", 0.2}});
  } else if (tweenName == "FADE") {
    setAlpha(0);
    TweenAnimator::startTween(self, "FADEIN_VARIABLE_ALPHA", {{"time", 0.2}});
  } else if (tweenName == "SCALE2") {
    setScaleY(0);
    TweenAnimator::startTween(self, "SHOW_SLIP");
  } else if (tweenName == "FADE_SLIDE") {
    setAlpha(0);
    const double width = contentBounds().width * scaleX();
    TweenAnimator::startTween(self, "FADEIN_MOVE_X", {{"deltaX", -width / 2}, {"time", 0.15}}, bind([this] {
                                TweenAnimator::startTween(
                                    Ref<DisplayObject>(this), "SHAKE",
                                    {{"repeatCount", 6}, {"deltaX", 30}, {"deltaY", -10}, {"time", 0.04}});
                              }));
  } else if (tweenName == "HIDE") {
    setAlpha(0);
  }
}

void PictureSprite::hidePicture(const std::string& tweenName, Action callback) {
  // Queued before the early return, so a hide that only waits still gets its callback.
  if (callback) waiting_.push_back(std::move(callback));
  // A picture hides once: a later hide waits for that one to end, and only a quick one hurries it.
  const bool quick = tweenName == "QUICK" || alpha() <= 0;
  if (std::exchange(hiding_, true) && !quick) return;
  if (quick) return done();
  const Ref<DisplayObject> self(this);
  const Action finished = bind(&PictureSprite::done);
  if (tweenName == "SCALE") {
    // Moves the pivot to the bottom edge and y by the same distance, so the picture folds
    // downwards. Height 200 with pivot 0 at y 200 becomes pivot 200 at y 400.
    const double distance = contentBounds().height - pivotY();
    setPivotY(pivotY() + distance);
    setY(y() + distance);
    TweenAnimator::startTween(self, "SCALE_Y", {{"deltaY", -1}, {"fromY", 1}, {"time", 0.2}}, finished);
  } else if (tweenName == "SCALE2") {
    TweenAnimator::startTween(self, "HIDE_SLIP", {}, finished);
  } else if (tweenName == "FINISH") {
    // Only an effect can have a model, so an image ends at once here.
    if (!model_ || !model_->containsAnimation("finish")) return done();
    model_->changeAnimation("finish", false, finished);
  } else if (!TweenAnimator::startTween(self, "FADEOUT_VARIABLE_ALPHA", {{"time", 0.2}}, finished)) {
    done();
  }
}

void PictureSprite::done() {
  finish();
  // The list is moved out first, so the loop does not depend on the member and a second done finds
  // nothing left to call.
  for (const Action& callback : std::exchange(waiting_, {})) callback();
}

void PictureSprite::finish() {
  if (isDisposed()) return;
  // Leaving the parent may drop the last reference, and the lines below still use the sprite.
  const Ref<DisplayObject> keep(this);
  removeFromParent();
  if (picture_) picture_->removeFromParent(true);
  dispose();
}

}  // namespace vyx
