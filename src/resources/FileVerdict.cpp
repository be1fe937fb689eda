#include "resources/FileVerdict.h"

#include "platform/host/FrameLoop.h"

namespace vyx {

/// The verdict reaches the load after the call that gives it, so that a load never hears of it while it answers.
struct FileVerdict::State {
  Action onSound;
  Callback<void(const std::string&)> onDamaged;
  bool told = false;

  ~State() {
    if (!told) FrameLoop::post(onSound);
  }
};

FileVerdict::FileVerdict(Action onSound, Callback<void(const std::string&)> onDamaged)
    : state_(std::make_shared<State>()) {
  state_->onSound = std::move(onSound);
  state_->onDamaged = std::move(onDamaged);
}

void FileVerdict::refuse(const std::string& why) const {
  if (!state_ || std::exchange(state_->told, true)) return;
  FrameLoop::post(bindStatic([damaged = state_->onDamaged, why] { damaged(why); }));
}

void FileVerdict::accept() const {
  if (!state_ || std::exchange(state_->told, true)) return;
  FrameLoop::post(state_->onSound);
}

}  // namespace vyx
