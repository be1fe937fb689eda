/*
 * Turns the drawing of display objects into triangles for the batcher, under a matrix, alpha and
 * blend mode that nested objects build on. That state belongs to the painter, while the target,
 * clip and mask depth sit in the batcher's surface. Scope objects change one or the other and put
 * it back in their destructors, so they have to end in the reverse order of their making. A frame
 * runs from `beginFrame` through nested `drawObject` calls to `endFrame`.
 */
#include "platform/display/render/Painter.h"

#include <cmath>
#include <optional>

#include "platform/display/Display.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/filter/FragmentFilter.h"
#include "platform/display/render/Batcher.h"
#include "platform/display/render/GpuImage.h"
#include "platform/display/render/TexturePool.h"
#include "platform/host/Window.h"

namespace vyx {
namespace {

constexpr double UPRIGHT_TOLERANCE = 1e-9;

bool isUpright(const Matrix& matrix) {
  return std::abs(matrix.b) < UPRIGHT_TOLERANCE && std::abs(matrix.c) < UPRIGHT_TOLERANCE;
}

/// The pixels whose centres the rectangle covers.
Rect wholePixels(const Rect& area) {
  // Both edges are rounded, not the width, so that neighbours sharing an edge neither overlap nor
  // gap: 10.4 to 20.6 becomes 10 to 21, a width of 11.
  const Point corner(std::round(area.x), std::round(area.y));
  return {corner.x, corner.y, std::round(area.right()) - corner.x, std::round(area.bottom()) - corner.y};
}

// The other fields keep their defaults: no masks, no stencil pass, and painting on.
Surface wholeSurface(const Ref<Texture>& texture, int width, int height) {
  return {texture, width, height, Rect(0, 0, width, height)};
}

void fillClipArea(Painter& painter) {
  const Painter::SavedState saved(painter);
  // The clip is in the target's pixels already, so the matrix has to be the identity here.
  painter.state() = {};
  painter.drawRectangle(painter.clipArea(), {});
}

}  // namespace

Painter::Masked::Masked(Painter& painter, DisplayObject& mask, const Matrix& matrix, bool inverted)
    : painter_(painter), outerClip_(painter.clipArea()) {
  // A rectangle that stays upright needs only a smaller clip. An inverted mask leaves a hole,
  // which no single clip can describe, so it goes to the stencil.
  const std::optional<Rect> solid = inverted ? std::nullopt : mask.solidRectangle();
  if (solid && clipTo(*solid, matrix)) return;
  stencil(inverted, [&] {
    painter.transform(matrix);
    mask.render(painter);
  });
}

Painter::Masked::Masked(Painter& painter, const Rect& area) : painter_(painter), outerClip_(painter.clipArea()) {
  if (!clipTo(area, {})) stencil(false, [&] { painter.drawRectangle(area, {}); });
}

bool Painter::Masked::clipTo(const Rect& area, const Matrix& matrix) {
  const Matrix toPixels = matrix.then(painter_.state_.matrix);
  if (!isUpright(toPixels)) return false;
  const Rect pixels = wholePixels(toPixels.apply(area));
  // An empty or non-finite rectangle gives an empty clip, which hides everything. That still
  // counts as success, so no stencil is used.
  const Rect clip =
      pixels.isEmpty() || !std::isfinite(pixels.right() + pixels.bottom()) ? Rect() : outerClip_.intersection(pixels);
  if (clip != outerClip_) painter_.batcher_->editSurface().clip = clip;
  return true;
}

/// Raises the stencil by one where drawing may go on.
template <class Draw>
void Painter::Masked::stencil(bool inverted, Draw draw) {
  Batcher& batcher = *painter_.batcher_;
  // A mask's own shape is drawn whole.
  if (batcher.surface().stencilPass != StencilPass::None) return;
  batcher.editSurface().stencilPass = StencilPass::Raise;
  // Marks from an earlier outermost mask may still be there. Deeper masks must not clear, as they
  // build on the marks of those around them.
  if (batcher.surface().maskDepth == 0) batcher.clearStencil();
  // For an inverted mask the whole clip is raised first, then the shape lowers its own pixels
  // again. Otherwise the shape itself raises: at depth 0 a first triangle takes a pixel from 0 to
  // 1, and an overlapping one finds 1 and leaves it.
  if (inverted) {
    fillClipArea(painter_);
    batcher.editSurface().stencilPass = StencilPass::Lower;
  }
  {
    const SavedState saved(painter_);
    painter_.state_.alpha = 1;
    draw();
  }
  Surface& surface = batcher.editSurface();
  surface.stencilPass = StencilPass::None;
  // From here on, drawing shows where the stencil equals the new depth, which is just where it
  // stayed raised.
  ++surface.maskDepth;
  usesStencil_ = true;
}

Painter::Masked::~Masked() {
  Batcher& batcher = *painter_.batcher_;
  // The depth drops before the fill, so that leaving depth 2 brings the marks above 1 back to 1
  // and the outer mask holds again. A mask that only clipped, or that was made while another was
  // being shaped, never touches the depth.
  if (painter_.clipArea() != outerClip_) batcher.editSurface().clip = outerClip_;
  // The outermost mask leaves its marks: the next one clears them, which is cheaper than drawing.
  if (!usesStencil_ || --batcher.editSurface().maskDepth == 0) return;
  batcher.editSurface().stencilPass = StencilPass::Lower;
  fillClipArea(painter_);
  batcher.editSurface().stencilPass = StencilPass::None;
}

Painter::Offscreen::Offscreen(Painter& painter, RenderTexture& target, const Rect& area)
    : painter_(painter), state_(painter) {
  const GpuImage* image = target.gpuImage();
  if (!image) throwError("the texture is disposed");
  Surface& surface = painter.batcher_->editSurface();
  painter.outerSurfaces_.push_back(std::exchange(surface, wholeSurface(&target, image->width(), image->height())));
  // Maps `area` onto the whole image: with x at 10, a width of 100 and an image 200 pixels wide,
  // 60 lands on pixel 100.
  painter.state_ = {Matrix::translation(-area.x, -area.y)
                        .then(Matrix::scaling(image->width() / area.width, image->height() / area.height))};
}

Painter::Offscreen::~Offscreen() {
  painter_.batcher_->editSurface() = painter_.outerSurfaces_.back();
  painter_.outerSurfaces_.pop_back();
}

Painter::Painter() : batcher_(std::make_unique<Batcher>()), texturePool_(std::make_unique<TexturePool>()) {}

Painter::~Painter() = default;

void Painter::transform(const Matrix& matrix, double alpha, BlendMode blendMode) {
  // The new matrix applies first, then the outer one. Alphas multiply, so 0.5 inside 0.5 gives
  // 0.25, while `Auto` keeps the inherited blend mode.
  state_.matrix = matrix.then(state_.matrix);
  state_.alpha *= alpha;
  if (blendMode != BlendMode::Auto) state_.blendMode = blendMode;
}

void Painter::snapToPixels() {
  if (!isUpright(state_.matrix)) return;
  state_.matrix.tx = std::round(state_.matrix.tx);
  state_.matrix.ty = std::round(state_.matrix.ty);
}

void Painter::drawChild(DisplayObject& object) {
  if (object.visible()) drawObject(object, object.transformationMatrix(), object.alpha());
}

void Painter::drawObject(DisplayObject& object, const Matrix& matrix, double alpha) {
  // Nothing tells a follower that its leader has moved.
  if (object.transformationParent()) Display::setRequiresRedraw();
  // While a mask is being shaped only its outline counts: a transparent object still takes part,
  // and its own mask and filter are ignored.
  const bool isShapingMask = batcher_->surface().stencilPass != StencilPass::None;
  if ((alpha == 0 && !isShapingMask) || matrix.determinant() == 0 || object.isDisposed()) return;

  const SavedState saved(*this);
  transform(matrix, alpha, object.blendMode());
  // Made after `transform`, because the mask's matrix leads into the object's own space, and
  // declared after `saved`, so that the mask ends before the state returns.
  std::optional<Masked> masked;
  if (object.mask() && !isShapingMask) {
    masked.emplace(*this, *object.mask(), object.maskMatrix(), object.maskInverted());
    if (clipArea().isEmpty()) return;
  }
  // In a dry run the object renders itself without its filter.
  if (object.filter() && !isShapingMask && paints()) return object.filter()->render(*this, object);
  object.render(*this);
}

void Painter::drawTriangles(std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                            const Material& material) {
  batcher_->add(vertices, indices, material, state_);
}

void Painter::drawRectangle(const Rect& area, const Material& material, std::uint32_t color) {
  const Vertex corners[] = {
      Vertex::at({area.x, area.y}, {0, 0}, color), Vertex::at({area.right(), area.y}, {1, 0}, color),
      Vertex::at({area.x, area.bottom()}, {0, 1}, color), Vertex::at({area.right(), area.bottom()}, {1, 1}, color)};
  drawTriangles(corners, QUAD_INDICES, material);
}

void Painter::clear(std::uint32_t color, double alpha) {
  batcher_->clear(color, alpha);
}

void Painter::finishBatch() {
  batcher_->flush();
}

Rect Painter::clipArea() const {
  return batcher_->surface().clip;
}

bool Painter::paints() const {
  return batcher_->surface().paints;
}

void Painter::beginFrame(const Rect& area, Point stageSize, std::uint32_t color, bool paints, DisplayObject* surround) {
  batcher_->editSurface() = wholeSurface(nullptr, Window::bufferWidth(), Window::bufferHeight());
  batcher_->editSurface().paints = paints;
  batcher_->resetDrawCount();
  if (paints) {
    batcher_->beginFrame();
  } else {
    // A dry run leaves no picture to compare with, so the next painted frame is drawn whole.
    batcher_->forgetFrame();
  }
  // Scales stage points into `area`: 800 points over 1600 pixels from x 160 put point 100 at pixel
  // 360.
  state_ = {{area.width / stageSize.x, 0, 0, area.height / stageSize.y, area.x, area.y}};
  // The borders are filled while the clip is still the whole buffer. Only then does it narrow to
  // `area`, so that the stage's own clear spares them.
  if (area != clipArea()) {
    clear(0, 1);
    if (surround) drawChild(*surround);
  }
  batcher_->editSurface().clip = clipArea().intersection(area);
  clear(color, 1);
}

bool Painter::endFrame() {
  const bool drawn = batcher_->endFrame(Window::bufferAge());
  texturePool_->trim();
  return drawn;
}

const std::vector<Rect>& Painter::shownAreas() const {
  return batcher_->shownAreas();
}

void Painter::redrawWhole() {
  batcher_->forgetFrame();
}

void Painter::showWhole() {
  batcher_->showWhole();
}

double Painter::redrawnArea() const {
  return batcher_->redrawnArea();
}

Ref<Bitmap> Painter::readBackBuffer(const Rect& area) {
  return batcher_->readBackBuffer(area, Window::bufferHeight());
}

int Painter::drawCount() const {
  return batcher_->drawCount();
}

}  // namespace vyx
