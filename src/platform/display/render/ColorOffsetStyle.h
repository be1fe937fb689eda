/*
 * Names the four extra values of a mesh style as colour offsets, with no storage of its own.
 */
#pragma once

#include "platform/display/render/MeshStyle.h"

namespace vyx {

/// Adds an offset to each channel, on a scale from 0 to 1.
class ColorOffsetStyle : public MeshStyle {
public:
  VYX_PROPERTIES;

  explicit ColorOffsetStyle(double red = 0, double green = 0, double blue = 0, double alpha = 0);

  // An omitted argument sets its offset back to 0 instead of keeping it.
  void setTo(double red = 0, double green = 0, double blue = 0, double alpha = 0);

  // Getter and setter must agree on the slot, and the slots follow the shader's order of channels.
  double redOffset() const { return extra()[0]; }
  double greenOffset() const { return extra()[1]; }
  double blueOffset() const { return extra()[2]; }
  double alphaOffset() const { return extra()[3]; }
  void setRedOffset(double value) { setExtra(0, value); }
  void setGreenOffset(double value) { setExtra(1, value); }
  void setBlueOffset(double value) { setExtra(2, value); }
  void setAlphaOffset(double value) { setExtra(3, value); }
};

}  // namespace vyx
