#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "platform/host/audio/AudioSource.h"

struct mpg123_handle_struct;

namespace vyx {

/// MP3 that is decoded as it is read, without the encoder's padding, so that it loops without a gap. Damage further on
/// ends the stream early.
class Mp3Stream final : public AudioSource {
public:
  /// Both throw for what does not begin as MP3. The bytes are copied, and only a file can seek.
  explicit Mp3Stream(const std::string& file);
  explicit Mp3Stream(ByteView bytes);

  std::size_t read(std::span<AudioFrame> frames) override;
  bool seek(std::int64_t frame) override;

private:
  Mp3Stream();
  void check(int result) const;
  void readFormat();

  std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> decoder_;
};

}  // namespace vyx
