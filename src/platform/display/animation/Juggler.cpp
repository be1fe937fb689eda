/*
 * Advances a list of slots in order while callbacks may change that list. During a pass removal
 * only empties a slot and additions go to the end, so indices stay valid; sweep() erases dead
 * slots once the outermost pass is over. Delayed calls that finished by themselves and that nobody
 * else holds go to a spare list, from which repeatCall() draws first.
 */
#include "platform/display/animation/Juggler.h"

#include <algorithm>

namespace vyx {
namespace {

struct GlobalJuggler : Juggler {};

/// A clock keeps no more finished calls than this for use again.
constexpr std::size_t MAX_SPARE_CALLS = 16;

// Counts down in its destructor, so an exception from a callback also ends the pass.
struct Pass {
  int& count;
  ~Pass() { --count; }
};

bool calls(const Animatable* object, const Action& callback) {
  const auto* call = dynamic_cast<const DelayedCall*>(object);
  return call && call->callback() == callback;
}

}  // namespace

Juggler& Juggler::global() {
  return runLong<GlobalJuggler>();
}

void Juggler::insert(Object* object, Animatable* animatable) {
  // An emptied slot no longer matches, so an object removed during a pass can be added again, at
  // the end.
  if (object && std::ranges::find(slots_, animatable, &Slot::animatable) == slots_.end()) {
    slots_.push_back({object, animatable});
  }
}

void Juggler::vacate(Slot& slot) {
  // Counted before the slot lets go, since that may release the last reference. The count tells a
  // DelayedCall in the middle of catching up to stop.
  if (slot.animatable) ++slot.animatable->removals_;
  slot = {};
}

void Juggler::sweep() {
  if (passes_ > 0) return;
  std::erase_if(slots_, [this](const Slot& slot) {
    if (slot.isActive()) return false;
    // Only this slot holds it: a kept handle may still look at it, or add it again.
    auto* call = dynamic_cast<DelayedCall*>(slot.animatable);
    // An emptied slot casts to null, so removed calls are not kept and the null object is not
    // touched.
    if (call && slot.object->refCount() == 1 && !call->isDisposed() && spareCalls_.size() < MAX_SPARE_CALLS) {
      // Drops the callback now, so that a spare call does not keep alive what it captured.
      call->reset(nullptr, 0);
      // Room for all at the first, so that keeping one later allocates nothing.
      if (spareCalls_.capacity() == 0) spareCalls_.reserve(MAX_SPARE_CALLS);
      spareCalls_.emplace_back(call);
    }
    return true;
  });
}

void Juggler::remove(const Animatable* object) {
  const auto found = std::ranges::find(slots_, object, &Slot::animatable);
  if (found == slots_.end()) return;
  vacate(*found);
  if (passes_ == 0) slots_.erase(found);
}

bool Juggler::contains(const Animatable* object) const {
  return std::ranges::any_of(slots_, [&](const Slot& slot) { return slot.animatable == object && slot.isActive(); });
}

Ref<DelayedCall> Juggler::delayCall(Action callback, double delay) {
  return repeatCall(std::move(callback), delay, 1);
}

Ref<DelayedCall> Juggler::repeatCall(Action callback, double interval, int repeatCount) {
  Ref<DelayedCall> call;
  if (spareCalls_.empty()) {
    call = make<DelayedCall>(std::move(callback), interval, repeatCount);
  } else {
    call = std::move(spareCalls_.back());
    spareCalls_.pop_back();
    call->reset(std::move(callback), interval, repeatCount);
  }
  // Needs no search for duplicates: a new or spare call is in no slot yet.
  slots_.push_back({call, call.get()});
  return call;
}

void Juggler::removeDelayedCalls(const Action& callback) {
  for (Slot& slot : slots_) {
    if (calls(slot.animatable, callback)) vacate(slot);
  }
  sweep();
}

bool Juggler::containsDelayedCalls(const Action& callback) const {
  return std::ranges::any_of(slots_,
                             [&](const Slot& slot) { return slot.isActive() && calls(slot.animatable, callback); });
}

void Juggler::purge() {
  std::ranges::for_each(slots_, vacate);
  sweep();
}

void Juggler::advanceTime(double seconds) {
  elapsedTime_ += seconds;
  {
    const Pass pass{++passes_};
    // The count is fixed first, so additions wait for the next pass. Slots are reached by index
    // because an addition may reallocate the vector.
    for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
      if (slots_[i].isActive()) slots_[i].animatable->advanceTime(seconds);
    }
  }
  // Stands outside the block: the pass must have ended, or the sweep would return at once.
  sweep();
}

bool Juggler::isEmpty() const {
  return std::ranges::none_of(slots_, &Slot::isActive);
}

std::vector<Animatable*> Juggler::objects() const {
  std::vector<Animatable*> held;
  for (const Slot& slot : slots_) {
    if (slot.isActive()) held.push_back(slot.animatable);
  }
  return held;
}

void Juggler::onDispose() {
  purge();
  spareCalls_.clear();
  Object::onDispose();
}

}  // namespace vyx
