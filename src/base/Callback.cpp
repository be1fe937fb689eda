/*
 * Counts the existing callback targets and decides whether one may still run: its owner must
 * exist, be referenced and not be disposed.
 */
#include "base/Callback.h"

namespace vyx {
namespace {

std::size_t liveTargets = 0;

}  // namespace

CallbackTarget::CallbackTarget(Ref<Lifeline> owner) : owner_(std::move(owner)) {
  ++liveTargets;
}

CallbackTarget::~CallbackTarget() {
  --liveTargets;
}

bool CallbackTarget::isLive() const {
  // Without a lifeline there is no owner to lose, so nothing cuts this target.
  if (!owner_) return true;
  const Object* object = owner();
  return object && object->refCount() > 0 && !object->isDisposed();
}

std::size_t CallbackTarget::liveCount() {
  return liveTargets;
}

}  // namespace vyx
