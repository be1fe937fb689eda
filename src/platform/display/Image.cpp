/*
 * Lays out an image's vertices anew when a grid changes or, while it has one, the scale, and
 * leaves a plain image to `Quad`. Both meet in `setupVertices`, which chooses between nine slices,
 * tiles and the plain quad, in that order.
 */
#include "platform/display/Image.h"

namespace vyx {

const PropertyList& Image::classProperties() {
  static const PropertyList list(Quad::classProperties(),
                                 {
                                     property<&Image::scale9Grid, &Image::setScale9Grid>("scale9Grid"),
                                     property<&Image::tileGrid, &Image::setTileGrid>("tileGrid"),
                                 });
  return list;
}

Image::Image(const Ref<Texture>& texture) : Quad(0, 0) {
  // The base starts at size zero, so a texture given here also sets the size.
  Image::setTexture(texture);
}

void Image::setScale9Grid(std::optional<Rect> grid) {
  if (std::exchange(scale9Grid_, grid) != grid) setupVertices();
}

void Image::setTileGrid(std::optional<Rect> grid) {
  if (std::exchange(tileGrid_, grid) != grid) setupVertices();
}

void Image::setTexture(const Ref<Texture>& texture) {
  if (texture == this->texture()) return;
  if (texture && texture->scale9Grid()) scale9Grid_ = texture->scale9Grid();
  Quad::setTexture(texture);
  if (size() == Point()) readjustSize();
}

void Image::setScaleX(double value) {
  Quad::setScaleX(value);
  // Borders and tiles are measured against the scale, so they need a new layout; a plain quad
  // simply stretches.
  if (hasGrid()) setupVertices();
}

void Image::setScaleY(double value) {
  Quad::setScaleY(value);
  if (hasGrid()) setupVertices();
}

void Image::render(Painter& painter) {
  if (texture()) Quad::render(painter);
}

void Image::setupVertices() {
  // Old cells go first, so that `Quad` starts from an empty mesh once the grid is gone.
  if (std::exchange(hasCells_, hasGrid())) editData().clear();
  if (!hasCells_) return Quad::setupVertices();
  const Point scale(scaleX(), scaleY());
  if (scale9Grid_) {
    editData().layOutNineSlice(*texture(), size(), *scale9Grid_, scale);
  } else {
    editData().layOutTiles(*texture(), size(), *tileGrid_, scale);
  }
  // The new cells come out white and need the tint again.
  Mesh::setColor(color());
}

}  // namespace vyx
