#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/render/GpuImage.h"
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

  /// From here to `endFrame`, what goes to the back buffer is kept and not yet drawn.
  void beginFrame();
  /// Draws the kept frame again where this frame differs from the last one, and copies it to the back buffer. False
  /// when nothing differed, and the back buffer was left alone.
  bool endFrame();
  /// The next frame is drawn whole.
  void forgetFrame() {
    lastCount_ = 0;
    lastPieces_.clear();
    lastValid_ = false;
  }
  /// The pixels that the last frame drew again.
  double redrawnArea() const { return redrawnArea_; }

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

  /// Where a record's items lie in the list of them that the frame shares.
  struct Slice {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  template <class T>
  static std::span<const T> in(const std::vector<T>& items, Slice slice) {
    return std::span(items).subspan(slice.first, slice.count);
  }
  template <class T>
  static Slice append(std::vector<T>& items, std::span<const T> added) {
    const Slice slice{items.size(), added.size()};
    items.insert(items.end(), added.begin(), added.end());
    return slice;
  }

  /// One draw call or clearing of the back buffer, as it was asked for.
  struct Record {
    enum Kind { DRAW, CLEAR, CLEAR_STENCIL };
    Kind kind = DRAW;
    Key key;
    Ref<Texture> source;
    // In the frame's lists.
    Slice vertices;
    Slice extras;
    Slice indices;
    Slice uniforms;
    std::array<float, 4> clearColor{};
    Rect clip;
    int maskDepth = 0;
    StencilPass stencilPass = StencilPass::None;
    /// In pixels of the back buffer, within the clip.
    Rect bounds;
    /// Where it leaves nothing of what lies below showing; empty for most.
    Rect cover;
    std::uint64_t hash = 0;
    /// Its pieces in the frame's list.
    std::size_t firstPiece = 0;
    std::size_t pieceCount = 0;
    bool changed = false;
  };

  /// What one call of `add`, or one clearing, gave.
  struct Piece {
    std::uint64_t hash;
    Rect bounds;
    bool matched;
  };

  bool keepsThis() const { return keeping_ && !surface_.texture; }
  Record& nextRecord(Record::Kind kind);
  void sealRecord(Record& record);
  void notePiece(std::span<const VertexIndex> indices, std::size_t count, const Material& material, const Key& key);
  void noteCover(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Material& material,
                 const Key& key);
  void match();
  const std::vector<Rect>& changedAreas();
  /// The records of this frame that drawing the area would replay.
  int drawsIn(const Rect& area) const;
  void joinWhereCheaper(std::vector<Rect>& areas) const;
  bool isHidden(const Rect& area, std::size_t& start) const;
  bool masksIn(const Rect& area, std::size_t start) const;
  void replay(const Record& record, const Rect& area);
  /// Replays the records from `start` on that reach into the area.
  void replayIn(const Rect& area, std::size_t start);
  /// Draws the record together with the later ones of its layer that draw as it does.
  void replayJoined(std::size_t first, const Rect& area);
  bool drawsAlike(const Record& one, const Record& other) const;
  void drawRecorded(const Record& record, const Rect& area, std::span<const GpuVertex> vertices,
                    std::span<const std::array<float, 4>> extras, std::span<const VertexIndex> indices);
  void ensureKeptFrame();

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

  bool keeping_ = false;
  /// This frame's records, then the last one's.
  std::vector<Record> records_;
  std::vector<Record> lastRecords_;
  // What this frame's records draw: one list of each for them all, so that its room is kept from frame to frame
  // whichever record takes which part.
  std::vector<GpuVertex> recordVertices_;
  std::vector<std::array<float, 4>> recordExtras_;
  std::vector<VertexIndex> recordIndices_;
  std::vector<float> recordUniforms_;
  std::size_t count_ = 0;
  std::size_t lastCount_ = 0;
  std::vector<Piece> pieces_;
  std::vector<Piece> lastPieces_;
  /// Where the pieces of the gathered triangles begin.
  std::size_t batchPieces_ = 0;
  // Kept for their room.
  std::vector<std::pair<std::uint64_t, std::size_t>> sortedPieces_;
  std::vector<Rect> areas_;
  /// Per record, while an area is replayed: the layer it is drawn in, or -1.
  std::vector<int> layers_;
  bool lastValid_ = false;
  /// The largest opaque rectangle among the gathered triangles.
  Rect pendingCover_;
  std::unique_ptr<GpuImage> keptFrame_;
  /// Something went to the back buffer outside a frame, which the kept frame does not hold.
  bool drawnDirectly_ = false;
  double redrawnArea_ = 0;
};

}  // namespace vyx
