/*
 * Lists the properties of a text format by name, each with its getter and setter, on top of those
 * of Element. The setters named here dispatch a change event only for a value that differs.
 */
#include "platform/display/text/TextFormat.h"

namespace vyx {

const PropertyList& TextFormat::classProperties() {
  using F = TextFormat;
  // Built on the first call and shared from then on, so the reference returned stays valid.
  static const PropertyList list(Element::classProperties(),
                                 {
                                     property<&F::font, &F::setFont>("font"),
                                     property<&F::size, &F::setSize>("size"),
                                     property<&F::color, &F::setColor>("color"),
                                     property<&F::horizontalAlign, &F::setHorizontalAlign>("horizontalAlign"),
                                     property<&F::verticalAlign, &F::setVerticalAlign>("verticalAlign"),
                                     property<&F::bold, &F::setBold>("bold"),
                                     property<&F::kerning, &F::setKerning>("kerning"),
                                     property<&F::leading, &F::setLeading>("leading"),
                                 });
  return list;
}

}  // namespace vyx
