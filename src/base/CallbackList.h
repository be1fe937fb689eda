#pragma once

#include <algorithm>
#include <vector>

#include "base/Callback.h"

namespace vyx {

/// Listeners in order of adding. One added during a pass waits for the next; one removed during a pass is skipped.
/// The list itself must outlive the pass, as any member of an `Object` does.
template <class... Args>
class CallbackList {
public:
  using Listener = Callback<void(Args...)>;

  /// Adding a listener that is already there does nothing.
  void add(Listener listener) {
    sweep();
    if (listener && !contains(listener)) listeners_.push_back(std::move(listener));
  }

  void remove(const Listener& listener) {
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found != listeners_.end()) *found = nullptr;
    sweep();
  }

  void clear() {
    std::fill(listeners_.begin(), listeners_.end(), nullptr);
    sweep();
  }

  bool contains(const Listener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
  }
  bool empty() const { return std::none_of(listeners_.begin(), listeners_.end(), std::mem_fn(&Listener::isLive)); }

  void operator()(Args... args) {
    callUntil([] { return false; }, args...);
  }

  template <class Stop>
  void callUntil(Stop stop, Args... args) {
    const Pass pass{++passes_};
    for (std::size_t i = 0, count = listeners_.size(); i < count && !stop(); ++i) listeners_[i](args...);
  }

  /// A pass in which `call` makes each call itself, to guard it for instance.
  template <class Call>
  void forEach(Call call) {
    const Pass pass{++passes_};
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) call(Listener(listeners_[i]));
  }

private:
  struct Pass {
    int& count;
    ~Pass() { --count; }
  };

  void sweep() {
    if (passes_ == 0) std::erase_if(listeners_, [](const Listener& listener) { return !listener.isLive(); });
  }

  std::vector<Listener> listeners_;
  int passes_ = 0;
};

}  // namespace vyx
