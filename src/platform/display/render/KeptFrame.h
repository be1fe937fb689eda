#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/render/Cover.h"
#include "platform/display/render/GpuImage.h"
#include "platform/display/render/Programs.h"
#include "platform/display/render/Surface.h"
#include "platform/display/render/Vertex.h"

namespace vyx {

/// The picture of the back buffer, kept from frame to frame. A frame's draw calls and clearings are recorded instead of
/// drawn; at its end they are compared with the last frame's, and only where the two differ, and nothing unchanged and
/// opaque hides the difference, is the picture drawn again: straight into the back buffer where the window keeps it
/// from present to present, or else into a picture of its own, which `BackBufferCopy` takes on to the window. What
/// lies below every change and has settled, such as a backdrop, is kept as a picture of its own too, and copied into
/// the areas in place of drawing it in each.
class KeptFrame {
public:
  explicit KeptFrame(Programs& programs) : programs_(programs) {}

  bool isOpen() const { return open_; }
  /// From here to `end`, what is recorded makes up the frame.
  void begin();
  /// Draws again what differs from the last frame in a picture of that size: into the back buffer, which has to hold
  /// the last frame, when `inPlace`, or else into `image`. False when nothing differed.
  bool end(int width, int height, bool inPlace);
  /// Where the last frame drew again, in pixels from the top left corner.
  const std::vector<Rect>& drawnAreas() const { return drawnAreas_; }
  /// The next frame is drawn whole.
  void forget() {
    lastCount_ = 0;
    lastPieces_.clear();
    lastValid_ = false;
    forgetStill();
  }

  /// One call's triangles, as they will go to the GPU, before they join the batch in progress.
  void note(const Surface& surface, const DrawKey& key, const Material& material, std::span<const GpuVertex> placed,
            std::span<const VertexIndex> indices);
  /// The batch in progress, in place of its draw call.
  void recordDraw(const Surface& surface, const DrawKey& key, Ref<Texture> source, std::span<const GpuVertex> vertices,
                  std::span<const std::array<float, 4>> extras, std::span<const VertexIndex> indices,
                  std::span<const float> uniforms);
  void recordClear(const Surface& surface, const std::array<float, 4>& rgba);
  void recordClearStencil(const Surface& surface);

  /// Null before the first frame drawn outside the back buffer.
  GpuImage* image() const { return image_.get(); }
  /// The pixels that the last frame drew again.
  double redrawnArea() const { return redrawnArea_; }
  /// The draw calls of the replays since the count was reset.
  int drawCount() const { return drawCount_; }
  void resetDrawCount() { drawCount_ = 0; }

private:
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
    DrawKey key;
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
    /// Empty for most.
    Cover cover;
    std::uint64_t hash = 0;
    /// Its pieces in the frame's list.
    std::size_t firstPiece = 0;
    std::size_t pieceCount = 0;
    /// Whether its pieces know their triangles, so that an area draws only those that reach into it.
    bool split = false;
    bool changed = false;
  };

  /// What one call's triangles, or one clearing, gave.
  struct Piece {
    std::uint64_t hash;
    Rect bounds;
    /// Its triangles among the indices of its record.
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    bool matched = false;
    /// The last frame's piece that it is paired with.
    std::size_t partner = 0;
  };

  /// What an area asks to draw, in its order.
  struct Job {
    enum Kind { CLEAR_STENCIL, REPLAY, DRAW, STILL };
    Kind kind = DRAW;
    Rect area;
    /// The first of its records, which draws as the others do.
    std::size_t record = 0;
    /// For a draw: its records, in `jobRecords_`.
    Slice records;
    /// For a draw: whether it colours no pixel outside the area.
    bool inside = false;
  };
  /// An area's jobs in `jobs_`, and the next one to draw.
  struct Queue {
    std::size_t next = 0;
    std::size_t end = 0;
  };
  static constexpr std::size_t NO_BASE = static_cast<std::size_t>(-1);
  /// The still picture is made once the records below every change have stayed the same for so many frames: a
  /// backdrop that changes more often than that is drawn in each area as before, and one that has settled is copied.
  static constexpr int STILL_AFTER = 10;
  /// A still picture let go before it has served so many frames makes the next one wait twice as long, up to the most.
  static constexpr int STILL_PAYS = 60;
  static constexpr int STILL_AFTER_MOST = 960;

