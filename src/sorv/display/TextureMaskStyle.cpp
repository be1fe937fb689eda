/*
 * Discards the texels whose alpha falls short of a threshold, and can lay its mesh out in nine
 * slices. The slices are laid anew when the grid, a scale or the target mesh changes, and need a
 * mesh, a texture and a grid together.
 */
#include "sorv/display/TextureMaskStyle.h"

namespace vyx {
namespace {

// The allowance, far below one step of eight bits, keeps an alpha that equals the threshold from being rounded away.
constexpr const char* SHADER = R"(
  if (texel.a < extra.x - 0.0005) discard;
  return texel * color;
)";

}  // namespace

TextureMaskStyle::TextureMaskStyle(double threshold) : MeshStyle(SHADER) {
  setThreshold(threshold);
}

void TextureMaskStyle::copyFrom(const MeshStyle& other) {
  if (const auto* mask = dynamic_cast<const TextureMaskStyle*>(&other)) setThreshold(mask->threshold_);
}

void TextureMaskStyle::setThreshold(double value) {
  threshold_ = value;
  // Index 0 is the shader's `extra.x`: at 0.5, alphas below 0.4995 are discarded.
  setExtra(0, value);
}

void TextureMaskStyle::setScale9Grid(std::optional<Rect> grid) {
  scale9Grid_ = grid;
  updateVertices();
}

void TextureMaskStyle::setScaleX(double value) {
  if (std::exchange(scale_.x, value) != value) updateVertices();
}

void TextureMaskStyle::setScaleY(double value) {
  if (std::exchange(scale_.y, value) != value) updateVertices();
}

void TextureMaskStyle::updateVertices() {
  Mesh* mesh = target();
  if (!mesh || !mesh->texture() || !scale9Grid_) return;
  const Texture& texture = *mesh->texture();
  MeshData& data = mesh->editData();
  // Read before the new layout, since every vertex then takes this colour and alpha; an empty mesh
  // gets the defaults of `Vertex`.
  const Vertex first = data.vertices.empty() ? Vertex() : data.vertices.front();
  data.layOutNineSlice(texture, {texture.frameWidth(), texture.frameHeight()}, *scale9Grid_, scale_);
  for (Vertex& vertex : data.vertices) {
    vertex.color = first.color;
    vertex.alpha = first.alpha;
  }
}

}  // namespace vyx
