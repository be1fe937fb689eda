#include "platform/display/render/KeptFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/display/render/GlState.h"

namespace vyx {
namespace {

using gl::factorsOf;
using gl::REPLACE;
using gl::setStencil;

/// Changed areas are gathered into so many rectangles at most. Beyond that they are joined, which costs the pixels
/// between them: the two dozen motes of the title drew a quarter more pixels when they were joined into 16.
constexpr std::size_t MOST_AREAS = 32;
/// A call of more pairs of triangles than this is compared as one piece, which is cheaper to pair with the last
/// frame's.
constexpr std::size_t MOST_PAIRS = 256;
/// A changed area of more tiles than this is looked at tile by tile, for the parts of it that something unchanged and
/// opaque hides, such as a picture's frame around a moving sky.
constexpr double TILE = 64;
constexpr double SPLIT_FROM = 4;

constexpr std::uint64_t HASH_START = 0xCBF29CE484222325ULL;

std::uint64_t mix(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes + i, 4);
    hash = (hash ^ word) * 0x100000001B3ULL;
  }
  for (; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ULL;
  return hash;
}

template <class T>
std::uint64_t mixValue(std::uint64_t hash, const T& value) {
  return mix(hash, &value, sizeof value);
}

template <class T>
std::uint64_t mixAll(std::uint64_t hash, const std::vector<T>& items) {
  return mix(mixValue(hash, items.size()), items.data(), items.size() * sizeof(T));
}

/// The rectangle of whole pixels around it.
Rect outward(const Rect& area) {
  const double left = std::floor(area.x);
  const double top = std::floor(area.y);
  return {left, top, std::ceil(area.right()) - left, std::ceil(area.bottom()) - top};
}

bool meets(const Rect& one, const Rect& other) {
  return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

/// The whole pixels that a shape within those edges may touch, within the clip.
Rect aroundCorners(float left, float top, float right, float bottom, const Rect& clip) {
  // A triangle colours only the pixels whose centres it covers, and the driver moves its corners by far less than
  // the half pixel that lies between an edge and the centres beyond it.
  return outward(Rect(left, top, right - left, bottom - top)).intersection(clip);
}

Rect boundsOf(std::span<const GpuVertex> corners, const Rect& clip) {
  float left = HUGE_VALF;
  float top = HUGE_VALF;
  float right = -HUGE_VALF;
  float bottom = -HUGE_VALF;
  for (const GpuVertex& vertex : corners) {
    left = std::min(left, vertex.x);
    top = std::min(top, vertex.y);
    right = std::max(right, vertex.x);
    bottom = std::max(bottom, vertex.y);
  }
  return aroundCorners(left, top, right, bottom, clip);
}

Rect joined(const Rect& one, const Rect& other) {
  const double left = std::min(one.x, other.x);
  const double top = std::min(one.y, other.y);
  return {left, top, std::max(one.right(), other.right()) - left, std::max(one.bottom(), other.bottom()) - top};
}

double areaOf(const Rect& area) {
  return area.width * area.height;
}

/// Adds the area to the list, joining it with those it meets.
void gather(std::vector<Rect>& areas, Rect area) {
  if (area.isEmpty()) return;
  for (bool joinedOne = true; joinedOne;) {
    joinedOne = false;
    for (auto it = areas.begin(); it != areas.end(); ++it) {
      if (!meets(*it, area)) continue;
      area = joined(*it, area);
      areas.erase(it);
      joinedOne = true;
      break;
    }
  }
  if (areas.size() < MOST_AREAS) return areas.push_back(area);
  // Into the one that grows least.
  auto best = areas.begin();
  for (auto it = areas.begin(); it != areas.end(); ++it) {
    if (areaOf(joined(*it, area)) - areaOf(*it) < areaOf(joined(*best, area)) - areaOf(*best)) best = it;
  }
  const Rect grown = joined(*best, area);
  areas.erase(best);
  gather(areas, grown);
}

bool meetsAnyBut(const std::vector<Rect>& areas, const Rect& area, std::size_t one, std::size_t other) {
  for (std::size_t k = 0; k < areas.size(); ++k) {
    if (k != one && k != other && meets(areas[k], area)) return true;
  }
  return false;
}

/// A record that only colours pixels, and may be drawn together with others of its kind.
template <class Record>
bool joinable(const Record& record) {
  return record.kind == Record::DRAW && record.maskDepth == 0 && record.stencilPass == StencilPass::None &&
         record.extras.count == 0;
}

}  // namespace

void KeptFrame::begin() {
  open_ = true;
  count_ = 0;
  recordVertices_.clear();
  recordExtras_.clear();
  recordIndices_.clear();
  recordUniforms_.clear();
  pieces_.clear();
  batchPieces_ = 0;
  batchIndices_ = 0;
  pendingCover_ = {};
}

KeptFrame::Record& KeptFrame::nextRecord(Record::Kind kind, const Surface& surface) {
  if (count_ == records_.size()) records_.emplace_back();
  Record& record = records_[count_++];
  record.kind = kind;
  record.key = {};
  record.source = nullptr;
  record.vertices = {};
  record.extras = {};
  record.indices = {};
  record.uniforms = {};
  record.clearColor = {};
  record.clip = surface.clip;
  record.maskDepth = surface.maskDepth;
  record.stencilPass = surface.stencilPass;
  record.cover = {};
  record.split = false;
  record.changed = false;
  record.firstPiece = kind == Record::DRAW ? batchPieces_ : pieces_.size();
  return record;
}

void KeptFrame::sealRecord(Record& record) {
  if (record.kind != Record::DRAW) {
    std::uint64_t hash = mixValue(HASH_START, record.kind);
    hash = mixValue(hash, record.clip);
    hash = mixValue(hash, record.maskDepth);
    hash = mixValue(hash, record.stencilPass);
    pieces_.push_back({mixValue(hash, record.clearColor), record.clip});
  }
  record.pieceCount = pieces_.size() - record.firstPiece;
  // The pieces tell their triangles only when they noted as many indices as the call draws.
  record.split = record.kind == Record::DRAW && record.pieceCount > 1 && batchIndices_ == record.indices.count;
  batchPieces_ = pieces_.size();
  batchIndices_ = 0;
  record.hash = HASH_START;
  record.bounds = {};
  for (std::size_t i = record.firstPiece; i < pieces_.size(); ++i) {
    record.hash = mixValue(record.hash, pieces_[i].hash);
    if (pieces_[i].bounds.isEmpty()) continue;
    record.bounds = record.bounds.isEmpty() ? pieces_[i].bounds : joined(record.bounds, pieces_[i].bounds);
  }
}

void KeptFrame::note(const Surface& surface, const DrawKey& key, const Material& material,
                     std::span<const GpuVertex> placed, std::span<const VertexIndex> indices) {
  notePiece(surface, key, material, placed, indices);
  noteCover(surface, key, material, placed, indices);
}

void KeptFrame::recordDraw(const Surface& surface, const DrawKey& key, Ref<Texture> source,
                           std::span<const GpuVertex> vertices, std::span<const std::array<float, 4>> extras,
                           std::span<const VertexIndex> indices, std::span<const float> uniforms) {
  Record& record = nextRecord(Record::DRAW, surface);
  record.key = key;
  record.source = std::move(source);
  record.vertices = append(recordVertices_, vertices);
  record.extras = append(recordExtras_, extras);
  record.indices = append(recordIndices_, indices);
  record.uniforms = append(recordUniforms_, uniforms);
  record.cover = std::exchange(pendingCover_, {});
  sealRecord(record);
}

void KeptFrame::recordClear(const Surface& surface, const std::array<float, 4>& rgba) {
  Record& record = nextRecord(Record::CLEAR, surface);
  record.clearColor = rgba;
  // While a mask is shaped, no colour is written.
  if (record.stencilPass == StencilPass::None) record.cover = {record.clip};
  sealRecord(record);
}

void KeptFrame::recordClearStencil(const Surface& surface) {
  sealRecord(nextRecord(Record::CLEAR_STENCIL, surface));
}

/// The number of pieces when the call's triangles come in pairs, as a cloud of motes or a line of letters draws
/// them, or a mesh in bands; 0 when it is one piece.
std::size_t KeptFrame::pairsIn(std::span<const GpuVertex> placed, std::span<const VertexIndex> indices) {
  constexpr std::size_t PER_PAIR = std::size(QUAD_INDICES);
  const std::size_t pairs = indices.size() / PER_PAIR;
  if (pairs < 2 || pairs > MOST_PAIRS || indices.size() % PER_PAIR != 0) return 0;
  for (const VertexIndex index : indices) {
    if (index >= placed.size()) return 0;
  }
  return pairs;
}

void KeptFrame::notePiece(const Surface& surface, const DrawKey& key, const Material& material,
                          std::span<const GpuVertex> placed, std::span<const VertexIndex> indices) {
  std::uint64_t hash = mixValue(HASH_START, surface.clip);
  hash = mixValue(hash, surface.maskDepth);
  hash = mixValue(hash, surface.stencilPass);
  hash = mixValue(hash, key.root);
  hash = mixValue(hash, key.shader);
  hash = mixValue(hash, key.blending);
  hash = mixValue(hash, key.smoothing);
  hash = mixValue(hash, key.repeat);
  const GpuImage* image = key.root ? key.root->gpuImage() : nullptr;
  hash = mixValue(hash, image ? image->version() : 0);
  if (key.shader) hash = mixValue(hash, material.extra);
  hash = mix(hash, material.uniforms.data(), material.uniforms.size_bytes());
  const std::size_t pairs = pairsIn(placed, indices);
  if (pairs == 0) {
    hash = mix(hash, indices.data(), indices.size_bytes());
    hash = mix(hash, placed.data(), placed.size_bytes());
    // The call keeps only the triangles whose corners are all there.
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < placed.size()) kept += 3;
    }
    pieces_.push_back({hash, boundsOf(placed, surface.clip), batchIndices_, kept});
    batchIndices_ += kept;
    return;
  }
  // Each pair of triangles is a piece of its own, by the corners it draws: a cloud whose motes move costs where they
  // are and not its whole box, and a figure whose head moves costs its head. The order of the pieces is checked when
  // they are paired with the last frame's.
  const std::size_t perPair = indices.size() / pairs;
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    std::uint64_t pairHash = hash;
    float left = HUGE_VALF;
    float top = HUGE_VALF;
    float right = -HUGE_VALF;
    float bottom = -HUGE_VALF;
    for (const VertexIndex index : indices.subspan(pair * perPair, perPair)) {
      const GpuVertex& vertex = placed[index];
      pairHash = mixValue(pairHash, vertex);
      left = std::min(left, vertex.x);
      top = std::min(top, vertex.y);
      right = std::max(right, vertex.x);
      bottom = std::max(bottom, vertex.y);
    }
    pieces_.push_back({pairHash, aroundCorners(left, top, right, bottom, surface.clip), batchIndices_, perPair});
    batchIndices_ += perPair;
  }
}

