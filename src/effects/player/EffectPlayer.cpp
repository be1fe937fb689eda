/*
 * Runs the timed children of one effect as a single show. setup() or addChildAt() pairs children
 * with their data, and start() then asks once a frame until all have loaded and starts them
 * together. Every element that goes reports through onElementGone() to finish(); when none is left
 * running, the player announces its completion and is then pooled, disposed or left standing.
 * phase_ steers this: only a RUNNING player can complete, so IDLE holds completion back while
 * finishAll() ends the elements one by one.
 */
#include "effects/player/EffectPlayer.h"

#include "effects/particle/Particle.h"
#include "effects/player/Effect.h"
#include "effects/player/EffectPlayerManager.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/animation/Juggler.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {

const PropertyList& EffectPlayer::classProperties() {
  static const PropertyList list(Sprite::classProperties(), {
                                                                property<&EffectPlayer::effectName>("effectName"),
                                                                property<&EffectPlayer::cacheEnabled>("cacheEnabled"),
                                                                property<&EffectPlayer::inLayout>("inLayout"),
                                                            });
  return list;
}

EffectPlayer::EffectPlayer(std::string effectName, bool enableCache)
    : effectName(std::move(effectName)), cacheEnabled(enableCache) {
  Sprite::setTouchable(SorvGlobal::isBuilderMode());
  addEventListener(Event::REMOVED_FROM_STAGE, bind(&EffectPlayer::finishAll));
}

EffectPlayer::~EffectPlayer() {
  // The clock would loop on for a player that was dropped without being disposed.
  for (const Ref<Effect>& effect : effects_) effect->dispose();
}

bool EffectPlayer::isLoaded() {
  return std::ranges::all_of(std::vector(effects_), [](const Ref<Effect>& effect) {
    return effect->nestedPlayer() ? effect->nestedPlayer()->isLoaded() : effect->isLoaded();
  });
}

void EffectPlayer::setup(const Json& elementData) {
  // Its children have become elements as they were added.
  if (inLayout) return;
  // Each child is claimed once, so two children named "spark" go to the first and the second entry
  // of that name. An entry without a child is skipped.
  std::vector<Ref<DisplayObject>> unclaimed = children();
  for (const Json& data : elementData["children"].items()) {
    const auto found = std::ranges::find(unclaimed, data["params"]["name"].textOr(""), &DisplayObject::name);
    if (found == unclaimed.end()) continue;
    if (const auto nested = found->as<EffectPlayer>()) nested->setup(data);
    effects_.push_back(make<Effect>(*found, data));
    unclaimed.erase(found);
  }
}

void EffectPlayer::addChildAt(const Ref<DisplayObject>& child, int index) {
  // A child that is already here is only moved to another index and must not get a second timer.
  if (inLayout && child->parent() != this) effects_.push_back(make<Effect>(child, child->userObject()));
  Sprite::addChildAt(child, index);
}

void EffectPlayer::init(const Ref<DisplayObjectContainer>& parent, const Ref<DisplayObjectContainer>& targetSpace) {
  // The parent comes first, because emitters of the parent mode need parent() in the next step.
  parent->addChild(this);
  setTargetSpace(targetSpace);
}

void EffectPlayer::setTargetSpace(const Ref<DisplayObjectContainer>& targetSpace) {
  for (const Ref<Effect>& effect : effects_) {
    Particle* particle = effect->particle();
    if (!particle) continue;
    particle->setTargetSpace(particle->isTargetSpaceExtra()    ? targetSpace.get()
                             : particle->isTargetSpaceParent() ? parent()
                                                               : nullptr);
  }
}

void EffectPlayer::start() {
  // A WAITING player already has a call pending, so a second start adds none. A RUNNING one goes
  // back to WAITING and starts over.
  if (std::exchange(phase_, Phase::WAITING) != Phase::WAITING) startWhenLoaded();
}

void EffectPlayer::startWhenLoaded() {
  const bool loaded = phase_ == Phase::WAITING && isLoaded();
  // Asking isLoaded() gives loaded models their animations, whose events may end the wait, hence
  // this second look.
  if (phase_ != Phase::WAITING) return;
  setRequiresRedraw();
  if (!loaded) {
    Juggler::global().delayCall(bind(&EffectPlayer::startWhenLoaded), 0);
    return;
  }
  phase_ = Phase::RUNNING;
  startElements(bind(&EffectPlayer::onElementGone));
}

void EffectPlayer::startElements(const EventListener& listener) {
  for (const Ref<Effect>& effect : effects_) {
    if (effect->nestedPlayer()) {
      // The elements of a nested player report straight to the player that was started; the phase_
      // of the nested one stays as it is.
      effect->reset();
      effect->nestedPlayer()->startElements(listener);
    } else {
      effect->start();
      effect->addEventListener(EFFECT_FINISH_EVENT, listener);
    }
  }
}

void EffectPlayer::onElementGone(Event& event) {
  finish(dynamic_cast<Effect*>(event.currentTarget()));
}

void EffectPlayer::finishAll() {
  // Heard only once all are finished, so that a listener may start the player again.
  const Phase phase = std::exchange(phase_, Phase::IDLE);
  for (const Ref<Effect>& effect : std::vector(effects_)) effect->finish();
  if (phase == Phase::IDLE) return;
  // RUNNING is set only to pass the check in finish(). A player that was still WAITING thus
  // completes too.
  phase_ = Phase::RUNNING;
  finish();
}

void EffectPlayer::finish(Effect* reporter) {
  if (reporter) {
    reporter->removeEventListener(EFFECT_FINISH_EVENT, bind(&EffectPlayer::onElementGone));
    if (!reporter->isFinished()) reporter->finish();
  }
  if (phase_ != Phase::RUNNING || !std::ranges::all_of(effects_, &Effect::isFinished)) return;
  // IDLE before the event lets a listener start the player again, which then stays where it is. It
  // also keeps the finishAll() that removeFromParent() sets off from completing a second time.
  phase_ = Phase::IDLE;
  dispatchEventWith(EFFECT_COMPLETED);
  if (phase_ != Phase::IDLE) return;
  if (!inLayout) removeFromParent();
  if (cacheEnabled) return EffectPlayerManager::releaseEffectPlayer(this);
  if (!inLayout) dispose();
}

void EffectPlayer::movePos(Point start, Point end, double time, std::string_view twName) {
  setPosition(start);
  // The tween gets the way, not the goal: from (10, 20) to (110, 50) deltaX is 100 and deltaY is
  // 30.
  TweenAnimator::startTween(this, twName, {{"deltaX", end.x - start.x}, {"deltaY", end.y - start.y}, {"time", time}});
}

void EffectPlayer::changeColor(std::uint32_t color) {
  for (const Ref<Effect>& effect : effects_) effect->changeColor(color);
}

void EffectPlayer::render(Painter& painter) {
  if (phase_ != Phase::WAITING) Sprite::render(painter);
}

void EffectPlayer::onDispose() {
  phase_ = Phase::IDLE;
  Sprite::onDispose();
  for (const Ref<Effect>& effect : std::exchange(effects_, {})) effect->dispose();
}

}  // namespace vyx
