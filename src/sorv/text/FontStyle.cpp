/*
 * Builds the names of run-time fonts from their style.
 */
#include "sorv/text/FontStyle.h"

#include <fmt/core.h>

#include "base/Number.h"

namespace vyx {
namespace {

// Size 22 in bold, with a black outline of strength 2 and blur 3, gives "_p22_b_o513", as 0 + 2 *
// 255 + 3 is 513.
std::string describe(const FontStyle& style) {
  std::string text = "_p" + numberText(style.size) + (style.bold ? "_b" : "");
  if (!style.outline) return text;
  return fmt::format("{}_o{}", text, toInt32(style.outlineColor + style.outlineStrength * 255 + style.outlineBlur));
}

}  // namespace

std::string FontStyle::sharedName() const {
  return fmt::format("{}_ascii{}", font, describe(*this));
}

std::string FontStyle::privateName(int number) const {
  return fmt::format("{}{}_{}", font, describe(*this), number);
}

}  // namespace vyx
