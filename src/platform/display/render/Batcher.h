#pragma once

#include <array>
#include <vector>

#include "platform/display/render/Painter.h"
#include "platform/display/render/Programs.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// What triangles do to the stencil buffer. In any but the first they leave the colours alone.
enum class StencilPass {
  /// Nothing: they show where it equals the mask depth.
  None,
  /// Raise it where it equals the mask depth.
  Raise,
  /// Bring what lies above the mask depth back to it.
  Lower,
};

/// Where drawing goes, and what masks it there.
struct Surface {
  /// Null for the back buffer.
  Ref<Texture> texture;
  int width = 0;
  int height = 0;
  /// Whole pixels from the top left corner.
  Rect clip;
  int maskDepth = 0;
  StencilPass stencilPass = StencilPass::None;
  bool paints = true;
};

/// Gathers triangles that can be drawn together, and is the only one to issue draw calls.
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

  int drawCount() const { return drawCount_; }
  void resetDrawCount() { drawCount_ = 0; }

private:
  struct GpuVertex {
    float x;
    float y;
    float u;
    float v;
    std::uint32_t argb;
  };

  /// What a draw call's triangles have in common.
  struct Key {
    Texture* root = nullptr;
    const char* shader = nullptr;
    BlendFactors blending{};
    bool smoothing = true;
    bool repeat = false;

    bool operator==(const Key&) const = default;
  };

  bool appendVertices(std::span<const Vertex> vertices, const Material& material, const Painter::State& state);
  void appendIndices(std::span<const VertexIndex> indices, std::size_t vertexCount);
  void draw(std::span<const float> uniforms);
  void bindSurface();
  void uploadGeometry();

  Surface surface_;
  bool surfaceChanged_ = true;
  Key key_;
  /// Keeps the texture of the gathered triangles.
  Ref<Texture> source_;
  std::vector<GpuVertex> vertices_{Vertex::MAX_COUNT};
  std::size_t vertexCount_ = 0;
  std::vector<std::array<float, 4>> extras_;
  std::vector<VertexIndex> indices_;
  Programs programs_;
  std::array<unsigned, 3> buffers_{};
  int drawCount_ = 0;
};

}  // namespace vyx
