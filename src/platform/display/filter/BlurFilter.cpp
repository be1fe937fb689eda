/*
 * Blurs the filtered picture by separate horizontal and vertical amounts and draws the result over
 * the given area.
 */
#include "platform/display/filter/BlurFilter.h"

#include <algorithm>

#include "platform/display/render/Painter.h"

namespace vyx {

const PropertyList& BlurFilter::classProperties() {
  static const PropertyList list(FragmentFilter::classProperties(),
                                 {
                                     property<&BlurFilter::blurX, &BlurFilter::setBlurX>("blurX"),
                                     property<&BlurFilter::blurY, &BlurFilter::setBlurY>("blurY"),
                                 });
  return list;
}

double BlurFilter::padding() const {
  // The larger blur sets the one padding for both axes: blurs of 2 and 5 give 5 * BLUR_REACH.
  return std::max(blurX_, blurY_) * BLUR_REACH;
}

void BlurFilter::drawResult(Painter& painter, const Ref<RenderTexture>& picture, const Rect& area) {
  // The temporary reference keeps the blurred texture alive until drawRectangle() returns.
  painter.drawRectangle(area, {.texture = blurred(painter, picture, {blurX_, blurY_}).get(), .smoothing = false});
}

}  // namespace vyx
