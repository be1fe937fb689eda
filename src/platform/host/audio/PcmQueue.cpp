/*
 * A queue of sound frames, filled by `push` and drained by `read`, with one mutex guarding the
 * frames and the finished flag.
 */
#include "platform/host/audio/PcmQueue.h"

#include <algorithm>

namespace vyx {

void PcmQueue::push(std::span<const AudioFrame> frames) {
  const std::scoped_lock lock(mutex_);
  frames_.insert(frames_.end(), frames.begin(), frames.end());
}

void PcmQueue::finish() {
  const std::scoped_lock lock(mutex_);
  finished_ = true;
}

void PcmQueue::clear() {
  const std::scoped_lock lock(mutex_);
  frames_.clear();
}

std::size_t PcmQueue::size() const {
  const std::scoped_lock lock(mutex_);
  return frames_.size();
}

std::size_t PcmQueue::read(std::span<AudioFrame> frames) {
  const std::scoped_lock lock(mutex_);
  const std::size_t count = std::min(frames.size(), frames_.size());
  const auto end = frames_.begin() + static_cast<std::ptrdiff_t>(count);
  // With 300 frames queued and 1024 asked for, 724 are silence; the result is 1024 before
  // `finish`, keeping the channel alive, and 300 after it.
  std::fill(std::copy(frames_.begin(), end, frames.begin()), frames.end(), AudioFrame{});
  frames_.erase(frames_.begin(), end);
  return finished_ ? count : frames.size();
}

}  // namespace vyx
