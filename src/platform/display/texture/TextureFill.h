#pragma once

#include <cstddef>
#include <functional>

#include "base/Callback.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

class OpacityGrid;
class PictureBands;

/// A root texture allocated empty and filled from a picture file's bands as a spare thread decodes them, so that the
/// picture never lies whole in memory beside its texture and no frame decodes it or uploads much of it. A few bands are
/// uploaded a frame, from all fills together, and only about as many are decoded or wait for their upload at once, so
/// that a screen whose sheets all begin together does not hold a band of each. The texture is handed over full:
/// nothing shows it half-filled.
class TextureFill : public Object {
public:
  /// The most that one band holds.
  static constexpr std::size_t BAND_BYTES = std::size_t{4} << 20;
  /// The most that a frame uploads, beyond its first band.
  static constexpr std::size_t FRAME_BYTES = std::size_t{8} << 20;
  /// The most that the bands decoding or waiting for their upload hold, between all fills, beyond a first band: what
  /// the next frame can upload.
  static constexpr std::size_t DECODED_BYTES = FRAME_BYTES;

  using Done = Callback<void(const Ref<Texture>&)>;
  using Wanted = std::function<bool()>;

  /// Begins the decoding at once. `done` receives the full texture in a later frame, or null once the file turns out
  /// damaged, which has then been reported. `wanted` is asked each frame: once it says no, the fill stops and lets go
  /// of its texture and its bands, and `done` is not told. Throws for a file whose header does not read, and where the
  /// GPU has no room for the texture.
  static Ref<TextureFill> start(Bytes file, double scale, Done done, Wanted wanted = {});
  /// Fills under way.
  static std::size_t count();

  TextureFill(Bytes file, double scale, Done done, Wanted wanted);
  ~TextureFill() override;

protected:
  void onDispose() override;

private:
  struct Pump;

  void decodeNextBand(std::size_t bytes);
  void onBand(Ref<Bitmap> band, int top);
  bool isWanted() const;
  void uploadBand();
  void finish(bool full);

  Ref<PictureBands> bands_;
  Ref<Texture> texture_;
  std::shared_ptr<OpacityGrid> opacity_;
  Done done_;
  Wanted wanted_;
  Ref<Bitmap> band_;
  int bandTop_ = 0;
  /// What the band on its way or waiting counts against the fills' bound.
  std::size_t heldBytes_ = 0;
};

}  // namespace vyx
