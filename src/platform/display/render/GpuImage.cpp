/*
 * Owns a GL texture together with the framebuffer and stencil buffer that are made when first
 * needed. Uploads and binding as a target give the image a new version and drop its opacity grid,
 * so that caches built on either notice the change. Paths that read or draw the texture pass
 * through `ensureDefined` first, which clears memory that nothing has filled yet.
 */
#include "platform/display/render/GpuImage.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "platform/display/render/GlState.h"
#include "platform/display/render/OpacityGrid.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/Window.h"

namespace vyx {
namespace {

// Acts on the texture bound at the moment, so callers bind theirs first.
void setSampling(bool smoothing, bool repeat) {
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, smoothing ? GL_LINEAR : GL_NEAREST);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

// The row length lets a bitmap wider than the image be cut off at the right. GL keeps the setting
// between calls, so it is set each time.
void write(int width, int height, int rowLength, const Pixel* pixels, int top = 0) {
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// One counter serves all images. It starts at 1, which leaves 0 for draws without an image.
std::uint64_t nextVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

GpuImage::GpuImage(int width, int height) : width_(width), height_(height), version_(nextVersion()) {
  if (!Window::isOpen()) throwError("a texture needs the window");
  if (std::max(width, height) <= Bitmap::MAX_SIDE) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    setSampling(smoothing_, repeat_);
    if (glGetError() == GL_NO_ERROR) return;
    // No destructor runs for a constructor that throws, so the texture is freed here.
    glDeleteTextures(1, &texture_);
  }
  throw ResourceLimitError(fmt::format("no room for a texture of {} x {} pixels", width, height));
}

GpuImage::~GpuImage() {
  if (!Window::isOpen()) return;
  // GL ignores the name 0, so buffers that were never made need no check.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  glDeleteTextures(1, &texture_);
}

void GpuImage::upload(const Bitmap& bitmap) {
  ++uploads_;
  // A smaller bitmap leaves part of the texture unwritten, so that is cleared first. This must
  // come before `defined_` is set, or the clearing would be skipped.
  if (bitmap.width() < width_ || bitmap.height() < height_) ensureDefined();
  defined_ = true;
  version_ = nextVersion();
  drawnInto_ = false;
  opacity_ = nullptr;
  glBindTexture(GL_TEXTURE_2D, texture_);
  write(std::min(width_, bitmap.width()), std::min(height_, bitmap.height()), bitmap.width(), bitmap.row(0));
}

void GpuImage::uploadRows(const Bitmap& band, int top) {
  // The bands of one picture count as a single upload, by the one at the top.
  if (top == 0) ++uploads_;
  defined_ = true;
  version_ = nextVersion();
  drawnInto_ = false;
  opacity_ = nullptr;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The last band may reach past the bottom: at top 64 in an image 100 high, a band of 64 rows
  // writes 36.
  const int rows = std::min(band.height(), height_ - top);
  if (top >= 0 && rows > 0) write(std::min(width_, band.width()), rows, band.width(), band.row(0), top);
}

Ref<Bitmap> GpuImage::read() {
  auto bitmap = make<Bitmap>(width_, height_);
  // Reading binds this image's own framebuffer, so the target in use is remembered and bound again
  // afterwards.
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  ensureDefined();
  bindFramebuffer();
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap->row(0));
  gl::bindTarget(static_cast<GLuint>(target));
  return bitmap;
}

void GpuImage::bindAsSource(bool smoothing, bool repeat) {
  ensureDefined();
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The texture object keeps its sampling settings, so they are sent only when they change.
  if (smoothing == smoothing_ && repeat == repeat_) return;
  smoothing_ = smoothing;
  repeat_ = repeat;
  setSampling(smoothing, repeat);
}

std::shared_ptr<const OpacityGrid> GpuImage::opacity() {
  if (drawnInto_) return nullptr;
  // The grid stays until the next upload or binding as a target, so the slow read is not repeated
  // for each draw.
  if (!opacity_) opacity_ = std::make_shared<OpacityGrid>(*read());
  return opacity_;
}

void GpuImage::bindAsTarget() {
  ensureDefined();
  // Counted as changed on binding already, since the draws that follow do not pass through this
  // class.
  version_ = nextVersion();
  drawnInto_ = true;
  opacity_ = nullptr;
  bindFramebuffer();
}

void GpuImage::bindFramebuffer() {
  // The framebuffer keeps its attachment, so the texture is attached only once.
  if (framebuffer_ != 0) return gl::bindTarget(framebuffer_);
  glGenFramebuffers(1, &framebuffer_);
  gl::bindTarget(framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

void GpuImage::ensureStencil() {
  if (stencil_ != 0) return;
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
  // Attaches to whichever framebuffer is bound, which must be this image's.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

void GpuImage::ensureDefined() {
  // The flag is set before the clearing, and later calls return at once.
  if (std::exchange(defined_, true)) return;
  const std::vector<Pixel> nothing(static_cast<std::size_t>(width_) * height_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  write(width_, height_, width_, nothing.data());
}

}  // namespace vyx
