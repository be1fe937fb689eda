#pragma once

#include <vector>

#include "platform/display/animation/DelayedCall.h"

namespace vyx {

/// An animation clock. It keeps its objects and advances them in the order of adding, until they are removed, disposed
/// or ask to leave. Callbacks may add, remove and advance: what is added during a pass waits for the next.
class Juggler : public Object, public Animatable {
public:
  /// The clock of the run, which the display advances each frame with real time.
  static Juggler& global();

  /// Takes any `Object` that is `Animatable`. Adding twice, or adding null, does nothing.
  template <std::derived_from<Animatable> T>
  void add(T* object) {
    insert(object, object);
  }
  template <class T>
  void add(const Ref<T>& object) {
    add(object.get());
  }

  /// Calls nothing. Null, or an object that is not held, is harmless.
  void remove(const Animatable* object);
  template <class T>
  void remove(const Ref<T>& object) {
    remove(object.get());
  }

  bool contains(const Animatable* object) const;
  template <class T>
  bool contains(const Ref<T>& object) const {
    return contains(object.get());
  }

  /// The result need not be kept; it may be, to hold or remove the call later.
  Ref<DelayedCall> delayCall(Action callback, double delay);
  Ref<DelayedCall> repeatCall(Action callback, double interval, int repeatCount = DelayedCall::ENDLESS);
  void removeDelayedCalls(const Action& callback);
  bool containsDelayedCalls(const Action& callback) const;

  /// Drops everything and calls nothing.
  void purge();
  void advanceTime(double seconds) override;

  /// The sum of all advances.
  double elapsedTime() const { return elapsedTime_; }
  bool isEmpty() const;
  /// What is held now, in order. The pointers last for the frame.
  std::vector<Animatable*> objects() const;

protected:
  void onDispose() override;

private:
  struct Slot {
    Ref<Object> object;
    Animatable* animatable = nullptr;

    bool isActive() const { return animatable && !object->isDisposed() && !animatable->leavesJuggler(); }
  };

  void insert(Object* object, Animatable* animatable);
  static void vacate(Slot& slot);
  void sweep();

  std::vector<Slot> slots_;
  /// Finished calls that nobody else holds, to be played again rather than made anew.
  std::vector<Ref<DelayedCall>> spareCalls_;
  double elapsedTime_ = 0;
  int passes_ = 0;
};

}  // namespace vyx