void KeptFrame::noteCover(const Surface& surface, const DrawKey& key, const Material& material,
                          std::span<const GpuVertex> placed, std::span<const VertexIndex> indices) {
  const bool blendsPlainly = key.blending == REPLACE || key.blending == factorsOf(BlendMode::Normal);
  // A repeated picture's pixels are not where its corners say.
  if (key.shader || key.repeat || !blendsPlainly || !material.uniforms.empty() || surface.maskDepth != 0 ||
      surface.stencilPass != StencilPass::None) {
    return;
  }
  Cover cover = Cover::ofQuad(placed, indices, key.root ? key.root->gpuImage() : nullptr, surface.clip);
  if (cover.size() > pendingCover_.size()) pendingCover_ = std::move(cover);
}

/// Pairs the pieces of this frame with the same ones of the last; a record with a piece left over has changed.
void KeptFrame::match() {
  auto& last = sortedPieces_;
  last.clear();
  for (std::size_t i = 0; i < lastPieces_.size(); ++i) {
    lastPieces_[i].matched = false;
    last.emplace_back(lastPieces_[i].hash, i);
  }
  std::ranges::sort(last);
  for (Piece& piece : pieces_) {
    piece.matched = false;
    auto found = std::ranges::lower_bound(last, std::pair(piece.hash, std::size_t{0}));
    while (found != last.end() && found->first == piece.hash && lastPieces_[found->second].matched) ++found;
    if (found == last.end() || found->first != piece.hash) continue;
    piece.matched = lastPieces_[found->second].matched = true;
    piece.partner = found->second;
  }
  // A piece drawn now before one that came before it in the last frame may lie over it where it lay below: it is
  // drawn again, and the area of the two is then replayed in the new order. Pieces that came or went leave the order
  // of the others alone.
  std::size_t latest = 0;
  for (Piece& piece : pieces_) {
    if (!piece.matched) continue;
    if (piece.partner >= latest) {
      latest = piece.partner;
      continue;
    }
    piece.matched = lastPieces_[piece.partner].matched = false;
  }
  const auto mark = [](std::vector<Record>& records, std::size_t count, const std::vector<Piece>& pieces) {
    for (std::size_t i = 0; i < count; ++i) {
      Record& record = records[i];
      record.changed = false;
      for (std::size_t p = record.firstPiece; p < record.firstPiece + record.pieceCount; ++p) {
        record.changed = record.changed || !pieces[p].matched;
      }
    }
  };
  mark(records_, count_, pieces_);
  mark(lastRecords_, lastCount_, lastPieces_);
}

