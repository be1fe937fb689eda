#include "sorv/display/WidgetClasses.h"

#include "platform/display/element/ElementClasses.h"
#include "sorv/display/CircleGauge.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/display/ImageButton.h"
#include "sorv/display/MaskedImage.h"
#include "sorv/display/MultidirectionalTileScroller.h"

namespace vyx {

void registerWidgetClasses() {
  ElementClasses::add<ImageButton, Ref<Texture>, std::string>("sorv.display.ImageButton");
  ElementClasses::add<ContainerButton, Ref<Texture>>("sorv.display.ContainerButton");
  ElementClasses::add<GeneralGauge, Ref<Texture>, double>("sorv.display.GeneralGauge");
  ElementClasses::add<CircleGauge, Ref<Texture>>("sorv.display.CircleGauge");
  ElementClasses::add<MaskedImage, Ref<Texture>>("sorv.display.MaskedImage");
  ElementClasses::add<MultidirectionalTileScroller, Ref<Texture>>("sorv.display.MultidirectionalTileScroller");
}

}  // namespace vyx
