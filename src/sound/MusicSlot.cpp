/*
 * Keeps one music track going: `play` asks for the file and `start` gives the opened stream to the
 * mixer, perhaps much later. `request_` ties the two together: a stream whose number is no longer
 * the current one is dropped. `advanceTime` has to be called regularly, since it moves the fades.
 * A pause keeps only the name and the loop count, so `resume` begins the track again from its
 * start.
 */
#include "sound/MusicSlot.h"

#include <algorithm>

#include "sound/SoundFiles.h"

namespace vyx {

void MusicSlot::play(std::string_view name, std::int32_t loops, double startTime) {
  if (!enabled) return;
  // While paused only the wish is noted; the new number drops a file that is still on its way.
  if (paused_) {
    ++request_;
    pausedName_ = name;
    loops_ = loops;
    return;
  }
  // A track that already plays goes on untouched, and the new loop count and start time are
  // ignored.
  if (channel_ && name == name_) return;
  // Has to come before the lambda captures `request_`, because `stop` raises it.
  stop();
  const PlayOptions options{.startMillis = startTime, .loops = loops < 0 ? INT32_MAX : loops};
  const auto onOpen = [this, request = request_, name = std::string(name), options](const Ref<AudioSource>& stream) {
    if (stream && request == request_) start(name, stream, options);
  };
  openSoundStream("rsrc/music/" + std::string(name) + ".mp3", bind(onOpen));
}

void MusicSlot::start(const std::string& name, const Ref<AudioSource>& stream, PlayOptions options) {
  loops_ = options.loops;
  // `pause` leaves a pending request valid, so its stream can arrive here during the pause. It is
  // then remembered for `resume`.
  if (paused_) {
    pausedName_ = name;
    return;
  }
  options.volume = volume_;
  channel_ = Mixer::play(stream, options);
  if (!channel_) return;
  channel_->onComplete = bind(&MusicSlot::onComplete);
  name_ = name;
  fadeFactor_ = 1;
}

void MusicSlot::onComplete() {
  channel_ = nullptr;
  name_.clear();
}

// Also cancels a track that is still being fetched, though the result is false then.
bool MusicSlot::stop() {
  ++request_;
  if (!channel_) return false;
  channel_->stop();
  onComplete();
  return true;
}

void MusicSlot::setVolume(double volume) {
  volume_ = std::min(volume, 1.0);
  setFadeFactor(fadeFactor_);
}

void MusicSlot::setFadeFactor(double factor) {
  fadeFactor_ = factor;
  if (channel_) channel_->setVolume(volume_ * fadeFactor_);
}

void MusicSlot::fadeIn(double seconds) {
  fadeOut_ = {};
  fadeIn_ = {seconds, seconds};
}

void MusicSlot::fadeOut(double seconds) {
  fadeIn_ = {};
  fadeOut_ = {seconds, seconds};
}

// With 2 seconds in total, a first step of 0.5 leaves 1.5 and returns 0.75; a fade-in turns that
// into a factor of 0.25.
double MusicSlot::Fade::advance(double seconds) {
  left -= seconds;
  return std::max(0.0, left / total);
}

void MusicSlot::advanceTime(double seconds) {
  if (fadeOut_.left > 0) {
    setFadeFactor(fadeOut_.advance(seconds));
    if (fadeOut_.left <= 0) stop();
  } else if (fadeIn_.left > 0) {
    setFadeFactor(1 - fadeIn_.advance(seconds));
  }
}

void MusicSlot::pause() {
  paused_ = true;
  pausedName_.reset();
  if (!channel_) return;
  // The name is copied first, since `stop` clears `name_`.
  pausedName_ = name_;
  stop();
}

void MusicSlot::resume() {
  // Cleared before `play`, which would otherwise only store the name again.
  paused_ = false;
  if (const std::optional<std::string> name = std::exchange(pausedName_, std::nullopt)) play(*name, loops_, 0);
}

}  // namespace vyx
