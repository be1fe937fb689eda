#include "platform/display/render/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/display/render/GpuImage.h"

namespace vyx {
namespace {

enum Buffer { VERTEX_BUFFER, EXTRA_BUFFER, INDEX_BUFFER };

constexpr BlendFactors REPLACE{GL_ONE, GL_ZERO};

BlendFactors factorsOf(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add: return {GL_ONE, GL_ONE};
    case BlendMode::Multiply: return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen: return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    case BlendMode::Erase: return {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::None: return REPLACE;
    default: return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
  }
}

bool isBlendFactor(unsigned factor) {
  return factor <= GL_ONE || (factor >= GL_SRC_COLOR && factor <= GL_SRC_ALPHA_SATURATE);
}

void setBlending(BlendFactors factors) {
  if (factors == REPLACE) return glDisable(GL_BLEND);
  if (!isBlendFactor(factors.source) || !isBlendFactor(factors.destination)) factors = factorsOf(BlendMode::Normal);
  glEnable(GL_BLEND);
  glBlendFunc(factors.source, factors.destination);
}

void setStencil(StencilPass pass, int depth) {
  const GLboolean paints = pass == StencilPass::None;
  glColorMask(paints, paints, paints, paints);
  if (paints && depth == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(pass == StencilPass::Lower ? GL_LESS : GL_EQUAL, depth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : pass == StencilPass::Raise ? GL_INCR : GL_REPLACE);
}

void describeAttribute(GLuint index, GLint size, GLenum type, std::size_t stride, std::size_t offset) {
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void stream(GLenum target, GLuint buffer, const T* items, std::size_t count) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(count * sizeof(T)), items, GL_STREAM_DRAW);
}

/// `Matrix` in the precision of the GPU.
struct FloatMatrix {
  explicit FloatMatrix(const Matrix& m)
      : a(static_cast<float>(m.a)),
        b(static_cast<float>(m.b)),
        c(static_cast<float>(m.c)),
        d(static_cast<float>(m.d)),
        tx(static_cast<float>(m.tx)),
        ty(static_cast<float>(m.ty)) {}

  float mapX(float x, float y) const { return a * x + c * y + tx; }
  float mapY(float x, float y) const { return b * x + d * y + ty; }