const std::vector<Rect>& KeptFrame::changedAreas() {
  auto& areas = areas_;
  areas.clear();
  if (!lastValid_) {
    gather(areas, Rect(0, 0, width_, height_));
    return areas;
  }
  for (const Piece& piece : pieces_) {
    if (!piece.matched) gather(areas, piece.bounds);
  }
  for (const Piece& piece : lastPieces_) {
    if (!piece.matched) gather(areas, piece.bounds);
  }
  joinWhereCheaper(areas);
  return areas;
}

int KeptFrame::drawsIn(const Rect& area) const {
  int draws = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const Record& record = records_[i];
    if (record.kind == Record::DRAW && !record.clip.intersection(area).isEmpty() && reaches(record, area)) ++draws;
  }
  return draws;
}

bool KeptFrame::reaches(const Record& record, const Rect& area) const {
  if (!meets(record.bounds, area)) return false;
  if (!record.split) return true;
  for (std::size_t p = record.firstPiece; p < record.firstPiece + record.pieceCount; ++p) {
    if (meets(pieces_[p].bounds, area)) return true;
  }
  return false;
}

std::span<const VertexIndex> KeptFrame::indicesIn(const Record& record, const Rect& area,
                                                  std::vector<VertexIndex>& picked) const {
  const auto all = in(recordIndices_, record.indices);
  if (!record.split) return all;
  picked.clear();
  bool every = true;
  for (std::size_t p = record.firstPiece; p < record.firstPiece + record.pieceCount; ++p) {
    const Piece& piece = pieces_[p];
    if (!meets(piece.bounds, area)) {
      every = false;
      continue;
    }
    const auto triangles = all.subspan(piece.firstIndex, piece.indexCount);
    picked.insert(picked.end(), triangles.begin(), triangles.end());
  }
  if (every) return all;
  return picked;
}

