#pragma once

#include <optional>
#include <string>

#include "platform/host/audio/Mixer.h"

namespace vyx {

/// The one music track. Its fades belong to the slot, and so go on from one track to the next.
class MusicSlot final : public Object {
public:
  static constexpr double DEFAULT_VOLUME = 0.45;

  bool enabled = true;

  /// A track whose file is still being fetched gives way to a later `play` or `stop`.
  void play(std::string_view name, std::int32_t loops, double startTime);
  bool stop();
  /// Empty until the track's channel has started.
  const std::string& name() const { return name_; }

  double volume() const { return volume_; }
  void setVolume(double volume);
  void fadeIn(double seconds);
  void fadeOut(double seconds);
  void advanceTime(double seconds);

  bool isPaused() const { return paused_; }
  void pause();
  void resume();

private:
  struct Fade {
    double left = 0;
    double total = 0;

    /// Returns the share of the time that is left.
    double advance(double seconds);
  };

  void start(const std::string& name, const Ref<AudioSource>& stream, PlayOptions options);
  void setFadeFactor(double factor);
  void onComplete();

  double volume_ = DEFAULT_VOLUME;
  double fadeFactor_ = 1;
  Fade fadeIn_;
  Fade fadeOut_;
  Ref<SoundChannel> channel_;
  std::string name_;
  std::int32_t loops_ = 0;
  bool paused_ = false;
  std::optional<std::string> pausedName_;
  /// Tells the latest request from those that it has replaced.
  int request_ = 0;
};

}  // namespace vyx
