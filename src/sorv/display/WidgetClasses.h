#pragma once

namespace vyx {

/// Lets layouts name the toolkit's buttons, gauges, masks, scrollers and drag-and-drop components.
void registerWidgetClasses();

}  // namespace vyx
