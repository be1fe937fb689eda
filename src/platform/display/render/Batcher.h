#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/render/BackBufferCopy.h"
#include "platform/display/render/KeptFrame.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Programs.h"
#include "platform/display/render/Surface.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// Gathers triangles that can be drawn together into draw calls. Within a frame, those for the back buffer go to the
/// kept frame, which draws them at the frame's end.
class Batcher {
public:
  void add(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Material& material,
           const Painter::State& state);
  void flush();

  const Surface& surface() const { return surface_; }
  /// Flushes, and lets the caller change where and how the next triangles go.
  Surface& editSurface();

  void clear(std::uint32_t color, double alpha);
  /// Within the clip rectangle.
  void clearStencil();
  Ref<Bitmap> readBackBuffer(const Rect& area, int bufferHeight);

  int drawCount() const { return drawCount_ + kept_.drawCount(); }
  void resetDrawCount() {
    drawCount_ = 0;
    kept_.resetDrawCount();
  }

  /// From here to `endFrame`, what goes to the back buffer is kept and not yet drawn.
  void beginFrame();
  /// Draws the kept frame again where this frame differs from the last one: straight into the back buffer where
  /// `bufferAge`, as `Window::bufferAge` tells it, is 1, and otherwise into the kept picture, of which the back buffer
  /// then gets what it lacks. False when the window has nothing new to show.
  bool endFrame(int bufferAge);
  /// What the last frame changed on the window.
  const std::vector<Rect>& shownAreas() const { return backBuffer_.shown(); }
  /// The next frame is drawn whole.
  void forgetFrame() {
    kept_.forget();
    backBuffer_.spoil();
  }
  /// The next frame goes to the window whole, changed or not.
  void showWhole() { backBuffer_.spoil(); }
  /// The pixels that the last frame drew again.
  double redrawnArea() const { return kept_.redrawnArea(); }

private:
  bool keepsThis() const { return kept_.isOpen() && !surface_.texture; }

  bool appendVertices(std::span<const Vertex> vertices, const Material& material, const Painter::State& state);
  void appendIndices(std::span<const VertexIndex> indices, std::size_t vertexCount);
  void draw(std::span<const float> uniforms);
  void bindSurface();

  Surface surface_;
  bool surfaceChanged_ = true;
  DrawKey key_;
  /// Keeps the texture of the gathered triangles.
  Ref<Texture> source_;
  std::vector<GpuVertex> vertices_{Vertex::MAX_COUNT};
  std::size_t vertexCount_ = 0;
  std::vector<std::array<float, 4>> extras_;
  std::vector<VertexIndex> indices_;
  Programs programs_;
  std::array<unsigned, 3> buffers_{};
  int drawCount_ = 0;
  KeptFrame kept_{programs_};
  BackBufferCopy backBuffer_{programs_};
  /// Something went to the back buffer outside a frame, which the kept frame does not hold.
  bool drawnDirectly_ = false;
  /// The last frame went straight to the back buffer, and the kept picture lacks it.
  bool drawnInPlace_ = false;
};

}  // namespace vyx
