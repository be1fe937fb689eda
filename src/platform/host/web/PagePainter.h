#pragma once

#include "platform/host/web/WebPage.h"

namespace vyx {

/// Fills `target` with a strip of the page, magnified `scale` times: the strip that begins `top` such pixels down.
void paintPage(Bitmap& target, const WebPage& page, const PageResources& resources, double scale, int top);

}  // namespace vyx