void KeptFrame::joinWhereCheaper(std::vector<Rect>& areas) const {
  // Two areas apart are drawn as one when that takes fewer draw calls, as for a row of like panels over one
  // backdrop, and the one that holds both is not much larger than the two.
  constexpr double MOST_GROWTH = 1.5;
  for (bool joinedOne = true; joinedOne;) {
    joinedOne = false;
    for (std::size_t i = 0; i < areas.size() && !joinedOne; ++i) {
      for (std::size_t j = i + 1; j < areas.size() && !joinedOne; ++j) {
        const Rect both = joined(areas[i], areas[j]);
        if (areaOf(both) > MOST_GROWTH * (areaOf(areas[i]) + areaOf(areas[j]))) continue;
        if (drawsIn(both) >= drawsIn(areas[i]) + drawsIn(areas[j])) continue;
        // The areas stay apart, so that what is drawn in one leaves the others alone whatever the order.
        if (meetsAnyBut(areas, both, i, j)) continue;
        areas[i] = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        joinedOne = true;
      }
    }
  }
}

/// True when, in this frame and the last, the same opaque record lies over the whole area and nothing above it there
/// has changed. `start` is then, and otherwise too, the record from which the area has to be drawn.
bool KeptFrame::isHidden(const Rect& area, std::size_t& start) const {
  // A record changes the area only where its own changed pieces lie: a figure of many parts, of which a few move,
  // leaves the rest of its bounds as they were.
  const auto changesIn = [&area](const Record& record, const std::vector<Piece>& pieces) {
    if (!record.changed) return false;
    for (std::size_t p = record.firstPiece; p < record.firstPiece + record.pieceCount; ++p) {
      if (!pieces[p].matched && meets(pieces[p].bounds, area)) return true;
    }
    return false;
  };
  const auto coverIn = [&](const std::vector<Record>& records, std::size_t count, const std::vector<Piece>& pieces,
                           std::size_t& at) {
    bool changed = false;
    for (std::size_t i = count; i-- > 0;) {
      const Record& record = records[i];
      if (!meets(record.bounds, area)) continue;
      changed = changed || changesIn(record, pieces);
      if (record.cover.hides(area)) {
        at = i;
        return !changed;
      }
    }
    at = 0;
    return false;
  };
  std::size_t before = 0;
  const bool now = coverIn(records_, count_, pieces_, start);
  return now && lastValid_ && coverIn(lastRecords_, lastCount_, lastPieces_, before) &&
         lastRecords_[before].hash == records_[start].hash;
}

