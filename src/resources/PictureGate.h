#pragma once

#include <cstddef>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "platform/host/Bitmap.h"

namespace vyx {

/// Every picture that the resources decode whole goes through here, wherever its file lies: it is decoded off the
/// frame's thread, beside a few others. Each then waits, decoded, until its callers have made what they want of it.
/// So that a scene asking for many at once never holds all of them in memory beside the textures made of them, a
/// picture starts only while the decoded ones waiting and those still decoding stay within a bound. One is always let
/// through when none is waiting or decoding, so that every load finishes whatever a picture's size, and nothing waits
/// on a worker's thread.
class PictureGate {
public:
  /// The picture, or null when its file cannot be read or is no sound picture.
  using Done = Callback<void(const Ref<Bitmap>&)>;

  /// Reads and decodes the file at `path`, which nothing writes while the program runs, once the gate lets it in.
  /// `done` is told in a later frame; it is skipped once its owner is gone, and the gate still counts the decoding
  /// out.
  static void read(const std::string& path, Done done);
  /// The same for a file already read; `label` names it.
  static void decode(const std::string& label, Bytes file, Done done);

  /// A picture that has arrived counts as waiting from `hold` until `release`.
  static void hold(std::size_t bytes);
  static void release(std::size_t bytes);
};

}  // namespace vyx
