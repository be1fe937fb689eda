/*
 * Checks how text inputs work on a screen with about 1.69 pixels to a point: sizes are handed to
 * the editor in pixels, and an unfocused input is drawn from a snapshot texture.
 */
#include "sorv/text/DisplayTextInput.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

/// A screen of 1920 pixels for 1136 points.
class GameTextInput : public DisplayTest {
protected:
  GameTextInput() : DisplayTest(1080, 1920) { stage().setStageSize(639, 1136); }
};

TEST_F(GameTextInput, SetsItsTextInScreenPixelsAndReusesTheSnapshot) {
  const auto input = show(make<TextInput>());
  input->setTextEditorFactory(DisplayTextInput::createTextEditorFunction());
  TextEditor& editor = input->editor();
  input->setSize(200, 50);
  editor.setFontSize(24);
  input->setText("one");
  step();
  // 24 points make 40.56 pixels, cut to 40, while the view port is rounded: 338.03 to 338 and 84.5
  // to 85.
  EXPECT_EQ(editor.field().format.size, 40);
  EXPECT_THAT(editor.field().viewPort, isRect(0, 0, 338, 85));

  const Ref<Texture> texture = editor.snapshot()->texture();
  input->setText("two");
  step();
  EXPECT_EQ(editor.snapshot()->texture(), texture);
  input->setWidth(100);
  input->setX(9000);
  step();
  EXPECT_NE(editor.snapshot()->texture(), texture);
  // 9000 points would be past 15000 pixels; the view port is held at 8191.
  EXPECT_EQ(editor.field().viewPort.right(), 8191);
  input->setText("");
  step();
  EXPECT_EQ(editor.snapshot()->alpha(), 0);

  input->setScale(0.5);
  input->setFocus();
  step();
  EXPECT_EQ(editor.field().format.size, 20);
}

TEST_F(GameTextInput, ATappedDisplayInputOpensAnInputThatDoesNotWriteBack) {
  const auto widget = show(make<DisplayTextInput>(Texture::fromColor(200, 60)), {100, 300});
  widget->setText("first");
  widget->setProperty("text", "second");
  widget->setProperty("imageWidth", 300);
  // The image starts at 100, so 390 hits it only through the new width of 300.
  tap({390, 330});
  const auto input = stage().children().back().as<TextInput>();
  Input::sendText({"typed"});
  EXPECT_EQ(input->text(), "typed");
  EXPECT_EQ(widget->text(), "second");
  EXPECT_EQ(widget->orgText(), "first");
  widget->dispose();
  EXPECT_FALSE(input->stage());
}

}  // namespace
}  // namespace vyx
