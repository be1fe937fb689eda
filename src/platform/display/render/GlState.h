#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/display/render/Programs.h"
#include "platform/display/render/Surface.h"
#include "platform/display/render/Vertex.h"

// The GL state that the batcher and the kept frame both set.
namespace vyx::gl {

constexpr BlendFactors REPLACE{GL_ONE, GL_ZERO};

inline BlendFactors factorsOf(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add: return {GL_ONE, GL_ONE};
    case BlendMode::Multiply: return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen: return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    case BlendMode::Erase: return {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::None: return REPLACE;
    default: return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
  }
}

inline bool isBlendFactor(unsigned factor) {
  return factor <= GL_ONE || (factor >= GL_SRC_COLOR && factor <= GL_SRC_ALPHA_SATURATE);
}

inline void setBlending(BlendFactors factors) {
  if (factors == REPLACE) return glDisable(GL_BLEND);
  if (!isBlendFactor(factors.source) || !isBlendFactor(factors.destination)) factors = factorsOf(BlendMode::Normal);
  glEnable(GL_BLEND);
  glBlendFunc(factors.source, factors.destination);
}

inline void setStencil(StencilPass pass, int depth) {
  const GLboolean paints = pass == StencilPass::None;
  glColorMask(paints, paints, paints, paints);
  if (paints && depth == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(pass == StencilPass::Lower ? GL_LESS : GL_EQUAL, depth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : pass == StencilPass::Raise ? GL_INCR : GL_REPLACE);
}

/// Whether the driver draws on the processor, in this process's memory and threads.
inline bool drawsInSoftware() {
  static const bool software = [] {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
  }();
  return software;
}

/// Draws go to that target from here on. A renderer that works in threads of its own queues the work of each target
/// apart, and holds each such queue, with every texture that it read, until it needs that queue again, which it does
/// only when all the queues before it are busy. Left to run ahead, a battle's frames filled queue after queue, and back
/// at home these still held pictures of screens long gone, such as the world map's forty megabytes. So in software
/// what went to the target before is drawn first, which keeps the work to one queue; the rasteriser's threads still
/// share each target's drawing. A GPU would only stall on the wait.
inline void bindTarget(GLuint framebuffer) {
  if (drawsInSoftware()) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (static_cast<GLuint>(bound) != framebuffer) glFinish();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

/// To a clip rectangle of a target whose rows go from the bottom up.
inline void scissorFromBottom(const Rect& clip, int height) {
  glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(height - clip.bottom()), static_cast<GLsizei>(clip.width),
            static_cast<GLsizei>(clip.height));
}

inline void describeAttribute(GLuint index, GLint size, GLenum type, std::size_t stride, std::size_t offset) {
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void stream(GLenum target, GLuint buffer, const T* items, std::size_t count) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(count * sizeof(T)), items, GL_STREAM_DRAW);
}

/// The buffers that triangles are streamed through: vertices, their extras, indices.
using TriangleBuffers = std::array<unsigned, 3>;

/// Streams the triangles and draws them with the program in use.
inline void drawTriangles(TriangleBuffers& buffers, std::span<const GpuVertex> vertices,
                          std::span<const std::array<float, 4>> extras, std::span<const VertexIndex> indices) {
  enum { VERTICES, EXTRAS, INDICES };
  if (buffers[VERTICES] == 0) glGenBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
  stream(GL_ARRAY_BUFFER, buffers[VERTICES], vertices.data(), vertices.size());
  describeAttribute(Programs::CORNER, 4, GL_FLOAT, sizeof(GpuVertex), 0);
  describeAttribute(Programs::COLOR, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, argb));
  glEnableVertexAttribArray(Programs::CORNER);
  glEnableVertexAttribArray(Programs::COLOR);
  if (extras.empty()) {
    glDisableVertexAttribArray(Programs::EXTRA);
  } else {
    stream(GL_ARRAY_BUFFER, buffers[EXTRAS], extras.data(), extras.size());
    describeAttribute(Programs::EXTRA, 4, GL_FLOAT, 0, 0);
    glEnableVertexAttribArray(Programs::EXTRA);
  }
  stream(GL_ELEMENT_ARRAY_BUFFER, buffers[INDICES], indices.data(), indices.size());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace vyx::gl
