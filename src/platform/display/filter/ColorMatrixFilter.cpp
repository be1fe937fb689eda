/*
 * Recolours a picture with a matrix of four rows and five columns. The adjustments build a matrix
 * of their own and pass it to concat(), which puts it after the current one. Drawing repacks the
 * result into uniforms for a shader that applies it to each texel.
 */
#include "platform/display/filter/ColorMatrixFilter.h"

#include <cmath>
#include <numbers>

#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

using ColorMatrix = ColorMatrixFilter::ColorMatrix;

constexpr std::size_t CHANNELS = 4;
constexpr std::size_t COLORS = 3;
constexpr std::size_t ROW = 5;
constexpr double LUMA[COLORS] = {0.213, 0.715, 0.072};
/// What a quarter turn of the hue adds to the grey of the same brightness.
constexpr double QUARTER_TURN[COLORS][COLORS] = {
    {-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};

// Texels arrive multiplied by their alpha, so the shader divides it out before mapping and
// multiplies the new alpha in afterwards. The lower bound of 0.0001 prevents a division by zero.
// With the vector on the left of the product, each uniform vector acts as one matrix row.
constexpr const char* SHADER = R"(
  vec4 plain = vec4(texel.rgb / max(texel.a, 0.0001), texel.a);
  vec4 mapped = clamp(plain * mat4(uniforms[0], uniforms[1], uniforms[2], uniforms[3]) + uniforms[4], 0.0, 1.0);
  return vec4(mapped.rgb * mapped.a, mapped.a) * color;
)";

/// Grey, plus so much of the colour's own tint and so much of that tint turned by a quarter.
ColorMatrix aroundGrey(double own, double turned) {
  ColorMatrix matrix = ColorMatrixFilter::IDENTITY;
  for (std::size_t row = 0; row < COLORS; ++row) {
    for (std::size_t column = 0; column < COLORS; ++column) {
      double& factor = matrix[row * ROW + column];
      // With own 1 and turned 0 the identity remains; with both 0 every row becomes LUMA, which is
      // grey. The quarter-turn rows add up to 0, so each row still sums to 1 and greys keep their
      // value.
      factor = LUMA[column] + own * (factor - LUMA[column]) + turned * QUARTER_TURN[row][column];
    }
  }
  return matrix;
}

void setListedMatrix(ColorMatrixFilter& filter, const Json& list) {
  ColorMatrix matrix;
  // The length is checked first because the loop reads exactly as many items as the matrix holds.
  if (list.items().size() != matrix.size()) throwError("Invalid matrix length: must be 20");
  for (std::size_t i = 0; i < matrix.size(); ++i) matrix[i] = list.items()[i].number();
  filter.setMatrix(matrix);
}

}  // namespace

const PropertyList& ColorMatrixFilter::classProperties() {
  static const PropertyList list(FragmentFilter::classProperties(), {property<nullptr, &setListedMatrix>("matrix")});
  return list;
}

void ColorMatrixFilter::concat(const ColorMatrix& next) {
  ColorMatrix product{};
  for (std::size_t row = 0; row < CHANNELS; ++row) {
    // The new offset is next's own plus the old offsets sent through next's factors. If red has
    // offset 10 and next doubles red and adds 5, the result is 2 * 10 + 5 = 25.
    product[row * ROW + CHANNELS] = next[row * ROW + CHANNELS];
    for (std::size_t column = 0; column < ROW; ++column) {
      for (std::size_t i = 0; i < CHANNELS; ++i)
        product[row * ROW + column] += next[row * ROW + i] * matrix_[i * ROW + column];
    }
  }
  setMatrix(product);
}

void ColorMatrixFilter::adjustHue(double value) {
  // A value of 0.5 gives cosine 0 and sine 1, a pure quarter turn, while 0 leaves the colours
  // alone.
  concat(aroundGrey(std::cos(value * std::numbers::pi), std::sin(value * std::numbers::pi)));
}

void ColorMatrixFilter::adjustSaturation(double value) {
  // The tint's share is value + 1: -1 removes it, 0 keeps it and 1 doubles it.
  concat(aroundGrey(value + 1, 0));
}

void ColorMatrixFilter::adjustBrightness(double value) {
  ColorMatrix brighter = IDENTITY;
  // Brightness touches just the offsets of the three colours: 0.2 adds 51 to each.
  for (std::size_t row = 0; row < COLORS; ++row) brighter[row * ROW + CHANNELS] = value * 255;
  concat(brighter);
}

void ColorMatrixFilter::drawResult(Painter& painter, const Ref<RenderTexture>& picture, const Rect& area) {
  std::array<float, Material::MAX_UNIFORMS> uniforms{};
  for (std::size_t row = 0; row < CHANNELS; ++row) {
    for (std::size_t i = 0; i < CHANNELS; ++i)
      uniforms[row * CHANNELS + i] = static_cast<float>(matrix_[row * ROW + i]);
    // The factors fill the first 16 uniforms and the offsets the next four. The shader's colours
    // run from 0 to 1, so an offset of 51 becomes 0.2.
    uniforms[CHANNELS * CHANNELS + row] = static_cast<float>(matrix_[row * ROW + CHANNELS] / 255);
  }
  painter.drawRectangle(area, {.texture = picture.get(), .smoothing = false, .shader = SHADER, .uniforms = uniforms});
}

}  // namespace vyx
