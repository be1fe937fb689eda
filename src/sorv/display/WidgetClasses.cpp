/*
 * Enters the toolkit's widget and drag-and-drop classes in the platform's table of element
 * classes, each under a fixed name. Layouts refer to those names, so a name has to stay as it is
 * even when its C++ class is renamed or moved.
 */
#include "sorv/display/WidgetClasses.h"

#include "platform/display/element/ElementClasses.h"
#include "sorv/display/CircleGauge.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/display/ImageButton.h"
#include "sorv/display/MaskedImage.h"
#include "sorv/display/MultidirectionalTileScroller.h"
#include "sorv/display/ScalableScrollContainer.h"
#include "sorv/display/ToggleButton.h"
#include "sorv/dnd/DragSourceComponent.h"
#include "sorv/dnd/DropTargetComponent.h"

namespace vyx {

void registerWidgetClasses() {
  ElementClasses::add<ImageButton, Ref<Texture>, std::string>("sorv.display.ImageButton");
  ElementClasses::add<ContainerButton, Ref<Texture>>("sorv.display.ContainerButton");
  ElementClasses::add<GeneralGauge, Ref<Texture>, double>("sorv.display.GeneralGauge");
  ElementClasses::add<CircleGauge, Ref<Texture>>("sorv.display.CircleGauge");
  ElementClasses::add<MaskedImage, Ref<Texture>>("sorv.display.MaskedImage");
  ElementClasses::add<MultidirectionalTileScroller, Ref<Texture>>("sorv.display.MultidirectionalTileScroller");
  ElementClasses::add<ScalableScrollContainer>("sorv.display.ScalableScrollContainer");
  // A toggle button is constructed without arguments; its two textures and its resting offset
  // arrive through its properties.
  ElementClasses::add<ToggleButton>("sorv.display.ToggleButton");
  ElementClasses::add<DragSourceComponent>("sorv.dnd.DragSourceComponent");
  // The capacity comes as a property too.
  ElementClasses::add<DropTargetComponent>("sorv.dnd.DropTargetComponent");
}

}  // namespace vyx
