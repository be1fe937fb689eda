#include "platform/display/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/render/GlState.h"
#include "platform/display/render/GpuImage.h"

namespace vyx {
namespace {

using gl::factorsOf;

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

  const DrawKey key{root, material.shader, material.blendFactors.value_or(factorsOf(state.blendMode)),
                    material.smoothing, material.repeat};
  if (key != key_ || !material.uniforms.empty() || vertexCount_ + vertices.size() > Vertex::MAX_COUNT) flush();
  if (!appendVertices(vertices, material, state)) return;
  if (vertexCount_ == 0) {
    // Now, because a flush may come from a destructor.
    programs_.prepare(key.shader, root != nullptr);
    key_ = key;
    source_ = root;
  }
  if (keepsThis())
    kept_.note(surface_, key, material, std::span(vertices_).subspan(vertexCount_, vertices.size()), indices);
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
    kept_.recordDraw(surface_, key_, source, std::span(vertices_).first(vertexCount_), extras_, indices_, uniforms);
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
    gl::setBlending(key_.blending);
    gl::drawTriangles(buffers_, std::span(vertices_).first(vertexCount_), extras_, indices_);
    ++drawCount_;
  }
  vertexCount_ = 0;
  extras_.clear();
  indices_.clear();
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
    gl::bindTarget(0);
  }
  glViewport(0, 0, surface_.width, surface_.height);
  const Rect& clip = surface_.clip;
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(surface_.texture ? clip.y : surface_.height - clip.bottom()),
            static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
  gl::setStencil(surface_.stencilPass, surface_.maskDepth);
}

void Batcher::clear(std::uint32_t color, double alpha) {
  if (!surface_.paints) return;
  flush();
  const auto channel = [=](int shift) { return static_cast<float>((color >> shift & 0xFF) / 255.0 * alpha); };
  const std::array<float, 4> rgba{channel(16), channel(8), channel(0), static_cast<float>(alpha)};
  if (keepsThis()) return kept_.recordClear(surface_, rgba);
  if (!surface_.texture) drawnDirectly_ = true;
  bindSurface();
  glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::clearStencil() {
  if (!surface_.paints) return;
  flush();
  if (keepsThis()) return kept_.recordClearStencil(surface_);
  if (!surface_.texture) drawnDirectly_ = true;
  bindSurface();
  glClear(GL_STENCIL_BUFFER_BIT);
}

Ref<Bitmap> Batcher::readBackBuffer(const Rect& area, int bufferHeight) {
  editSurface();
  auto bitmap = make<Bitmap>(static_cast<int>(area.width), static_cast<int>(area.height));
  if (kept_.image() && !drawnDirectly_ && !drawnInPlace_) {
    kept_.image()->bindAsTarget();
  } else {
    gl::bindTarget(0);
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
  kept_.begin();
}

bool Batcher::endFrame(int bufferAge) {
  flush();
  if (!kept_.isOpen()) return false;
  // What went to the back buffer outside a frame is not in the picture.
  const bool spoilt = std::exchange(drawnDirectly_, false);
  surfaceChanged_ = true;
  // A back buffer that still holds the last frame needs only what changed, drawn straight into it: the software
  // rasteriser then works through the frame once, where drawing into a picture of our own and copying from it makes it
  // work through it twice. A buffer that is not kept, or that holds an older frame, gets its copy from the kept
  // picture.
  if (bufferAge == 1) {
    if (spoilt) kept_.forget();
    drawnInPlace_ = true;
    kept_.end(surface_.width, surface_.height, true);
    return backBuffer_.drewInPlace(kept_.drawnAreas(), surface_.width, surface_.height);
  }
  if (spoilt) backBuffer_.spoil();
  // The picture lacks the frames that went to the back buffer.
  if (std::exchange(drawnInPlace_, false)) kept_.forget();
  kept_.end(surface_.width, surface_.height, false);
  return backBuffer_.copy(*kept_.image(), kept_.drawnAreas(), bufferAge);
}

}  // namespace vyx
