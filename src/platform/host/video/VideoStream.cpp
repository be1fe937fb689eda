/*
 * Plays a movie against the clock: each poll adds the time that passed to the position, feeds the
 * sound and brings the picture up to it. connect and play only post their work, and open creates
 * the tracks and starts the polling. pause, resume and seek change the state that the next poll
 * acts on. A handler may dispose the stream, so isDisposed is asked again after a notice.
 */
#include "platform/host/video/VideoStream.h"

#include <algorithm>

#include "base/Clock.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/video/PictureTrack.h"
#include "platform/host/video/SoundTrack.h"

namespace vyx {
namespace {

/// A header that claims more is not believed.
constexpr double MAX_DURATION = 4 * 60 * 60;

// A duration of 2.05 seconds gives 21 points, from 0.0 to 2.0. The limit on the duration keeps the
// list to 144000.
VideoMetadata metadataOf(double duration) {
  VideoMetadata metadata{duration, {}};
  for (int point = 0; point < duration * VideoStream::SEEK_POINTS_PER_SECOND; ++point)
    metadata.seekPoints.push_back(static_cast<double>(point) / VideoStream::SEEK_POINTS_PER_SECOND);
  return metadata;
}

}  // namespace

VideoStream::VideoStream() = default;
VideoStream::~VideoStream() = default;

// Reports what the tracks throw through onError, whose handler may dispose the stream before this
// returns false.
template <class Work>
bool VideoStream::attempt(int errorId, Work work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    onError(errorId, error.what());
    return false;
  }
}

void VideoStream::connect() {
  FrameLoop::post(bind([this] { onStatus(STATUS_CONNECTED); }));
}

void VideoStream::play(std::string file) {
  file_ = std::move(file);
  FrameLoop::post(bind(&VideoStream::open));
}

void VideoStream::open() {
  const bool opened = attempt(ERROR_OPEN, [this] {
    picture_ = std::make_unique<PictureTrack>(file_);
    sound_ = std::make_unique<SoundTrack>(file_);
  });
  if (!opened) return;
  duration_ = std::clamp(picture_->duration(), 0.0, MAX_DURATION);
  // Taken after opening, so that the time it took does not count as played.
  lastMillis_ = Clock::millis();
  FrameLoop::addPoller(bind(&VideoStream::poll));
  onMetaData(metadataOf(duration_));
  if (!isDisposed()) onStatus(STATUS_STARTED);
  if (!isDisposed()) showFrame();
}

void VideoStream::pause() {
  paused_ = true;
  if (sound_) sound_->stop();
}

void VideoStream::resume() {
  // The time since the last poll belongs to the pause. Without a pause nothing is reset, as that
  // would lose playing time.
  if (std::exchange(paused_, false)) lastMillis_ = Clock::millis();
}

void VideoStream::seek(double seconds) {
  // The tracks exist only once the file is open.
  if (!sound_) return;
  time_ = seconds > 0 ? std::min(seconds, duration_) : 0;
  seeking_ = true;
  stopped_ = false;
  // The next running poll finds the sound not started and starts it at the new position.
  sound_->stop();
}

void VideoStream::poll() {
  const std::int64_t elapsed = Clock::millis() - lastMillis_;
  lastMillis_ += elapsed;
  const bool running = !paused_ && !stopped_;
  if (running) {
    time_ = std::min(duration_, time_ + static_cast<double>(elapsed) / 1000);
    attempt(ERROR_DECODE, [this] {
      if (!sound_->isStarted()) sound_->start(time_);
      sound_->feed(volume_);
    });
  }
  if (!isDisposed() && (running || seeking_)) showFrame();
  if (!isDisposed() && running && time_ >= duration_) {
    // Set before the notice, so that a handler that seeks back to repeat the movie clears it
    // again.
    stopped_ = true;
    onStatus(STATUS_STOPPED);
  }
}

void VideoStream::showFrame() {
  bool changed = false;
  attempt(ERROR_DECODE, [&] {
    // Cleared before the attempt, so that a failing seek is not repeated with each frame.
    if (std::exchange(seeking_, false)) picture_->seek(time_);
    changed = picture_->advanceTo(time_);
  });
  // The copied reference keeps the bitmap alive when the handler disposes the stream.
  if (changed) onFrame(Ref(picture_->picture()));
}

void VideoStream::onDispose() {
  picture_.reset();
  sound_.reset();
  Object::onDispose();
}

}  // namespace vyx
