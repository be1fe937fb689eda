#include "platform/display/render/BackBufferCopy.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "platform/display/render/GlState.h"
#include "platform/display/render/GpuImage.h"

namespace vyx {
namespace {

bool meets(const Rect& one, const Rect& other) {
  return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

Rect joined(const Rect& one, const Rect& other) {
  const double left = std::min(one.x, other.x);
  const double top = std::min(one.y, other.y);
  return {left, top, std::max(one.right(), other.right()) - left, std::max(one.bottom(), other.bottom()) - top};
}

/// Adds the area, joined with those it meets, so that no pixel is copied twice.
void gather(std::vector<Rect>& areas, Rect area) {
  for (std::size_t i = 0; i < areas.size();) {
    if (!meets(areas[i], area)) {
      ++i;
      continue;
    }
    area = joined(areas[i], area);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  areas.push_back(area);
}

}  // namespace

void BackBufferCopy::resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  whole_ = true;
}

bool BackBufferCopy::drewInPlace(const std::vector<Rect>& drawn, int width, int height) {
  resize(width, height);
  shown_.clear();
  copies_.clear();
  if (drawn.empty() && !whole_) return false;
  if (std::exchange(whole_, false)) {
    shown_.emplace_back(0, 0, width_, height_);
  } else {
    shown_ = drawn;
  }
  remember(shown_);
  return true;
}

bool BackBufferCopy::copy(GpuImage& picture, const std::vector<Rect>& drawn, int bufferAge) {
  resize(picture.width(), picture.height());
  shown_.clear();
  if (drawn.empty() && !whole_) return false;
  const Rect all(0, 0, width_, height_);
  if (std::exchange(whole_, false)) {
    shown_.push_back(all);
    copies_ = shown_;
  } else {
    shown_ = drawn;
    gatherCopies(drawn, bufferAge);
  }
  remember(shown_);
  draw(picture);
  return true;
}

/// One draw of the copied areas as pictures of themselves, pixel for pixel. A blit of each would be as exact, but some
/// drivers wait for all drawing to finish before each one, and a frame of many small changes would wait many times.
void BackBufferCopy::draw(GpuImage& picture) {
  vertices_.clear();
  indices_.clear();
  const auto width = static_cast<float>(width_);
  const auto height = static_cast<float>(height_);
  for (const Rect& area : copies_) {
    const auto first = static_cast<VertexIndex>(vertices_.size());
    for (const auto& [x, y] :
         {std::pair(area.x, area.y), {area.right(), area.y}, {area.x, area.bottom()}, {area.right(), area.bottom()}}) {
      const auto left = static_cast<float>(x);
      const auto top = static_cast<float>(y);
      // The picture's rows go from the bottom up, as the back buffer's do.
      vertices_.push_back({left, top, left / width, 1 - top / height, 0xFFFFFFFF});
    }
    for (const VertexIndex index : QUAD_INDICES) indices_.push_back(static_cast<VertexIndex>(first + index));
  }
  gl::bindTarget(0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  gl::setStencil(StencilPass::None, 0);
  picture.bindAsSource(false, false);
  programs_.use(nullptr, true, Point(2.0 / width_, -2.0 / height_), {});
  gl::setBlending(gl::REPLACE);
  gl::drawTriangles(buffers_, vertices_, {}, indices_);
}

void BackBufferCopy::gatherCopies(const std::vector<Rect>& drawn, int bufferAge) {
  copies_.clear();
  if (bufferAge < 1 || static_cast<std::size_t>(bufferAge) > REMEMBERED) {
    copies_.emplace_back(0, 0, width_, height_);
    return;
  }
  for (const Rect& area : drawn) gather(copies_, area);
  // A buffer of `bufferAge` presents ago lacks what the presents after it changed.
  for (int back = 0; back + 1 < bufferAge; ++back) {
    const std::size_t at = (latest_ + REMEMBERED - static_cast<std::size_t>(back)) % REMEMBERED;
    for (const Rect& area : recent_[at]) gather(copies_, area);
  }
}

void BackBufferCopy::remember(const std::vector<Rect>& changes) {
  latest_ = (latest_ + 1) % REMEMBERED;
  recent_[latest_] = changes;
}

}  // namespace vyx
