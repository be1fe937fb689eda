/*
 * Registers the text fields and the text input with `ElementClasses`, each under the name that
 * layouts use for it.
 */
#include "sorv/text/TextClasses.h"

#include "platform/display/element/ElementClasses.h"
#include "sorv/text/DisplayTextInput.h"
#include "sorv/text/MaskedTextField.h"
#include "sorv/text/TypingTextField.h"

namespace vyx {
namespace {

// The three fields share this list of argument types; `DisplayTextInput` takes another and is
// therefore added directly.
template <class Field>
void addField(std::string name) {
  ElementClasses::add<Field, double, double, std::string, std::string, double, std::uint32_t, bool>(std::move(name));
}

}  // namespace

void registerTextClasses() {
  addField<ColorTextField>("sorv.text.ColorTextField");
  addField<TypingTextField>("sorv.text.TypingTextField");
  addField<MaskedTextField>("sorv.text.MaskedTextField");
  ElementClasses::add<DisplayTextInput, Ref<Texture>>("sorv.display.DisplayTextInput");
}

}  // namespace vyx