/// Whether a record from `start` on uses the stencil within the area.
bool KeptFrame::masksIn(const Rect& area, std::size_t start) const {
  for (std::size_t i = start; i < count_; ++i) {
    const Record& record = records_[i];
    const bool usesStencil = record.maskDepth != 0 || record.stencilPass != StencilPass::None;
    if (usesStencil && meets(record.bounds, area) && !record.clip.intersection(area).isEmpty()) return true;
  }
  return false;
}

void KeptFrame::ensureImage() {
  if (image_ && image_->width() == width_ && image_->height() == height_) return;
  image_ = std::make_unique<GpuImage>(width_, height_);
  image_->bindAsTarget();
  image_->ensureStencil();
  lastValid_ = false;
}

bool KeptFrame::holdsStill(const Record& record) {
  return (record.kind == Record::DRAW && joinable(record)) ||
         (record.kind == Record::CLEAR && record.maskDepth == 0 && record.stencilPass == StencilPass::None);
}

void KeptFrame::updateStill() {
  std::size_t steady = 0;
  while (steady < count_ && !records_[steady].changed && holdsStill(records_[steady])) ++steady;
  steadyFrames_ = steady > 0 && steady == steadyCount_ ? steadyFrames_ + 1 : 1;
  steadyCount_ = steady;
  stillCount_ = stillHashes_.size();
  ++stillAge_;
  const bool fits = still_ && still_->width() == width_ && still_->height() == height_;
  for (std::size_t i = 0; i < stillCount_; ++i) {
    if (!fits || i >= count_ || records_[i].hash != stillHashes_[i]) {
      // Making the picture costs about as much as drawing those records whole: one that lasts only a few frames
      // costs more than it saves, as on a sky that drifts by a pixel every few frames, and the next one waits longer.
      stillAfter_ = stillAge_ < STILL_PAYS ? std::min(2 * stillAfter_, STILL_AFTER_MOST) : STILL_AFTER;
      forgetStill();
      break;
    }
  }
  stillDue_ = false;
  if (steadyFrames_ < stillAfter_ || steadyCount_ <= stillCount_) return;
  // A clearing alone is cheaper to do again than to copy.
  for (std::size_t i = 0; i < steadyCount_; ++i) stillDue_ = stillDue_ || records_[i].kind == Record::DRAW;
}

/// Draws the settled records whole, as a frame drawn whole draws them: a pixel of the picture is then what any area
/// that begins below them gives there. Made only for a frame that has an area to copy it into.
void KeptFrame::makeStill() {
  stillDue_ = false;
  if (!still_ || still_->width() != width_ || still_->height() != height_) {
    still_ = std::make_unique<GpuImage>(width_, height_);
  }
  still_->bindAsTarget();
  glViewport(0, 0, width_, height_);
  glEnable(GL_SCISSOR_TEST);
  const Rect all(0, 0, width_, height_);
  stillHashes_.clear();
  for (std::size_t i = 0; i < steadyCount_; ++i) {
    replay(records_[i], all);
    stillHashes_.push_back(records_[i].hash);
  }
  stillCount_ = steadyCount_;
  stillAge_ = 0;
  bindTarget();
}

void KeptFrame::bindTarget() {
  if (inPlace_) {
    gl::bindTarget(0);
  } else {
    image_->bindAsTarget();
  }
  glViewport(0, 0, width_, height_);
  glEnable(GL_SCISSOR_TEST);
}

void KeptFrame::forgetStill() {
  still_.reset();
  stillHashes_.clear();
  stillCount_ = 0;
}

