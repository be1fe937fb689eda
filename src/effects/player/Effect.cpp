/*
 * Runs one element of an effect along its own clock. `start` puts it on the juggler, whose ticks
 * in `advanceTime` lead to `appear` and later to `leave`. `leave` plays the finish tween, if there
 * is one, and ends in `disappear`, which either begins the next loop or takes the element away and
 * reports it. `finish` ends the run at any point. The kind of the object, found once by casts,
 * decides how each step treats it.
 */
#include "effects/player/Effect.h"

#include "effects/particle/Particle.h"
#include "effects/player/EffectPlayer.h"
#include "effects/skeleton/SkeletonModel.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/MovieClip.h"
#include "platform/display/animation/Juggler.h"

namespace vyx {
namespace {

constexpr std::string_view START_TWEEN = "start";
constexpr std::string_view FINISH_TWEEN = "finish";

}  // namespace

// The typed members are casts of the one object, null where it is of another kind. Without an
// `appearTime` the time is infinite and the element never appears; with no `disappearTime`, or 0,
// it stays until `finish`.
Effect::Effect(Ref<DisplayObject> object, const Json& data)
    : object_(std::move(object)),
      particle_(object_.as<Particle>().get()),
      clip_(object_.as<MovieClip>().get()),
      model_(object_.as<SkeletonModel>().get()),
      nested_(object_.as<EffectPlayer>().get()),
      isPicture_(!clip_ && !object_->asContainer()),
      appearTime_(data["effectData"]["appearTime"].numberOr(INFINITY)),
      disappearTime_(data["effectData"]["disappearTime"].numberOr(0)),
      loop_(data["effectData"]["loop"].boolOr(false)),
      hasStartTween_(TweenAnimator::hasNamedTween(data["tweenData"], START_TWEEN)),
      hasFinishTween_(TweenAnimator::hasNamedTween(data["tweenData"], FINISH_TWEEN)) {
  if (model_) readModelStates(data["effectData"]["customParams"]);
  conceal();
}

void Effect::readModelStates(const Json& customParams) {
  // A single state may stand as a bare object instead of a list.
  for (const Json& item : customParams.isObject() ? Json::Array{customParams} : customParams.items())
    modelStates_.push_back({item["state"]["time"].numberOr(0), std::string(item["state"]["name"].textOr(""))});
  // The sort is stable, so states with equal times keep their written order.
  std::ranges::stable_sort(modelStates_, {}, &ModelState::time);
}

// More than a query: each call on a loaded model sets its animations again.
bool Effect::isLoaded() {
  if (particle_) return particle_->isLoaded();
  if (!model_) return true;
  const Ref<SkeletonModel> model = model_;
  if (!model->isLoaded()) return false;
  for (const ModelState& state : modelStates_) {
    // The earliest state replaces the current animation and its time is not used. With times 0 and
    // 1.5, only the second is appended with its time.
    if (&state == &modelStates_.front()) {
      model->changeAnimation(state.name);
    } else {
      model->appendAnimation(state.name, 0, state.time);
    }
  }
  if (state_ == STATE_NONE) conceal();
  return true;
}

void Effect::reset() {
  state_ = STATE_NONE;
  currentTime_ = 0;
  finished_ = false;
}

void Effect::conceal() {
  if (isPicture_ || model_) object_->setVisible(false);
}

void Effect::start() {
  reset();
  conceal();
  // Particles left from the last run may still die out, and must not report the end of this one.
  if (particle_) particle_->setRemoveCallback(nullptr);
  Juggler::global().add(this);
}

void Effect::advanceTime(double seconds) {
  // The clock is compared before the step is added, so an `appearTime` of 0 shows the element on
  // the first tick. With steps of 0.5 seconds, a time of 1 is reached on the third.
  if (state_ == STATE_NONE && currentTime_ + TIME_TOLERANCE >= appearTime_) appear();
  const bool isOver = disappearTime_ > 0 && currentTime_ + TIME_TOLERANCE >= disappearTime_;
  if (state_ == STATE_SHOW && isOver && !finished_) leave();
  currentTime_ += seconds;
}

void Effect::appear() {
  state_ = STATE_SHOW;
  if (isPicture_ || model_) object_->setVisible(true);
  if (particle_) particle_->show();
  if (model_) model_->show();
  if (clip_) {
    Juggler::global().add(clip_);
    clip_->play();
  }
  if (hasStartTween_) TweenAnimator::startItself(object_, START_TWEEN);
}

void Effect::leave() {
  state_ = STATE_HIDE;
  const Action gone = bind(&Effect::disappear);
  // A false result counts as no tween started, so the element goes at once instead of waiting for
  // the callback.
  if (!hasFinishTween_ || !TweenAnimator::startItself(object_, FINISH_TWEEN, false, gone)) disappear();
}

void Effect::disappear() {
  // The tween may end after the element has been finished, or started anew.
  if (state_ != STATE_HIDE || finished_) return;
  // A looping element stays on the juggler, and its clock and state begin anew. It sends no report
  // here, only from `finish`.
  if (loop_) return reset();
  Juggler::global().remove(this);
  // A burst that has died out already will not call back any more.
  if (particle_ && (particle_->isRunning() || !particle_->system())) {
    // The report waits for the last particle. The callback must be set before `hide`, which runs
    // it at once when `clearParticle` is set.
    particle_->setRemoveCallback(bind(&Effect::report));
    return particle_->hide();
  }
  stopClip();
  if (isPicture_) object_->setVisible(false);
  if (model_) model_->hide();
  report();
}

void Effect::finish() {
  finished_ = true;
  Juggler::global().remove(this);
  stopClip();
  // A player that is not used again is disposed, and its models with it.
  if (model_) model_->finish(true);
  if (particle_) {
    // Cleared first, so that the removal does not report in addition to the call at the end.
    particle_->setRemoveCallback(nullptr);
    particle_->hide();
    // `hide` alone may let the particles die out; this takes them away at once.
    particle_->onRemove();
  }
  report();
}

void Effect::stopClip() {
  if (!clip_) return;
  clip_->stop();
  Juggler::global().remove(clip_);
}

void Effect::report() {
  dispatchEventWith(EffectPlayer::EFFECT_FINISH_EVENT);
}

void Effect::changeColor(std::uint32_t color) {
  if (const auto mesh = object_.as<Mesh>(); mesh && isPicture_) mesh->setColor(color);
}

void Effect::onDispose() {
  // Keeps a finish tween that ends later from passing the check in `disappear`.
  finished_ = true;
  stopClip();
  if (particle_) particle_->onRemove();
  if (model_) model_->onRemove();
  EventDispatcher::onDispose();
}

}  // namespace vyx
