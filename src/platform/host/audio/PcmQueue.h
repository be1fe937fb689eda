#pragma once

#include <deque>
#include <mutex>

#include "platform/host/audio/AudioSource.h"

namespace vyx {

/// A source that is fed while it plays, as by a video decoder. When it runs dry it gives silence, until `finish`.
class PcmQueue final : public AudioSource {
public:
  void push(std::span<const AudioFrame> frames);
  /// Nothing more will come: the source ends with what is queued.
  void finish();
  void clear();
  /// Frames that have not been played yet.
  std::size_t size() const;

  std::size_t read(std::span<AudioFrame> frames) override;

private:
  mutable std::mutex mutex_;
  std::deque<AudioFrame> frames_;
  bool finished_ = false;
};

}  // namespace vyx
