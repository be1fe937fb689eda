/*
 * Overrides the two measurements that a text editor takes: the pixels to a point, and the pixel
 * area of its field, which it keeps within fixed coordinate bounds.
 */
#include "sorv/text/CustomTextEditor.h"

#include <algorithm>

#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/host/Window.h"

namespace vyx {
namespace {

constexpr double MIN_COORDINATE = -8192;
constexpr double MAX_COORDINATE = 8191;

// Moves a span without resizing it: a start of 8000 with a length of 500 would end at 8500, so it
// becomes 7691.
double confined(double start, double length) {
  return start + length > MAX_COORDINATE ? MAX_COORDINATE - length : std::max(start, MIN_COORDINATE);
}

}  // namespace

double CustomTextEditor::pixelsPerPoint() const {
  const double stageHeight = Display::stage().stageHeight();
  return stageHeight > 0 ? Window::stageArea().height / stageHeight : 1;
}

Rect CustomTextEditor::fieldViewPort() const {
  const Rect area = TextEditor::fieldViewPort();
  return {confined(area.x, area.width), confined(area.y, area.height), area.width, area.height};
}

}  // namespace vyx