  float a, b, c, d, tx, ty;
};

/// Changed areas are gathered into so many rectangles at most.
constexpr std::size_t MOST_AREAS = 8;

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

bool contains(const Rect& outer, const Rect& inner) {
  return !outer.isEmpty() && inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

bool meets(const Rect& one, const Rect& other) {
  return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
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

}  // namespace

void Batcher::add(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Material& material,
                  const Painter::State& state) {
  if (!surface_.paints || indices.empty() || vertices.size() > Vertex::MAX_COUNT) return;
  Texture* root = material.texture ? &material.texture->root() : nullptr;
  if (root && (root->isDisposed() || root == surface_.texture.get())) return;

  const Key key{root, material.shader, material.blendFactors.value_or(factorsOf(state.blendMode)), material.smoothing,
                material.repeat};
  if (key != key_ || !material.uniforms.empty() || vertexCount_ + vertices.size() > Vertex::MAX_COUNT) flush();
  if (!appendVertices(vertices, material, state)) return;
  if (vertexCount_ == 0) {
    // Now, because a flush may come from a destructor.
    programs_.prepare(key.shader, root != nullptr);
    key_ = key;
    source_ = root;
  }
  if (keepsThis()) {
    notePiece(indices, vertices.size(), material, key);
    noteCover(vertices, indices, material, key);
  }
  appendIndices(indices, vertices.size());
  vertexCount_ += vertices.size();
  if (material.shader) extras_.resize(vertexCount_, material.extra);
  if (!material.uniforms.empty()) draw(material.uniforms);
}

/// False when all of them lie to one side of the clip rectangle.
bool Batcher::appendVertices(std::span<const Vertex> vertices, const Material& material, const Painter::State& state) {
  const FloatMatrix place(state.matrix);
  const FloatMatrix sample(material.texture ? material.texture->rootMatrix() : Matrix());
  const auto opacity = static_cast<float>(state.alpha * 255);
  float left = HUGE_VALF;
  float top = HUGE_VALF;
  float right = -HUGE_VALF;
  float bottom = -HUGE_VALF;
  GpuVertex* out = vertices_.data() + vertexCount_;
  for (const Vertex& v : vertices) {
    const float x = place.mapX(v.x, v.y);
    const float y = place.mapY(v.x, v.y);
    const auto alpha = static_cast<std::uint32_t>(std::min(255.0F, std::max(0.0F, v.alpha * opacity + 0.5F)));
    *out++ = {x, y, sample.mapX(v.u, v.v), sample.mapY(v.u, v.v), alpha << 24 | (v.color & Vertex::WHITE)};
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  const Rect& clip = surface_.clip;
  return right > clip.x && left < clip.right() && bottom > clip.y && top < clip.bottom();
}

void Batcher::appendIndices(std::span<const VertexIndex> indices, std::size_t vertexCount) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto triangle = indices.subspan(i, 3);
    if (std::max({triangle[0], triangle[1], triangle[2]}) >= vertexCount) continue;
    for (const VertexIndex index : triangle) indices_.push_back(static_cast<VertexIndex>(vertexCount_ + index));
  }
}

void Batcher::flush() {
  if (vertexCount_ > 0) draw({});
}

void Batcher::draw(std::span<const float> uniforms) {
  const Ref<Texture> source = std::exchange(source_, nullptr);
  if (keepsThis()) {
    Record& record = nextRecord(Record::DRAW);
    record.key = key_;
    record.source = source;
    record.vertices = append(recordVertices_, std::span<const GpuVertex>(vertices_).first(vertexCount_));
    record.extras = append(recordExtras_, std::span<const std::array<float, 4>>(extras_));
    record.indices = append(recordIndices_, std::span<const VertexIndex>(indices_));
    record.uniforms = append(recordUniforms_, uniforms);
    record.cover = std::exchange(pendingCover_, {});
    sealRecord(record);
    vertexCount_ = 0;
    extras_.clear();
    indices_.clear();
    return;
  }
  if (!surface_.texture) drawnDirectly_ = true;
  const bool hasTarget = !surface_.texture || surface_.texture->gpuImage();
  if (hasTarget && (!source || source->gpuImage())) {
    bindSurface();
    if (source) source->gpuImage()->bindAsSource(key_.smoothing, key_.repeat);
    // A texture keeps its top row first, and the back buffer its bottom row.
    const Point pixelSize(2.0 / surface_.width, (surface_.texture ? 2.0 : -2.0) / surface_.height);
    programs_.use(key_.shader, key_.root != nullptr, pixelSize, uniforms);
    setBlending(key_.blending);
    uploadGeometry();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCount_;
  }
  vertexCount_ = 0;
  extras_.clear();
  indices_.clear();
}

void Batcher::uploadGeometry() {
  if (buffers_[VERTEX_BUFFER] == 0) glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
  stream(GL_ARRAY_BUFFER, buffers_[VERTEX_BUFFER], vertices_.data(), vertexCount_);
  describeAttribute(Programs::CORNER, 4, GL_FLOAT, sizeof(GpuVertex), 0);
  describeAttribute(Programs::COLOR, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, argb));
  glEnableVertexAttribArray(Programs::CORNER);
  glEnableVertexAttribArray(Programs::COLOR);
  if (extras_.empty()) {
    glDisableVertexAttribArray(Programs::EXTRA);
  } else {
    stream(GL_ARRAY_BUFFER, buffers_[EXTRA_BUFFER], extras_.data(), extras_.size());
    describeAttribute(Programs::EXTRA, 4, GL_FLOAT, 0, 0);
    glEnableVertexAttribArray(Programs::EXTRA);
  }
  stream(GL_ELEMENT_ARRAY_BUFFER, buffers_[INDEX_BUFFER], indices_.data(), indices_.size());
}

Surface& Batcher::editSurface() {
  flush();
  surfaceChanged_ = true;
  return surface_;
}

void Batcher::bindSurface() {
  if (!std::exchange(surfaceChanged_, false)) return;
  if (GpuImage* image = surface_.texture ? surface_.texture->gpuImage() : nullptr) {
    image->bindAsTarget();
    if (surface_.stencilPass != StencilPass::None) image->ensureStencil();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, surface_.width, surface_.height);
  const Rect& clip = surface_.clip;
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(surface_.texture ? clip.y : surface_.height - clip.bottom()),
            static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
  setStencil(surface_.stencilPass, surface_.maskDepth);
}

void Batcher::clear(std::uint32_t color, double alpha) {
  if (!surface_.paints) return;
  flush();
  const auto channel = [=](int shift) { return static_cast<float>((color >> shift & 0xFF) / 255.0 * alpha); };
  const std::array<float, 4> rgba{channel(16), channel(8), channel(0), static_cast<float>(alpha)};
  if (keepsThis()) {
    Record& record = nextRecord(Record::CLEAR);
    record.clearColor = rgba;
    // While a mask is shaped, no colour is written.
    if (record.stencilPass == StencilPass::None) record.cover = record.clip;
    return sealRecord(record);
  }
  if (!surface_.texture) drawnDirectly_ = true;
  bindSurface();
  glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::clearStencil() {
  if (!surface_.paints) return;
  flush();
  if (keepsThis()) return sealRecord(nextRecord(Record::CLEAR_STENCIL));
  if (!surface_.texture) drawnDirectly_ = true;
  bindSurface();
  glClear(GL_STENCIL_BUFFER_BIT);
}

Ref<Bitmap> Batcher::readBackBuffer(const Rect& area, int bufferHeight) {
  editSurface();
  auto bitmap = make<Bitmap>(static_cast<int>(area.width), static_cast<int>(area.height));
  if (keptFrame_ && !drawnDirectly_) {
    keptFrame_->bindAsTarget();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glReadPixels(static_cast<GLint>(area.x), static_cast<GLint>(bufferHeight - area.bottom()), bitmap->width(),
               bitmap->height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap->row(0));
  bitmap->flipVertically();
  // The screen is opaque, whatever blending has left in its alpha.
  for (Pixel& pixel : bitmap->pixels()) pixel.a = 0xFF;
  return bitmap;
}

void Batcher::beginFrame() {
  flush();
  keeping_ = true;
  count_ = 0;
  recordVertices_.clear();
  recordExtras_.clear();
  recordIndices_.clear();
  recordUniforms_.clear();
  pieces_.clear();
  batchPieces_ = 0;
  pendingCover_ = {};
}

Batcher::Record& Batcher::nextRecord(Record::Kind kind) {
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
  record.clip = surface_.clip;
  record.maskDepth = surface_.maskDepth;
  record.stencilPass = surface_.stencilPass;
  record.cover = {};
  record.changed = false;
  record.firstPiece = kind == Record::DRAW ? batchPieces_ : pieces_.size();
  return record;
}

void Batcher::sealRecord(Record& record) {
  if (record.kind != Record::DRAW) {
    std::uint64_t hash = mixValue(HASH_START, record.kind);
    hash = mixValue(hash, record.clip);
    hash = mixValue(hash, record.maskDepth);
    hash = mixValue(hash, record.stencilPass);
    pieces_.push_back({mixValue(hash, record.clearColor), record.clip, false});
  }
  record.pieceCount = pieces_.size() - record.firstPiece;
  batchPieces_ = pieces_.size();
  record.hash = HASH_START;
  record.bounds = {};
  for (std::size_t i = record.firstPiece; i < pieces_.size(); ++i) {
    record.hash = mixValue(record.hash, pieces_[i].hash);
    if (pieces_[i].bounds.isEmpty()) continue;
    record.bounds = record.bounds.isEmpty() ? pieces_[i].bounds : joined(record.bounds, pieces_[i].bounds);
  }
}

void Batcher::notePiece(std::span<const VertexIndex> indices, std::size_t count, const Material& material,
                        const Key& key) {
  const GpuVertex* first = vertices_.data() + vertexCount_;
  std::uint64_t hash = mixValue(HASH_START, surface_.clip);
  hash = mixValue(hash, surface_.maskDepth);
  hash = mixValue(hash, surface_.stencilPass);
  hash = mixValue(hash, key.root);
  hash = mixValue(hash, key.shader);
  hash = mixValue(hash, key.blending);
  hash = mixValue(hash, key.smoothing);
  hash = mixValue(hash, key.repeat);
  const GpuImage* image = key.root ? key.root->gpuImage() : nullptr;
  hash = mixValue(hash, image ? image->version() : 0);
  if (key.shader) hash = mixValue(hash, material.extra);
  hash = mix(hash, material.uniforms.data(), material.uniforms.size_bytes());
  hash = mix(hash, indices.data(), indices.size_bytes());
  hash = mix(hash, first, count * sizeof(GpuVertex));
  float left = HUGE_VALF;
  float top = HUGE_VALF;
  float right = -HUGE_VALF;
  float bottom = -HUGE_VALF;
  for (const GpuVertex* vertex = first; vertex != first + count; ++vertex) {
    left = std::min(left, vertex->x);
    top = std::min(top, vertex->y);
    right = std::max(right, vertex->x);
    bottom = std::max(bottom, vertex->y);
  }
  // A pixel beyond, for smoothed edges.
  const Rect around = outward(Rect(left - 1, top - 1, right - left + 2, bottom - top + 2));
  pieces_.push_back({hash, around.intersection(surface_.clip), false});
}

void Batcher::noteCover(std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                        const Material& material, const Key& key) {
  const bool blendsPlainly = key.blending == REPLACE || key.blending == factorsOf(BlendMode::Normal);
  if (vertices.size() != 4 || indices.size() != 6 || key.root || key.shader || !blendsPlainly ||
      !material.uniforms.empty() || surface_.maskDepth != 0 || surface_.stencilPass != StencilPass::None) {
    return;
  }
  const GpuVertex* corners = vertices_.data() + vertexCount_;
  float left = HUGE_VALF;
  float top = HUGE_VALF;
  float right = -HUGE_VALF;
  float bottom = -HUGE_VALF;
  for (int i = 0; i < 4; ++i) {
    if ((corners[i].argb >> 24) != 0xFF) return;
    left = std::min(left, corners[i].x);
    top = std::min(top, corners[i].y);
    right = std::max(right, corners[i].x);
    bottom = std::max(bottom, corners[i].y);
  }
  for (int i = 0; i < 4; ++i) {
    const bool onSide =
        (corners[i].x == left || corners[i].x == right) && (corners[i].y == top || corners[i].y == bottom);
    if (!onSide) return;
  }
  // Two triangles that together fill the rectangle.
  double filled = 0;
  for (int i = 0; i < 6; i += 3) {
    const GpuVertex& a = corners[indices[i]];
    const GpuVertex& b = corners[indices[i + 1]];
    const GpuVertex& c = corners[indices[i + 2]];
    filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  }
  const double whole = static_cast<double>(right - left) * (bottom - top);
  if (whole <= 0 || std::abs(filled - whole) > whole * 1e-6) return;
  // The pixels that it fills wholly.
  const double inLeft = std::ceil(left);
  const double inTop = std::ceil(top);
  const Rect inner(inLeft, inTop, std::floor(right) - inLeft, std::floor(bottom) - inTop);
  const Rect cover = inner.intersection(surface_.clip);
  if (areaOf(cover) > areaOf(pendingCover_)) pendingCover_ = cover;
}

/// Pairs the pieces of this frame with the same ones of the last; a record with a piece left over has changed.
void Batcher::match() {
  auto& last = sortedPieces_;
  last.clear();
  for (std::size_t i = 0; i < lastPieces_.size(); ++i) {
    lastPieces_[i].matched = false;
    last.emplace_back(lastPieces_[i].hash, i);
  }
  std::ranges::sort(last);
  for (Piece& piece : pieces_) {
    auto found = std::ranges::lower_bound(last, std::pair(piece.hash, std::size_t{0}));
    while (found != last.end() && found->first == piece.hash && lastPieces_[found->second].matched) ++found;
    if (found == last.end() || found->first != piece.hash) continue;
    piece.matched = lastPieces_[found->second].matched = true;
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

const std::vector<Rect>& Batcher::changedAreas() {
  auto& areas = areas_;
  areas.clear();
  if (!lastValid_) {
    gather(areas, Rect(0, 0, surface_.width, surface_.height));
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

int Batcher::drawsIn(const Rect& area) const {
  int draws = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const Record& record = records_[i];
    if (record.kind == Record::DRAW && meets(record.bounds, area) && !record.clip.intersection(area).isEmpty()) ++draws;
  }
  return draws;
}

void Batcher::joinWhereCheaper(std::vector<Rect>& areas) const {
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
        areas[i] = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        joinedOne = true;
      }
    }
  }
}

/// True when, in this frame and the last, the same opaque record lies over the whole area and nothing above it there
/// has changed. `start` is then, and otherwise too, the record from which the area has to be drawn.
bool Batcher::isHidden(const Rect& area, std::size_t& start) const {
  const auto coverIn = [&area](const std::vector<Record>& records, std::size_t count, std::size_t& at) {
    bool changed = false;
    for (std::size_t i = count; i-- > 0;) {
      const Record& record = records[i];
      if (!meets(record.bounds, area)) continue;
      changed = changed || record.changed;
      if (contains(record.cover, area)) {
        at = i;
        return !changed;
      }
    }
    at = 0;
    return false;
  };
  std::size_t before = 0;
  const bool now = coverIn(records_, count_, start);
  return now && lastValid_ && coverIn(lastRecords_, lastCount_, before) &&
         lastRecords_[before].hash == records_[start].hash;
}

/// Whether a record from `start` on uses the stencil within the area.
bool Batcher::masksIn(const Rect& area, std::size_t start) const {
  for (std::size_t i = start; i < count_; ++i) {
    const Record& record = records_[i];
    const bool usesStencil = record.maskDepth != 0 || record.stencilPass != StencilPass::None;
    if (usesStencil && meets(record.bounds, area) && !record.clip.intersection(area).isEmpty()) return true;
  }
  return false;
}

void Batcher::ensureKeptFrame() {
  if (keptFrame_ && keptFrame_->width() == surface_.width && keptFrame_->height() == surface_.height) return;
  keptFrame_ = std::make_unique<GpuImage>(surface_.width, surface_.height);
  keptFrame_->bindAsTarget();
  keptFrame_->ensureStencil();
  lastValid_ = false;
}

void Batcher::replay(const Record& record, const Rect& area) {
  const Rect clip = record.clip.intersection(area);
  if (clip.isEmpty() || !meets(record.bounds, area)) return;
  if (record.kind == Record::DRAW) {
    return drawRecorded(record, area, in(recordVertices_, record.vertices), in(recordExtras_, record.extras),
                        in(recordIndices_, record.indices));
  }
  glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(surface_.height - clip.bottom()),
            static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
  setStencil(record.stencilPass, record.maskDepth);
  if (record.kind == Record::CLEAR) {
    glClearColor(record.clearColor[0], record.clearColor[1], record.clearColor[2], record.clearColor[3]);
    return glClear(GL_COLOR_BUFFER_BIT);
  }
  glClear(GL_STENCIL_BUFFER_BIT);
}

void Batcher::drawRecorded(const Record& record, const Rect& area, std::span<const GpuVertex> vertices,
                           std::span<const std::array<float, 4>> extras, std::span<const VertexIndex> indices) {
  const Rect clip = record.clip.intersection(area);
  if (record.source && !record.source->gpuImage()) return;
  glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(surface_.height - clip.bottom()),
            static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
  setStencil(record.stencilPass, record.maskDepth);
  if (record.source) record.source->gpuImage()->bindAsSource(record.key.smoothing, record.key.repeat);
  programs_.use(record.key.shader, record.key.root != nullptr, Point(2.0 / surface_.width, -2.0 / surface_.height),
                in(recordUniforms_, record.uniforms));
  setBlending(record.key.blending);
  if (buffers_[VERTEX_BUFFER] == 0) glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
  stream(GL_ARRAY_BUFFER, buffers_[VERTEX_BUFFER], vertices.data(), vertices.size());
  describeAttribute(Programs::CORNER, 4, GL_FLOAT, sizeof(GpuVertex), 0);
  describeAttribute(Programs::COLOR, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, argb));
  glEnableVertexAttribArray(Programs::CORNER);
  glEnableVertexAttribArray(Programs::COLOR);
  if (extras.empty()) {
    glDisableVertexAttribArray(Programs::EXTRA);
  } else {
    stream(GL_ARRAY_BUFFER, buffers_[EXTRA_BUFFER], extras.data(), extras.size());
    describeAttribute(Programs::EXTRA, 4, GL_FLOAT, 0, 0);
    glEnableVertexAttribArray(Programs::EXTRA);
  }
  stream(GL_ELEMENT_ARRAY_BUFFER, buffers_[INDEX_BUFFER], indices.data(), indices.size());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
  ++drawCount_;
}

namespace {

/// A record that only colours pixels, and may be drawn together with others of its kind.
template <class Record>
bool joinable(const Record& record) {
  return record.kind == Record::DRAW && record.maskDepth == 0 && record.stencilPass == StencilPass::None &&
         record.extras.count == 0;
}

}  // namespace

/// The draws of an area are put in layers: each record goes one above the highest record before it that it overlaps
/// there. The records of one layer overlap nowhere, so drawing them in any order gives the same pixels, and those
/// that draw alike go in one call. Masks and clearings keep their place: all before them lies below, all after above.
void Batcher::replayIn(const Rect& area, std::size_t start) {
  if (layers_.size() < count_) layers_.resize(count_);
  int lowest = 0;
  int top = -1;
  for (std::size_t i = start; i < count_; ++i) {
    const Record& record = records_[i];
    layers_[i] = -1;
    const Rect shown = record.bounds.intersection(record.clip).intersection(area);
    if (shown.isEmpty()) continue;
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

bool Batcher::drawsAlike(const Record& one, const Record& other) const {
  return one.key == other.key && one.clip == other.clip &&
         std::ranges::equal(in(recordUniforms_, one.uniforms), in(recordUniforms_, other.uniforms));
}

void Batcher::replayJoined(std::size_t first, const Rect& area) {
  const Record& record = records_[first];
  const int layer = std::exchange(layers_[first], -1);
  if (!joinable(record)) return replay(record, area);
  std::size_t vertexCount = 0;
  indices_.clear();
  for (std::size_t i = first; i < count_; ++i) {
    const Record& other = records_[i];
    if (i != first && (layers_[i] != layer || !joinable(other) || !drawsAlike(record, other))) continue;
    if (vertexCount + other.vertices.count > vertices_.size()) continue;
    layers_[i] = -1;
    const auto vertices = in(recordVertices_, other.vertices);
    std::copy(vertices.begin(), vertices.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(vertexCount));
    for (const VertexIndex index : in(recordIndices_, other.indices)) {
      indices_.push_back(static_cast<VertexIndex>(vertexCount + index));
    }
    vertexCount += other.vertices.count;
  }
  drawRecorded(record, area, std::span(vertices_).first(vertexCount), {}, indices_);
  indices_.clear();
}

bool Batcher::endFrame() {
  flush();
  if (!std::exchange(keeping_, false)) return false;
  drawnDirectly_ = false;
  surfaceChanged_ = true;
  redrawnArea_ = 0;
  ensureKeptFrame();
  match();
  bool drawn = false;
  for (const Rect& area : changedAreas()) {
    std::size_t start = 0;
    if (isHidden(area, start)) continue;
    if (!std::exchange(drawn, true)) {
      keptFrame_->bindAsTarget();
      glViewport(0, 0, surface_.width, surface_.height);
      glEnable(GL_SCISSOR_TEST);
    }
    redrawnArea_ += areaOf(area);
    // Masks drawn below the start are not drawn again, so none may be left in the stencil where a record reads or
    // shapes it. Clearing it costs about as much as a draw over the area, so an area without masks keeps what it holds.
    if (masksIn(area, start)) {
      glScissor(static_cast<GLint>(area.x), static_cast<GLint>(surface_.height - area.bottom()),
                static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height));
      setStencil(StencilPass::None, 0);
      glClear(GL_STENCIL_BUFFER_BIT);
    }
    replayIn(area, start);
  }
  for (std::size_t i = 0; i < count_; ++i) records_[i].source = nullptr;
  std::swap(records_, lastRecords_);
  std::swap(pieces_, lastPieces_);
  lastCount_ = std::exchange(count_, 0);
  lastValid_ = true;
  if (!drawn) return false;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, surface_.width, surface_.height, 0, 0, surface_.width, surface_.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

}  // namespace vyx
