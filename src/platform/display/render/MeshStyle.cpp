/*
 * Sets a style's shader values and asks for a redraw when one differs from the last after
 * narrowing to float.
 */
#include "platform/display/render/MeshStyle.h"

#include "platform/display/Display.h"
#include "platform/display/Mesh.h"

namespace vyx {

Mesh* MeshStyle::target() const {
  return target_.get();
}

void MeshStyle::setExtra(std::size_t index, double value) {
  const auto narrowed = static_cast<float>(value);
  if (std::exchange(extra_.at(index), narrowed) != narrowed) Display::setRequiresRedraw();
}

}  // namespace vyx
