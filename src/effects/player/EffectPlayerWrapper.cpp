/*
 * Takes calls for a player that does not exist yet. Until wrap() brings it, start(), init() and
 * added listeners are kept as actions in waiting_; afterwards the calls go straight to the player.
 */
#include "effects/player/EffectPlayerWrapper.h"

namespace vyx {

EffectPlayerWrapper::EffectPlayerWrapper(std::string name, bool enableCache)
    : EffectPlayer(std::move(name), enableCache) {
  // The player hears for itself when it leaves the stage. Once it is back in the pool, it may be playing for another.
  removeEventListeners(Event::REMOVED_FROM_STAGE);
}

void EffectPlayerWrapper::wrap(const Ref<EffectPlayer>& content) {
  // This is set before the waiting actions run, because they all reach the player through it.
  wrappee = content;
  content->cacheEnabled = cacheEnabled;
  content->effectName = effectName;
  if (isDisposed()) return content->dispose();
  addChild(content);
  // The actions run in the order of the calls, so an init() before start() still sets the target
  // space first.
  for (const Action& action : std::exchange(waiting_, {})) action();
}

void EffectPlayerWrapper::start() {
  if (wrappee) return wrappee->start();
  waiting_.emplace_back(bind([this] { wrappee->start(); }));
}

void EffectPlayerWrapper::init(const Ref<DisplayObjectContainer>& parent,
                               const Ref<DisplayObjectContainer>& targetSpace) {
  if (wrappee) return wrappee->init(parent, targetSpace);
  parent->addChild(this);
  // The space is held weakly, since it may go while the layout loads; the emitters then get null.
  waiting_.emplace_back(
      bind([this, space = Weak<DisplayObjectContainer>(targetSpace)] { wrappee->setTargetSpace(space.lock()); }));
}

void EffectPlayerWrapper::finishAll() {
  if (wrappee) wrappee->finishAll();
}

void EffectPlayerWrapper::changeColor(std::uint32_t color) {
  if (wrappee) wrappee->changeColor(color);
}

void EffectPlayerWrapper::addEventListenerToWrappee(std::string_view type, EventListener callback) {
  if (wrappee) return;
  waiting_.emplace_back(bind(
      [this, type = std::string(type), callback = std::move(callback)] { wrappee->addEventListener(type, callback); }));
}

void EffectPlayerWrapper::removeEventListenerFromWrappee(std::string_view type, const EventListener& callback) {
  if (wrappee) wrappee->removeEventListener(type, callback);
}

}  // namespace vyx
