/*
 * Draws pictures into plain pixel arrays with cairo and librsvg. Each operation wraps the array in
 * a short-lived surface, so that cairo paints straight into it and nothing is copied back. A
 * canvas starts as a rendered picture or empty, takes other canvases by paste() or draw(), and
 * leaves as PNG bytes.
 */
#include "tools/content/Canvas.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "base/Error.h"
#include "base/Number.h"
#include "tools/content/Owned.h"
#include "tools/content/Svg.h"

namespace vyx::content {

namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Painter = Owned<cairo_t, cairo_destroy>;

/// Cairo has no read-only surface; one made of a constant canvas is only ever a source.
Surface surfaceOf(const Canvas& canvas) {
  // The surface shares the pixels, so the canvas must outlive it and must not be resized
  // meanwhile.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(canvas.pixels()));
  return Surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, canvas.width(), canvas.height(),
                                                     canvas.width() * 4));
}

[[noreturn]] void fail(GError* error) {
  // Frees the error on the way out, after its message has been copied into the exception.
  const Owned<GError, g_error_free> owned(error);
  throw Error(error ? error->message : "the picture cannot be drawn");
}

}  // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > MAX_SIZE || height > MAX_SIZE)
    throw Error(fmt::format("a picture cannot be {} x {} pixels", width, height));
  // The new words are zero, which is transparent in premultiplied ARGB.
  pixels_.resize(static_cast<std::size_t>(width) * height);
}

Canvas Canvas::of(const Json& picture, double scale, const Icons& icons) {
  // A side of 33 points at scale 1.5 is 49.5 and becomes 50 pixels. A side without a number counts
  // as 0, which the constructor refuses.
  const auto pixelsOf = [&](const char* side) { return toInt32(std::round(picture[side].numberOr(0) * scale)); };
  Canvas canvas(pixelsOf("width"), pixelsOf("height"));

  const std::string svg = svgOf(picture, icons);
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error));
  if (!handle) fail(error);

  // The temporary surface may go at once, since the painter holds its own reference.
  const Painter painter(cairo_create(surfaceOf(canvas).get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(canvas.width_), static_cast<double>(canvas.height_)};
  if (!rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error)) fail(error);
  return canvas;
}

void Canvas::paste(const Canvas& other, int x, int y, int bleed) {
  const Painter painter(cairo_create(surfaceOf(*this).get()));
  cairo_set_source_surface(painter.get(), surfaceOf(other).get(), x, y);
  cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
  // A 10 x 10 picture at (5, 5) with a bleed of 2 fills 14 x 14 pixels from (3, 3). The padding
  // set above gives the outer ones the colour of the nearest edge pixel.
  cairo_rectangle(painter.get(), x - bleed, y - bleed, other.width_ + 2 * bleed, other.height_ + 2 * bleed);
  cairo_fill(painter.get());
}

void Canvas::draw(const Canvas& other, const Matrix& matrix, double alpha) {
  // Cairo needs the inverse of the matrix, and a flattened picture would show nothing anyway.
  if (alpha <= 0 || matrix.determinant() == 0) return;
  const Painter painter(cairo_create(surfaceOf(*this).get()));
  const cairo_matrix_t map{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  // Must precede the source, which is fixed to the coordinates in force when it is set.
  cairo_set_matrix(painter.get(), &map);
  cairo_set_source_surface(painter.get(), surfaceOf(other).get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(painter.get()), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(painter.get(), alpha);
}

Bytes Canvas::png() const {
  // Cairo delivers the PNG in pieces, which are joined in order.
  const auto append = [](void* target, const unsigned char* data, unsigned size) {
    auto& bytes = *static_cast<Bytes*>(target);
    bytes.insert(bytes.end(), data, data + size);
    return CAIRO_STATUS_SUCCESS;
  };
  Bytes bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surfaceOf(*this).get(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw Error(cairo_status_to_string(status));
  return bytes;
}

}  // namespace vyx::content
