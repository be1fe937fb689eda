#pragma once

#include <array>

#include "platform/display/filter/FragmentFilter.h"

namespace vyx {

/// Maps each colour through a matrix. Each adjustment comes on top of the earlier ones, and runs from -1 to 1.
class ColorMatrixFilter : public FragmentFilter {
public:
  /// A row each for red, green, blue and alpha: the four factors, then an offset on a scale from 0 to 255.
  using ColorMatrix = std::array<double, 20>;
  static constexpr ColorMatrix IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  VYX_PROPERTIES;

  const ColorMatrix& matrix() const { return matrix_; }
  void setMatrix(const ColorMatrix& matrix) { change(matrix_, matrix); }
  void reset() { setMatrix(IDENTITY); }
  void concat(const ColorMatrix& next);

  /// 1 and -1 are half a turn.
  void adjustHue(double value);
  /// -1 is grey.
  void adjustSaturation(double value);
  void adjustBrightness(double value);

protected:
  void drawResult(Painter& painter, const Ref<RenderTexture>& picture, const Rect& area) override;

private:
  ColorMatrix matrix_ = IDENTITY;
};

}  // namespace vyx