void KeptFrame::drawStill() {
  stillVertices_.clear();
  stillIndices_.clear();
  const auto width = static_cast<float>(width_);
  const auto height = static_cast<float>(height_);
  for (Queue& queue : queues_) {
    if (queue.next == queue.end || jobs_[queue.next].kind != Job::STILL) continue;
    const Rect& area = jobs_[queue.next++].area;
    const auto first = static_cast<VertexIndex>(stillVertices_.size());
    for (const auto& [x, y] :
         {std::pair(area.x, area.y), {area.right(), area.y}, {area.x, area.bottom()}, {area.right(), area.bottom()}}) {
      const auto left = static_cast<float>(x);
      const auto top = static_cast<float>(y);
      // Pixel for pixel; the picture's rows go from the bottom up, as the target's do.
      stillVertices_.push_back({left, top, left / width, 1 - top / height, 0xFFFFFFFF});
    }
    for (const VertexIndex index : QUAD_INDICES) stillIndices_.push_back(static_cast<VertexIndex>(first + index));
    if (stillVertices_.size() + std::size(QUAD_INDICES) > Vertex::MAX_COUNT) break;
  }
  gl::scissorFromBottom(Rect(0, 0, width_, height_), height_);
  setStencil(StencilPass::None, 0);
  still_->bindAsSource(false, false);
  programs_.use(nullptr, true, Point(2.0 / width_, -2.0 / height_), {});
  gl::setBlending(REPLACE);
  gl::drawTriangles(buffers_, stillVertices_, {}, stillIndices_);
  ++drawCount_;
}

void KeptFrame::replay(const Record& record, const Rect& area) {
  const Rect clip = record.clip.intersection(area);
  if (clip.isEmpty() || !meets(record.bounds, area)) return;
  if (record.kind == Record::DRAW) {
    // Pairs of triangles that lie outside the area colour none of its pixels: they are not sent.
    const auto indices = indicesIn(record, area, pickedIndices_);
    if (indices.empty()) return;
    return drawRecorded(record, area, in(recordVertices_, record.vertices), in(recordExtras_, record.extras), indices);
  }
  gl::scissorFromBottom(clip, height_);
  setStencil(record.stencilPass, record.maskDepth);
  if (record.kind == Record::CLEAR) {
    glClearColor(record.clearColor[0], record.clearColor[1], record.clearColor[2], record.clearColor[3]);
    return glClear(GL_COLOR_BUFFER_BIT);
  }
  glClear(GL_STENCIL_BUFFER_BIT);
}

void KeptFrame::drawRecorded(const Record& record, const Rect& area, std::span<const GpuVertex> vertices,
                             std::span<const std::array<float, 4>> extras, std::span<const VertexIndex> indices) {
  if (record.source && !record.source->gpuImage()) return;
  gl::scissorFromBottom(record.clip.intersection(area), height_);
  setStencil(record.stencilPass, record.maskDepth);
  if (record.source) record.source->gpuImage()->bindAsSource(record.key.smoothing, record.key.repeat);
  programs_.use(record.key.shader, record.key.root != nullptr, Point(2.0 / width_, -2.0 / height_),
                in(recordUniforms_, record.uniforms));
  gl::setBlending(record.key.blending);
  gl::drawTriangles(buffers_, vertices, extras, indices);
  ++drawCount_;
}

/// The draws of an area are put in layers: each record goes one above the highest record before it that it overlaps
/// there. The records of one layer overlap nowhere, so drawing them in any order gives the same pixels, and those
/// that draw alike go in one call. Masks and clearings keep their place: all before them lies below, all after above.
void KeptFrame::replayIn(const Rect& area, std::size_t start) {
  if (layers_.size() < count_) layers_.resize(count_);
  int lowest = 0;
  int top = -1;
  for (std::size_t i = start; i < count_; ++i) {
    const Record& record = records_[i];
    layers_[i] = -1;
    const Rect shown = record.bounds.intersection(record.clip).intersection(area);
    if (shown.isEmpty() || !reaches(record, area)) continue;
    int layer = lowest;
    if (!joinable(record)) {
      layer = top + 1;
      lowest = layer + 1;
    } else {
      for (std::size_t below = start; below < i; ++below) {
        if (layers_[below] < layer) continue;
        const Record& other = records_[below];
        if (meets(other.bounds.intersection(other.clip).intersection(area), shown)) layer = layers_[below] + 1;
      }
    }
    layers_[i] = layer;
    top = std::max(top, layer);
  }
  for (int layer = 0; layer <= top; ++layer) {
    for (std::size_t i = start; i < count_; ++i) {
      if (layers_[i] == layer) replayJoined(i, area);
    }
  }
}

