/*
 * Cuts a texture's rectangle into triangles that run from its centre to segments of its edges, and
 * copies such a set. The cutting needs to be done just once for a texture, since cloneRadialSplit
 * gives further sets to use up. The order of the triangles depends on the counts, and copies keep
 * it.
 */
#include "scene/quest/jewel/PolygonUtil.h"

#include "platform/display/texture/Texture.h"

namespace vyx {

PolygonUtil::Split PolygonUtil::radialSplit(const Ref<Texture>& texture, int top, int bottom, int right, int left) {
  const double w = texture->width();
  const double h = texture->height();
  const Point centre(w / 2, h / 2);
  Split split;
  // Vertex 0 is the shared centre; the other two are the ends of one edge segment and replace the
  // triangle's initial corners.
  const auto add = [&](Point from, Point to) {
    Ref<Triangle> triangle = createTriangle(w / 2, h / 2, texture, 0xFFFFFF);
    triangle->setVertexPosition(0, centre);
    triangle->setVertexPosition(1, from);
    triangle->setVertexPosition(2, to);
    split.push_back(std::move(triangle));
  };
  // With a width of 100 and two segments the step is 50, giving 0 to 50 and 50 to 100. The step is
  // a double, so uneven divisions still reach the far corner.
  const auto topAt = [&](int i, double step) { add({i * step, 0}, {(i + 1) * step, 0}); };
  const auto bottomAt = [&](int i, double step) { add({i * step, h}, {(i + 1) * step, h}); };
  const auto leftAt = [&](int i, double step) { add({0, i * step}, {0, (i + 1) * step}); };
  const auto rightAt = [&](int i, double step) { add({w, i * step}, {w, (i + 1) * step}); };

  // Equal counts alternate the two edges, as in top, bottom, top, bottom; unequal ones put the
  // whole top first. A count of 0 never reaches its division, which stands inside the loop.
  if (top == bottom) {
    for (int i = 0; i < top; ++i) {
      topAt(i, w / top);
      bottomAt(i, w / top);
    }
  } else {
    for (int i = 0; i < top; ++i) topAt(i, w / top);
    for (int i = 0; i < bottom; ++i) bottomAt(i, w / bottom);
  }
  if (left == right) {
    for (int i = 0; i < left; ++i) {
      leftAt(i, h / left);
      rightAt(i, h / left);
    }
  } else {
    for (int i = 0; i < left; ++i) leftAt(i, h / left);
    for (int i = 0; i < right; ++i) rightAt(i, h / right);
  }
  return split;
}

PolygonUtil::Split PolygonUtil::cloneRadialSplit(const Split& split) {
  Split copies;
  copies.reserve(split.size());
  for (const Ref<Triangle>& triangle : split) copies.push_back(triangle->clone());
  return copies;
}

Ref<Triangle> PolygonUtil::createTriangle(double width, double height, const Ref<Texture>& texture,
                                          std::uint32_t color) {
  auto triangle = make<Triangle>(width, height, color);
  triangle->setTexture(texture);
  return triangle;
}

}  // namespace vyx
