/*
 * Builds a mesh style whose shader shifts the channels of the tinted texel by offsets that the
 * setters keep in the style's extra values.
 */
#include "platform/display/render/ColorOffsetStyle.h"

namespace vyx {
namespace {

// The offset belongs to the plain colour, so the premultiplied texel is divided by its alpha first
// and multiplied again after clamping. Red 0.25 at alpha 0.5 with a red offset of 0.2 becomes 0.5,
// then 0.7, then 0.35. The floor of 0.0001 avoids dividing by zero.
constexpr const char* SHADER = R"(
  vec4 tinted = texel * color;
  vec4 plain = clamp(vec4(tinted.rgb / max(tinted.a, 0.0001), tinted.a) + extra, 0.0, 1.0);
  return vec4(plain.rgb * plain.a, plain.a);
)";

}  // namespace

const PropertyList& ColorOffsetStyle::classProperties() {
  using S = ColorOffsetStyle;
  static const PropertyList list(MeshStyle::classProperties(),
                                 {
                                     property<&S::redOffset, &S::setRedOffset>("redOffset"),
                                     property<&S::greenOffset, &S::setGreenOffset>("greenOffset"),
                                     property<&S::blueOffset, &S::setBlueOffset>("blueOffset"),
                                     property<&S::alphaOffset, &S::setAlphaOffset>("alphaOffset"),
                                 });
  return list;
}

ColorOffsetStyle::ColorOffsetStyle(double red, double green, double blue, double alpha) : MeshStyle(SHADER) {
  setTo(red, green, blue, alpha);
}

void ColorOffsetStyle::setTo(double red, double green, double blue, double alpha) {
  setRedOffset(red);
  setGreenOffset(green);
  setBlueOffset(blue);
  setAlphaOffset(alpha);
}

}  // namespace vyx