bool KeptFrame::drawsAlike(const Record& one, const Record& other) const {
  return one.key == other.key && one.clip == other.clip &&
         std::ranges::equal(in(recordUniforms_, one.uniforms), in(recordUniforms_, other.uniforms));
}

void KeptFrame::replayJoined(std::size_t first, const Rect& area) {
  const Record& record = records_[first];
  const int layer = std::exchange(layers_[first], -1);
  if (!joinable(record)) return jobs_.push_back({Job::REPLAY, area, first});
  Job job{Job::DRAW, area, first, {jobRecords_.size(), 0}, true};
  std::size_t vertexCount = 0;
  for (std::size_t i = first; i < count_; ++i) {
    const Record& other = records_[i];
    if (i != first && (layers_[i] != layer || !joinable(other) || !drawsAlike(record, other))) continue;
    if (vertexCount + other.vertices.count > Vertex::MAX_COUNT) continue;
    layers_[i] = -1;
    jobRecords_.push_back(i);
    job.inside = job.inside && liesIn(other, area);
    vertexCount += other.vertices.count;
  }
  job.records.count = jobRecords_.size() - job.records.first;
  jobs_.push_back(job);
}

bool KeptFrame::liesIn(const Record& record, const Rect& area) const {
  const auto within = [&area](const Rect& bounds) {
    return bounds.x >= area.x && bounds.y >= area.y && bounds.right() <= area.right() &&
           bounds.bottom() <= area.bottom();
  };
  if (!record.split) return within(record.bounds);
  for (std::size_t p = record.firstPiece; p < record.firstPiece + record.pieceCount; ++p) {
    if (meets(pieces_[p].bounds, area) && !within(pieces_[p].bounds)) return false;
  }
  return true;
}

/// The areas lie apart, so the jobs of one and those of another may go in any order, as long as each area's keep
/// theirs. Jobs that draw alike go one after the other, and those that colour no pixel outside their area need no
/// scissor of their own and are drawn in one call: the same motes scattered over the screen cost one call, not one
/// for each place.
void KeptFrame::drawPlanned() {
  for (bool left = true; left;) {
    left = false;
    const Job* lead = nullptr;
    planned_.clear();
    for (Queue& queue : queues_) {
      if (queue.next == queue.end) continue;
      left = true;
      const Job& job = jobs_[queue.next];
      if (!lead) {
        lead = &job;
        if (job.kind == Job::STILL) {
          drawStill();
          break;
        }
        if (job.kind != Job::DRAW) {
          ++queue.next;
          drawJob(job);
          break;
        }
      }
      if (job.kind != Job::DRAW || !drawsAlike(records_[job.record], records_[lead->record])) continue;
      ++queue.next;
      if (job.inside) {
        planned_.push_back(&job);
      } else {
        drawJobs(std::span(&job, 1), job.area);
      }
    }
    if (!planned_.empty()) drawJobs(planned_, records_[lead->record].clip);
  }
}

void KeptFrame::drawJob(const Job& job) {
  if (job.kind == Job::REPLAY) return replay(records_[job.record], job.area);
  gl::scissorFromBottom(job.area, height_);
  setStencil(StencilPass::None, 0);
  glClear(GL_STENCIL_BUFFER_BIT);
}

