#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/Geometry.h"
#include "platform/display/render/Programs.h"
#include "platform/display/render/Surface.h"
#include "platform/display/render/Vertex.h"

namespace vyx {

class GpuImage;

/// Brings the back buffer up to the kept picture by copying only what it lacks: where the window keeps its buffer,
/// what the frame changed; where it hands back a buffer of some presents ago, also what changed since; where nothing
/// is known of it, all.
class BackBufferCopy {
public:
  explicit BackBufferCopy(Programs& programs) : programs_(programs) {}

  /// The next copy is whole: the back buffer or the window has lost what it held.
  void spoil() { whole_ = true; }
  /// `drawn` is what the frame changed in the picture, in pixels from its top left corner, and `bufferAge` what
  /// `Window::bufferAge` tells. False when the window has nothing new to show.
  bool copy(GpuImage& picture, const std::vector<Rect>& drawn, int bufferAge);
  /// In place of `copy`, for a frame drawn straight into a back buffer of that size that the window keeps: the window
  /// lacks what the frame drew, or all when spoilt. False when it has nothing new to show.
  bool drewInPlace(const std::vector<Rect>& drawn, int width, int height);
  /// What the last copy changed on the window.
  const std::vector<Rect>& shown() const { return shown_; }
  /// What the last copy copied: `shown` and what the back buffer lacked besides.
  const std::vector<Rect>& copied() const { return copies_; }

private:
  /// Presents whose changes are remembered, for buffers handed back that late.
  static constexpr std::size_t REMEMBERED = 4;

  void draw(GpuImage& picture);
  /// Takes the size, and after a new one shows all.
  void resize(int width, int height);
  void gatherCopies(const std::vector<Rect>& drawn, int bufferAge);
  void remember(const std::vector<Rect>& changes);

  Programs& programs_;
  std::array<unsigned, 3> buffers_{};
  // Kept for their room.
  std::vector<GpuVertex> vertices_;
  std::vector<VertexIndex> indices_;
  std::array<std::vector<Rect>, REMEMBERED> recent_;
  /// Where in `recent_` the last present lies.
  std::size_t latest_ = 0;
  std::vector<Rect> copies_;
  std::vector<Rect> shown_;
  int width_ = 0;
  int height_ = 0;
  bool whole_ = true;
};

}  // namespace vyx
