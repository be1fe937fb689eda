#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "platform/host/Bitmap.h"

namespace vyx {

class PictureTrack;
class SoundTrack;

struct VideoMetadata {
  /// In seconds.
  double duration = 0;
  std::vector<double> seekPoints;
};

/// Plays a local MP4 file with its sound. Notices come on the frame loop, never inside a call, in this order:
/// connected; metadata; started; the first frame; stopped. Disposing closes it.
class VideoStream : public Object {
public:
  static constexpr std::string_view STATUS_CONNECTED = "connected";
  static constexpr std::string_view STATUS_STARTED = "started";
  static constexpr std::string_view STATUS_STOPPED = "stopped";

  static constexpr int ERROR_OPEN = 1;
  static constexpr int ERROR_DECODE = 2;

  static constexpr int SEEK_POINTS_PER_SECOND = 10;

  VideoStream();
  ~VideoStream() override;

  void connect();
  /// Opens the file of that native path, and runs unless it is paused.
  void play(std::string file);
  void pause();
  void resume();
  /// The picture follows with the next frame, paused or not.
  void seek(double seconds);

  /// The position in seconds, which ends at the duration.
  double time() const { return time_; }
  void setVolume(double volume) { volume_ = volume; }

  Callback<void(std::string_view status)> onStatus;
  Callback<void(const VideoMetadata&)> onMetaData;
  /// Always the same bitmap, with new pixels.
  Callback<void(const Ref<Bitmap>&)> onFrame;
  /// After an error in the middle of a file the position runs on.
  Callback<void(int id, const std::string& message)> onError;

protected:
  void onDispose() override;

private:
  void open();
  void poll();
  void showFrame();
  template <class Work>
  bool attempt(int errorId, Work work);

  std::string file_;
  std::unique_ptr<PictureTrack> picture_;
  std::unique_ptr<SoundTrack> sound_;
  double duration_ = 0;
  double time_ = 0;
  double volume_ = 1;
  std::int64_t lastMillis_ = 0;
  bool paused_ = false;
  bool seeking_ = false;
  bool stopped_ = false;
};

}  // namespace vyx