template <class Jobs>
void KeptFrame::drawJobs(const Jobs& jobs, const Rect& scissor) {
  const auto jobAt = [](const auto& item) -> const Job& {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(item)>>) {
      return *item;
    } else {
      return item;
    }
  };
  const Record& lead = records_[jobAt(*jobs.begin()).record];
  if (bases_.size() < count_) bases_.resize(count_, NO_BASE);
  joinedVertices_.clear();
  joinedIndices_.clear();
  const auto flush = [&] {
    if (!joinedIndices_.empty()) drawRecorded(lead, scissor, joinedVertices_, {}, joinedIndices_);
    for (const auto& item : jobs) {
      for (const std::size_t i : in(jobRecords_, jobAt(item).records)) bases_[i] = NO_BASE;
    }
    joinedVertices_.clear();
    joinedIndices_.clear();
  };
  for (const auto& item : jobs) {
    const Job& job = jobAt(item);
    for (const std::size_t i : in(jobRecords_, job.records)) {
      const Record& record = records_[i];
      // A record that several areas share goes once.
      if (bases_[i] == NO_BASE) {
        if (joinedVertices_.size() + record.vertices.count > Vertex::MAX_COUNT) flush();
        bases_[i] = joinedVertices_.size();
        const auto vertices = in(recordVertices_, record.vertices);
        joinedVertices_.insert(joinedVertices_.end(), vertices.begin(), vertices.end());
      }
      for (const VertexIndex index : indicesIn(record, job.area, pickedIndices_)) {
        joinedIndices_.push_back(static_cast<VertexIndex>(bases_[i] + index));
      }
    }
  }
  flush();
}

bool KeptFrame::end(int width, int height, bool inPlace) {
  if (!std::exchange(open_, false)) return false;
  if (width != width_ || height != height_) lastValid_ = false;
  width_ = width;
  height_ = height;
  inPlace_ = inPlace;
  redrawnArea_ = 0;
  drawnAreas_.clear();
  if (!inPlace) ensureImage();
  match();
  updateStill();
  bool drawn = false;
  jobs_.clear();
  jobRecords_.clear();
  queues_.clear();
  for (const Rect& area : changedAreas()) {
    std::size_t start = 0;
    if (isHidden(area, start)) continue;
    if (areaOf(area) <= SPLIT_FROM * TILE * TILE) {
      redraw(area, start, drawn);
      continue;
    }
    for (const Rect& part : shownParts(area)) {
      if (!isHidden(part, start)) redraw(part, start, drawn);
    }
  }
  if (drawn) drawPlanned();
  for (std::size_t i = 0; i < count_; ++i) records_[i].source = nullptr;
  std::swap(records_, lastRecords_);
  std::swap(pieces_, lastPieces_);
  lastCount_ = std::exchange(count_, 0);
  lastValid_ = true;
  if (!drawn) return false;
  glDisable(GL_SCISSOR_TEST);
  gl::bindTarget(0);
  return true;
}

/// The tiles of the area that nothing unchanged and opaque hides, joined into runs along each row, and runs of the
/// same span in rows one below the other joined again.
const std::vector<Rect>& KeptFrame::shownParts(const Rect& area) {
  parts_.clear();
  for (double top = area.y; top < area.bottom(); top += TILE) {
    const double height = std::min(TILE, area.bottom() - top);
    Rect run;
    for (double left = area.x; left < area.right(); left += TILE) {
      const Rect tile(left, top, std::min(TILE, area.right() - left), height);
      std::size_t start = 0;
      if (isHidden(tile, start)) {
        addPart(std::exchange(run, {}));
      } else {
        run = run.isEmpty() ? tile : joined(run, tile);
      }
    }
    addPart(run);
  }
  return parts_;
}

void KeptFrame::addPart(const Rect& run) {
  if (run.isEmpty()) return;
  for (Rect& part : parts_) {
    if (part.x == run.x && part.width == run.width && part.bottom() == run.y) {
      part.height += run.height;
      return;
    }
  }
  parts_.push_back(run);
}

void KeptFrame::redraw(const Rect& area, std::size_t start, bool& drawn) {
  drawnAreas_.push_back(area);
  if (stillDue_ && start < steadyCount_) {
    makeStill();
    drawn = true;
  }
  if (!std::exchange(drawn, true)) bindTarget();
  redrawnArea_ += areaOf(area);
  const std::size_t first = jobs_.size();
  // Masks drawn below the start are not drawn again, so none may be left in the stencil where a record reads or
  // shapes it. Clearing it costs about as much as a draw over the area, so an area without masks keeps what it holds.
  if (masksIn(area, start)) jobs_.push_back({Job::CLEAR_STENCIL, area});
  // The records from the start up to the still picture's last give here what it holds, since the start hides all
  // below it.
  if (start < stillCount_) {
    jobs_.push_back({Job::STILL, area});
    start = stillCount_;
  }
  replayIn(area, start);
  queues_.push_back({first, jobs_.size()});
}

}  // namespace vyx
