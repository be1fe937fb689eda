/*
 * Moves and scales a button's face with one reused tween. `prepare` ends the former move and
 * offers the new one to the layout's tweens; where it returns true, `start` can run the tween
 * here. `running_` guards the removal from the juggler.
 */
#include "sorv/display/PressAnimation.h"

#include "platform/display/animation/Juggler.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

constexpr double PRESS_SECONDS = 0.08;
constexpr double RELEASE_SECONDS = 0.05;

}  // namespace

bool PressAnimation::prepare(Move move) {
  stop();
  if (SorvGlobal::playLayoutTweens(button_, move == Move::Press ? "pressed" : "released")) return false;
  if (!SorvGlobal::isBuilderMode()) SorvGlobal::services().finishTween(button_);
  return true;
}

void PressAnimation::start(Move move, double scale, Point position) {
  if (!tween_) tween_ = make<Tween>(face_, 0);
  tween_->reset(face_, move == Move::Press ? PRESS_SECONDS : RELEASE_SECONDS, Transitions::EASE_OUT_BACK);
  tween_->scaleTo(scale);
  tween_->moveTo(position.x, position.y);
  // Completion leaves `lastMove_` set, so a finished press still reads as the last move until
  // `stop`.
  tween_->setOnComplete(button_.bind([this] { running_ = false; }));
  Juggler::global().add(tween_);
  lastMove_ = move;
  running_ = true;
}

void PressAnimation::stop() {
  lastMove_.reset();
  if (std::exchange(running_, false)) Juggler::global().remove(tween_);
}

void PressAnimation::rest(Point position) {
  stop();
  face_.setScale(1);
  face_.setPosition(position);
}

}  // namespace vyx
