/*
 * Gives each kind of control its default skins, fonts and sizes through a style function
 * registered for its type. The label formats of buttons and switches are made at first use and
 * then shared, so that their bitmap fonts are created once. Most styling is complete when the
 * function returns, but a switch gets its thumb when the texture has loaded.
 */
#include "engine/ControlStyles.h"

#include "layout/TextureCollector.h"
#include "platform/controls/Slider.h"
#include "platform/controls/button/ToggleSwitch.h"
#include "platform/controls/scroll/ScrollBar.h"
#include "platform/controls/text/TextInput.h"
#include "platform/display/assets/AssetManager.h"
#include "sorv/text/PartialBitmapFont.h"

namespace vyx {
namespace {

constexpr double INPUT_FONT_SIZE = 30;
constexpr std::uint32_t INPUT_COLOR = 0x333333;
constexpr Point INPUT_SIZE(180, 50);
constexpr double LABEL_FONT_SIZE = 14;
// Only the 2 rows from 8 on stretch, so the rounded ends keep their shape at any length.
constexpr Rect SCROLL_BAR_GRID(0, 8, 10, 2);
constexpr Rect SWITCH_THUMB_GRID(7, 7, 10, 10);
constexpr double SWITCH_THUMB_SIDE = 30;

// Both are null until the first control of their kind is styled.
struct State {
  Ref<TextFormat> buttonFormat;
  Ref<TextFormat> switchFormat;
};

// The first call for "std" registers the font as "control_std" and fills `shared`. Later calls
// return that format whatever font they name, so one reference must go with one font.
const Ref<TextFormat>& labelFormat(Ref<TextFormat>& shared, const std::string& font) {
  if (shared) return shared;
  const std::string name = "control_" + font;
  PartialBitmapFont::registerBitmapFont(PartialBitmapFont::createFont(font, LABEL_FONT_SIZE), name);
  return shared = make<TextFormat>(name, LABEL_FONT_SIZE, Vertex::WHITE, HAlign::Center);
}

// Makes a new image at each call, because a display object has one parent, while the texture can
// be shared.
Ref<Image> slicedImage(const Ref<Texture>& texture, const Rect& grid, std::uint32_t color, double alpha = 1) {
  const auto image = make<Image>(texture);
  image->setScale9Grid(grid);
  image->setColor(color);
  image->setAlpha(alpha);
  return image;
}

void styleTextField(TextInput& input) {
  input.editor().setFontFamily("std");
  input.editor().setFontSize(INPUT_FONT_SIZE);
  input.editor().setColor(INPUT_COLOR);
  // A size that is already set is kept. The default is multiplied by the scale to count in the
  // control's own units: at a scale of 2 the width is set to 360.
  if (input.actualWidth() == 0) input.setWidth(INPUT_SIZE.x * input.scaleX());
  if (input.actualHeight() == 0) input.setHeight(INPUT_SIZE.y * input.scaleY());
  // Made last, since it takes the dimensions settled above.
  input.setBackgroundSkin(make<Quad>(input.actualWidth(), input.actualHeight()));
}

void styleTextInput(TextInput& input) {
  styleTextField(input);
  input.editor().setBold(true);
  input.editor().setTextAlign(HAlign::Center);
}

void styleButton(ControlButton& button) {
  button.setLabelFormat(labelFormat(runLong<State>().buttonFormat, "std"));
  // A button that has no size yet gets no plain skins.
  if (button.actualWidth() > 0 && button.actualHeight() > 0) {
    button.setDefaultSkin(make<Quad>(10, 10, 0x333333));
    button.setDownSkin(make<Quad>(10, 10, 0x666666));
  }
  button.setPadding({.bottom = 6});
  button.setScaleWhenDown(1.1);
}

void styleSlider(Slider& slider) {
  // Takes thickness and length, which `upright` arranges by the slider's direction, so that one
  // set of numbers serves both directions. The second thumb skin is 4 larger each way, 34 by 19
  // against 30 by 15.
  const auto quad = [&slider](double thickness, double length, std::uint32_t color) {
    const Point size = upright(slider.direction(), Point(thickness, length));
    return make<Quad>(size.x, size.y, color);
  };
  slider.setThumbSkins(quad(30, 15, 0xFF0000), quad(34, 19, 0xFF8888));
  slider.setTrackSkins(quad(8, 100, 0x00FFEE), quad(8, 100, 0x88EEAA));
}

void styleScrollBar(ScrollBar& bar) {
  const Ref<Texture> texture = AssetManager::global().getTexture("assets-scrollbar");
  const Ref<Image> thumb = slicedImage(texture, SCROLL_BAR_GRID, 0xF7FBFF, 0.95);
  thumb->setScale(0.8);
  bar.setThumbSkin(thumb);
  bar.setTrackSkin(slicedImage(texture, SCROLL_BAR_GRID, 0x373B40, 0.3));
  bar.setPadding({.top = 1, .bottom = 1});
}

void styleToggleSwitch(ToggleSwitch& toggle) {
  toggle.setLabelFormat(labelFormat(runLong<State>().switchFormat, "std_thin"));
  // Bound to the toggle, because the callback uses it by reference and can run after this function
  // has returned. Without a texture the thumb is left alone.
  TextureCollector::loadTexture("menu0@btn_white1", toggle.bind([&toggle](const Ref<Texture>& texture) {
    if (!texture) return;
    const Ref<Image> thumb = slicedImage(texture, SWITCH_THUMB_GRID, 0xFF3C3C);
    thumb->setWidth(SWITCH_THUMB_SIDE);
    thumb->setHeight(SWITCH_THUMB_SIDE);
    const Styling styling;
    toggle.setThumbSkin(thumb);
  }));
}

}  // namespace

void ControlStyles::install() {
  Control::setStyleProvider<TextInput>(bindStatic(&styleTextInput));
  Control::setStyleProvider<TextArea>(bindStatic(&styleTextField));
  Control::setStyleProvider<ControlButton>(bindStatic(&styleButton));
  Control::setStyleProvider<Slider>(bindStatic(&styleSlider));
  Control::setStyleProvider<ScrollBar>(bindStatic(&styleScrollBar));
  Control::setStyleProvider<ToggleSwitch>(bindStatic(&styleToggleSwitch));
}

}  // namespace vyx