  Record& nextRecord(Record::Kind kind, const Surface& surface);
  void sealRecord(Record& record);
  static std::size_t pairsIn(std::span<const GpuVertex> placed, std::span<const VertexIndex> indices);
  void notePiece(const Surface& surface, const DrawKey& key, const Material& material,
                 std::span<const GpuVertex> placed, std::span<const VertexIndex> indices);
  void noteCover(const Surface& surface, const DrawKey& key, const Material& material,
                 std::span<const GpuVertex> placed, std::span<const VertexIndex> indices);
  void match();
  const std::vector<Rect>& changedAreas();
  /// The records of this frame that drawing the area would replay.
  int drawsIn(const Rect& area) const;
  void joinWhereCheaper(std::vector<Rect>& areas) const;
  bool isHidden(const Rect& area, std::size_t& start) const;
  bool masksIn(const Rect& area, std::size_t start) const;
  void ensureImage();
  /// Whether the still picture may hold the record: one that only colours pixels.
  static bool holdsStill(const Record& record);
  /// Checks the still picture against this frame's records, and makes it anew once they have settled.
  void updateStill();
  void makeStill();
  /// The frame's target, for drawing.
  void bindTarget();
  void forgetStill();
  /// Copies the areas of the still picture whose jobs come next, in one call.
  void drawStill();
  const std::vector<Rect>& shownParts(const Rect& area);
  void addPart(const Rect& run);
  void redraw(const Rect& area, std::size_t start, bool& drawn);
  void replay(const Record& record, const Rect& area);
  /// Whether the record draws anything within the area.
  bool reaches(const Record& record, const Rect& area) const;
  /// The record's indices of the triangles that reach into the area: all of them, or those put together in `picked`.
  std::span<const VertexIndex> indicesIn(const Record& record, const Rect& area,
                                         std::vector<VertexIndex>& picked) const;
  /// Replays the records from `start` on that reach into the area.
  void replayIn(const Rect& area, std::size_t start);
  /// Plans the record together with the later ones of its layer that draw as it does.
  void replayJoined(std::size_t first, const Rect& area);
  /// Whether no triangle of the record that reaches into the area colours a pixel outside it.
  bool liesIn(const Record& record, const Rect& area) const;
  void drawPlanned();
  void drawJob(const Job& job);
  /// In one call where they fit, within the scissor.
  template <class Jobs>
  void drawJobs(const Jobs& jobs, const Rect& scissor);
  bool drawsAlike(const Record& one, const Record& other) const;
  void drawRecorded(const Record& record, const Rect& area, std::span<const GpuVertex> vertices,
                    std::span<const std::array<float, 4>> extras, std::span<const VertexIndex> indices);

  Programs& programs_;
  std::array<unsigned, 3> buffers_{};
  int drawCount_ = 0;
  int width_ = 0;
  int height_ = 0;

  bool open_ = false;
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
  /// Where the pieces of the batch in progress begin.
  std::size_t batchPieces_ = 0;
  /// The indices that the pieces of the call being gathered have noted.
  std::size_t batchIndices_ = 0;
  // Kept for their room.
  std::vector<std::pair<std::uint64_t, std::size_t>> sortedPieces_;
  std::vector<Rect> areas_;
  std::vector<Rect> drawnAreas_;
  std::vector<Rect> parts_;
  std::vector<GpuVertex> joinedVertices_;
  std::vector<VertexIndex> joinedIndices_;
  std::vector<VertexIndex> pickedIndices_;
  std::vector<Job> jobs_;
  std::vector<std::size_t> jobRecords_;
  std::vector<Queue> queues_;
  std::vector<const Job*> planned_;
  /// Per record, while a call is put together: where its vertices begin in it, or `NO_BASE`.
  std::vector<std::size_t> bases_;
  /// Per record, while an area is replayed: the layer it is drawn in, or -1.
  std::vector<int> layers_;
  bool lastValid_ = false;
  /// This frame goes to the back buffer.
  bool inPlace_ = false;
  /// The largest cover among the triangles of the batch in progress.
  Cover pendingCover_;
  std::unique_ptr<GpuImage> image_;
  /// The pixels that the first records of the frame give, drawn whole, once they have stood still for a while: an
  /// area whose changes all lie above them copies them from here, in one call for all such areas, where it would
  /// otherwise draw each of them again for itself. `stillHashes_` are those records'.
  std::unique_ptr<GpuImage> still_;
  std::vector<std::uint64_t> stillHashes_;
  /// How many first records the still picture holds in this frame: all of `stillHashes_`, or 0.
  std::size_t stillCount_ = 0;
  /// How many first records have been the same, and for how many frames.
  std::size_t steadyCount_ = 0;
  int steadyFrames_ = 0;
  /// The frames that the records must have stood still for the next picture, and those that the last one has served.
  int stillAfter_ = STILL_AFTER;
  int stillAge_ = 0;
  /// The records have settled: the still picture is made with the first area that can use it.
  bool stillDue_ = false;
  std::vector<GpuVertex> stillVertices_;
  std::vector<VertexIndex> stillIndices_;
  double redrawnArea_ = 0;
};

}  // namespace vyx
