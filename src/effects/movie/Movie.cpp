/*
 * Drives one video stream from its connection to its end. `connect` opens the stream muted, the
 * connected status starts it, and the first picture becomes an image in the player and pauses the
 * stream until `play`. After that the movie ends by whichever comes first: a juggler tick that
 * sees the position reach the duration, the delayed stop, or another status from the stream.
 * `close` undoes a connection so that `reconnect` can make a fresh one.
 */
#include "effects/movie/Movie.h"

#include "base/Checked.h"
#include "base/Logger.h"
#include "platform/display/animation/Juggler.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

// Seconds from the connected status to the check for a first picture.
constexpr double FIRST_FRAME_PATIENCE = 1.5;
/// How long a stream may overrun its duration.
constexpr double OVERRUN = 1;
constexpr double IOS_START_TIME = 0.3;
constexpr int START_SEEK_POINT = 1;

}  // namespace

void Movie::connect() {
  stream_ = make<VideoStream>();
  stream_->onStatus = bind(&Movie::onStatus);
  stream_->onMetaData = bind(&Movie::onMetaData);
  stream_->onFrame = bind(&Movie::onFrame);
  stream_->onError =
      bind([](int id, const std::string& message) { Logger::warn("!!! asyncErrorHandler !!! {} {}", id, message); });
  stream_->setVolume(0);
  stream_->connect();
  if (watchdog_) Juggler::global().delayCall(watchdog_, watchdogTime_);
}

// Must come before `connect`, which starts the delay; a callback set later waits for the next
// reconnection.
void Movie::setForceStopCallback(Action callback, double seconds) {
  watchdog_ = std::move(callback);
  watchdogTime_ = seconds;
}

void Movie::reconnect() {
  Logger::debug("MoviePlayer reconnect. resourceName:{} quickPlay:{}", player_ ? player_->resource() : file_, false);
  close();
  connect();
}

void Movie::close() {
  if (watchdog_) Juggler::global().removeDelayedCalls(watchdog_);
  if (stream_) stream_->dispose();
  if (image_) std::exchange(image_, nullptr)->removeFromParent(true);
  seekPoints_.clear();
  started_ = false;
}

void Movie::onDispose() {
  close();
  finishedCallback = watchdog_ = nullptr;
  Object::onDispose();
}

void Movie::onStatus(std::string_view status) {
  Logger::debug("MoviePlayer status : {}", status);
  if (status == VideoStream::STATUS_CONNECTED) {
    Juggler::global().delayCall(bind([this] {
                                  // The state is read when the delay ends, so a picture that has
                                  // come by then, or a player that has gone, ends the retries.
                                  if (!image_ && player_) reconnect();
                                }),
                                FIRST_FRAME_PATIENCE);
    stream_->play(file_);
  } else if (status == VideoStream::STATUS_STARTED) {
    playing_ = true;
  } else {
    // Any other status counts as the end of the stream. Before `play` it only clears the flag, and
    // `finishedCallback` is not called.
    if (started_) stop();
    playing_ = false;
  }
}

void Movie::onMetaData(const VideoMetadata& metadata) {
  duration_ = metadata.duration;
  if (seekPoints_.empty()) seekPoints_ = metadata.seekPoints;
  // The stop was timed with the duration known at `play`, which is 0 until metadata comes, so it
  // is timed again with the new one.
  if (started_) scheduleStop();
}

void Movie::onFrame(const Ref<Bitmap>& picture) {
  if (image_) {
    image_->texture()->upload(*picture);
    return image_->setRequiresRedraw();
  }
  if (!player_) return stream_->pause();
  image_ = make<Image>(Texture::fromBitmap(*picture));
  image_->setTouchable(false);
  player_->addChild(image_);
  place(*player(), *image_);
  // If `play` came before the first picture, the stream runs on.
  if (!started_) stream_->pause();
  // Leaves the very start of the file: 0.3 seconds in on iOS, elsewhere the second entry of the
  // seek points.
  seek(IOS_START_TIME, START_SEEK_POINT);
  if (watchdog_) Juggler::global().removeDelayedCalls(watchdog_);
}

void Movie::seek(double seconds, double seekPoint) {
  if (EngineCore::isIosPlatform()) return stream_->seek(seconds);
  const std::int32_t index = toInt32(std::round(seekPoint));
  if (hasIndex(seekPoints_, index)) stream_->seek(at(seekPoints_, index));
}

void Movie::play(std::optional<MovieTrim> /*trimData*/) {
  started_ = true;
  Juggler::global().add(this);
  scheduleStop();
  stream_->setVolume(1);
  stream_->resume();
}

void Movie::scheduleStop() {
  // An equal bind finds the earlier call, so at most one stop is pending. A duration of 10 seconds
  // puts it 11 seconds from now, as a fallback for a position that never reaches the end.
  Juggler::global().removeDelayedCalls(bind(&Movie::stop));
  Juggler::global().delayCall(bind(&Movie::stop), duration_ + OVERRUN);
}

void Movie::advanceTime(double /*seconds*/) {
  if (position() >= duration_) stop();
}

void Movie::stop() {
  started_ = false;
  player_ = nullptr;
  Juggler::global().remove(this);
  Juggler::global().removeDelayedCalls(bind(&Movie::stop));
  // A movie that is cut short falls silent; its stream runs on to its stop notice.
  stream_->setVolume(0);
  // Called last, so that the code behind it finds the movie silent, off the juggler and without
  // its player.
  finishedCallback();
}

}  // namespace vyx
