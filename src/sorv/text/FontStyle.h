#pragma once

#include <cstdint>
#include <string>

namespace vyx {

/// How the glyphs of a run-time font look. Lengths are in points.
struct FontStyle {
  static constexpr double DEFAULT_BLUR = 3.5;
  /// The outline strength that suits a font, by its size.
  static constexpr double STRENGTH_PER_POINT = 0.18;

  /// An embedded font.
  std::string font = "std_thin";
  double size = 24;
  bool bold = false;
  bool outline = false;
  std::uint32_t outlineColor = 0;
  /// 0 takes the one that suits the size.
  double outlineStrength = 0;
  double outlineBlur = DEFAULT_BLUR;
  bool highQuality = false;

  /// What the ASCII font of this style is registered under, such as "std_thin_ascii_p22".
  std::string sharedName() const;
  /// Such as "std_thin_p30_b_1".
  std::string privateName(int number) const;
};

}  // namespace vyx
