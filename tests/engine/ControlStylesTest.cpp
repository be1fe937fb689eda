/*
 * Registers the pictures, installs the default styles and then builds one screen with text fields,
 * buttons, sliders, a toggle and a list. The screen is saved as a shot, and a few sizes and pixels
 * stand for each style. The order matters: the controls are made after the styles are installed.
 */
#include "engine/ControlStyles.h"

#include "platform/controls/Slider.h"
#include "platform/controls/button/ToggleSwitch.h"
#include "platform/controls/list/List.h"
#include "platform/controls/text/TextInput.h"
#include "platform/display/assets/AssetManager.h"
#include "support/layout/LayoutFixture.h"

namespace vyx {
namespace {

using DefaultStyles = LayoutFixture;

TEST_F(DefaultStyles, DressTheSixControls) {
  writeAtlas("menu0", {"btn_white1"});
  AssetManager::global().addTexture("assets-scrollbar", Texture::fromColor(10, 18));
  ControlStyles::install();
  stage().setColor(0x231D52);

  const auto plainInput = show(make<TextInput>(), {20, 20});
  plainInput->setText("Ayg日本");
  const auto area = make<TextArea>();
  area->setSize(300, 130);
  area->setText("Several lines of text, 日本語も");
  show(area, {220, 20})->setFocus();
  Input::sendKey({Key::LEFT, true});

  // Has neither size nor label and is expected to stay without a skin.
  const auto bareButton = show(make<ControlButton>());
  const auto button = make<ControlButton>();
  button->setSize(120, 50);
  button->setLabel("EXIT");
  show(button, {20, 200});
  const auto slider = show(make<Slider>(), {160, 200});
  const auto upright = make<Slider>();
  upright->setDirection(Axis::Vertical);
  show(upright, {280, 200});
  const auto toggle = show(make<ToggleSwitch>(), {340, 200});
  const auto list = show(make<List>(), {20, 320});
  list->setSize(200, 100);
  list->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  list->setDataProvider(make<ListCollection>(std::vector<std::string>(8, "A row")));
  // The thumb's picture is not there at once, and the cast gives null until it is.
  stepUntil([&] { return toggle->thumbSkin().as<Image>(); });
  step();
  saveShot("control-styles");

  EXPECT_THAT(plainInput->backgroundSkin()->bounds(), isRect(0, 0, 180, 50));
  EXPECT_THAT(area->backgroundSkin()->bounds(), isRect(0, 0, 300, 130));
  EXPECT_FALSE(bareButton->defaultSkin());
  EXPECT_EQ(slider->actualSize(), Point(100, 30));
  // Neither slider was given a size; the vertical one swaps the default 100 by 30.
  EXPECT_EQ(upright->actualSize(), Point(30, 100));
  EXPECT_THAT(pixelAt(355, 215), isColor(0xFF3C3C));
  // The list spans x 20 to 220, so this point is in its last five pixels, where the scroll bar
  // lies.
  EXPECT_THAT(pixelAt(215, 330), isColor(0xECF0F7, 8));
  EXPECT_THAT(pixelAt(25, 205), isColor(0x333333));
  press({25, 205});
  // Four pixels left of the button's edge at x 20: when pressed, it is drawn beyond its resting
  // bounds.
  EXPECT_THAT(pixelAt(16, 205), isColor(0x666666));
}

}  // namespace
}  // namespace vyx
