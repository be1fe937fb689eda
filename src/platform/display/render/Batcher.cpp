#include "platform/display/render/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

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
  bindSurface();
  const auto channel = [=](int shift) { return static_cast<float>((color >> shift & 0xFF) / 255.0 * alpha); };
  glClearColor(channel(16), channel(8), channel(0), static_cast<float>(alpha));
  glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::clearStencil() {
  if (!surface_.paints) return;
  flush();
  bindSurface();
  glClear(GL_STENCIL_BUFFER_BIT);
}

Ref<Bitmap> Batcher::readBackBuffer(const Rect& area, int bufferHeight) {
  editSurface();
  auto bitmap = make<Bitmap>(static_cast<int>(area.width), static_cast<int>(area.height));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(static_cast<GLint>(area.x), static_cast<GLint>(bufferHeight - area.bottom()), bitmap->width(),
               bitmap->height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap->row(0));
  bitmap->flipVertically();
  // The screen is opaque, whatever blending has left in its alpha.
  for (Pixel& pixel : bitmap->pixels()) pixel.a = 0xFF;
  return bitmap;
}

}  // namespace vyx
