/*
 * Shows a text over a background picture and, when the background is tapped, puts a separate text
 * input on the stage and focuses it. The background and the field are children of the widget,
 * while the input is held aside and joins the stage only on a tap, so disposal has to remove it
 * explicitly. Layouts reach both the widget and its parts through one property list, whose
 * accessors are generated by templates that forward to a part.
 */
#include "sorv/text/DisplayTextInput.h"

#include "platform/display/Stage.h"
#include "platform/display/input/TouchEvent.h"
#include "sorv/text/CustomTextEditor.h"

namespace vyx {
namespace {

constexpr double INPUT_SKIN_SIDE = 10;

// Part picks the background or the field from the widget, and Getter is then called on it. The
// plain auto return type drops references, so a caller gets a copy of the value.
template <auto Part, auto Getter>
auto getOfPart(const DisplayTextInput& input) {
  return std::invoke(Getter, std::invoke(Part, input));
}

template <auto Part, auto Setter, class Value>
void setOfPart(DisplayTextInput& input, Value value) {
  std::invoke(Setter, std::invoke(Part, input), value);
}

template <auto Part, auto Getter, auto Setter>
Property partProperty(std::string_view name) {
  using Value = std::invoke_result_t<decltype(&getOfPart<Part, Getter>), const DisplayTextInput&>;
  // Value is whatever the getter returns by copy, so the generated getter and setter agree on one
  // type even where the part's own getter returns a reference.
  return property<&getOfPart<Part, Getter>, &setOfPart<Part, Setter, Value>>(name);
}

std::string keyboardType(const DisplayTextInput& /*input*/) {
  return {};
}

// A layout may set this property without effect: the value is dropped, and the getter has nothing
// stored to report.
void ignoreKeyboardType(DisplayTextInput& /*input*/, const std::string& /*type*/) {}

}  // namespace

const PropertyList& DisplayTextInput::classProperties() {
  using D = DisplayTextInput;
  using F = ColorTextField;
  constexpr auto TEXT = &D::textField;
  constexpr auto IMAGE = &D::background;
  static const PropertyList list(
      Sprite::classProperties(),
      {
          property<&D::text, &D::setText>("text"),
          partProperty<TEXT, &F::format, &F::setFormat>("format"),
          partProperty<TEXT, &F::fontSize, &F::setFontSize>("fontSize"),
          partProperty<TEXT, &F::basefont, &F::setBasefont>("basefont"),
          partProperty<TEXT, &F::outline, &F::setOutline>("outline"),
          partProperty<TEXT, &F::outlineColor, &F::setOutlineColor>("outlineColor"),
          partProperty<TEXT, &F::outlineStrength, &F::setOutlineStrength>("outlineStrength"),
          partProperty<TEXT, &F::outlineBlur, &F::setOutlineBlur>("outlineBlur"),
          partProperty<TEXT, &F::onelineMode, &F::setOnelineMode>("onelineMode"),
          partProperty<TEXT, &F::letterSpacing, &F::setLetterSpacing>("letterSpacing"),
          partProperty<TEXT, &F::x, &F::setX>("textX"),
          partProperty<TEXT, &F::y, &F::setY>("textY"),
          partProperty<TEXT, &F::width, &F::setWidth>("textWidth"),
          partProperty<TEXT, &F::height, &F::setHeight>("textHeight"),
          partProperty<IMAGE, &Image::width, &Image::setWidth>("imageWidth"),
          partProperty<IMAGE, &Image::height, &Image::setHeight>("imageHeight"),
          partProperty<IMAGE, &Image::scale9Grid, &Image::setScale9Grid>("scale9Grid"),
          property<&getOfPart<IMAGE, &Image::texture>, &D::setInputFieldTexture>("inputFieldTexture"),
          property<&D::inputMultiLineMode>("inputMultiLineMode"),
          property<&D::inputMaxChars>("inputMaxChars"),
          property<&keyboardType, &ignoreKeyboardType>("keyboardType"),
      });
  return list;
}

DisplayTextInput::DisplayTextInput(const Ref<Texture>& texture)
    : background_(make<Image>(texture)), field_(make<ColorTextField>(background_->width(), background_->height())) {
  // The background is added first, so that the text is drawn over it.
  addChild(background_);
  addChild(field_);
  setUseHandCursor(true);
  background_->addEventListener(TouchEvent::TOUCH, bind(&DisplayTextInput::onTouch));

  input_->setTouchable(false);
  input_->setBackgroundSkin(make<Quad>(INPUT_SKIN_SIDE, INPUT_SKIN_SIDE));
  input_->setTextEditorFactory(createTextEditorFunction());
  input_->validate();
}

Callback<Ref<TextEditor>()> DisplayTextInput::createTextEditorFunction() {
  return bindStatic([] { return make<CustomTextEditor>(); });
}

void DisplayTextInput::setText(std::string_view text) {
  // Later texts leave this alone: after "Name" and then "Bob", the field is given "Bob" and the
  // original stays "Name".
  if (orgText_.empty()) orgText_ = text;
  field_->setText(text);
}

void DisplayTextInput::setInputFieldTexture(const Ref<Texture>& texture) {
  // Measured before the texture is swapped, so that the sizes set below are the ones the widget
  // had with the old picture.
  const Rect area = bounds();
  background_->setTexture(texture);
  background_->setWidth(area.width);
  background_->setHeight(area.height);
}

void DisplayTextInput::onTouch(Event& event) {
  // Only the end of a touch counts, and without a stage there is nowhere to put the input.
  if (!stage() || !event.as<TouchEvent>().getTouch(*background_, TouchPhase::Ended)) return;
  input_->setY(0);
  stage()->addChild(input_);
  input_->setFocus();
}

void DisplayTextInput::onDispose() {
  // Once tapped, the input is a child of the stage and not of this widget, so disposing of the
  // widget's own children would not reach it.
  input_->removeFromParent(true);
  Sprite::onDispose();
}

}  // namespace vyx
