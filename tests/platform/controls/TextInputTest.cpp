/*
 * Checks text entry at two levels: the edit buffer's rules alone, without a display, and then a
 * focused input fed with simulated text, keys and touches. The fixture taps its input once it is
 * laid out, so text sent afterwards reaches it without further setup. Results are read from the
 * input's text, its events, the clipboard and the caret's place in the drawn field.
 */
#include "platform/controls/text/TextInput.h"

#include "base/Utf.h"
#include "support/platform/controls/BoxRow.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

TEST(EditBuffer, TakesWhatItsRulesAllow) {
  const struct {
    // Counted in UTF-16 units, with 0 for no limit: "あ😀" fills 3, as the emoji takes two.
    // Insertion stops at the first character that does not fit, so "a😀b" with a limit of 2 keeps
    // "a" and not "ab".
    int maxChars;
    // A caret switches to excluding what follows it, at the start or midway: "a-z^m" takes the
    // letters but m. A backslash makes the next sign literal, as does a dash at the end.
    const char* restriction;
    const char* typed;
    const char* kept;
  } cases[] = {
      {0, "", "a\tb\r\nc", "abc"},      {3, "", "あ😀😀", "あ😀"},  {2, "", "a😀b", "a"},
      {0, "Pp0-9", "P-12p x", "P12p"},  {0, "^0-9", "a1-b", "a-b"}, {0, "a-z^m", "lmnZ", "ln"},
      {0, "a\\-z\\^", "am-z^", "a-z^"}, {2, "0-9-", "x1-2", "1-"},
  };
  for (const auto& [maxChars, restriction, typed, kept] : cases) {
    EditBuffer buffer;
    buffer.maxChars = maxChars;
    buffer.restriction = restriction;
    buffer.insert(utf::decode(typed));
    EXPECT_EQ(utf::encode(buffer.text()), kept);
  }
}

class Typing : public DisplayTest {
protected:
  Typing() {
    input->setSize(300, 100);
    input->setBackgroundSkin(make<Quad>(1, 1));
    input->editor().setFontSize(24);
    step();
    tap(*input);
  }

  static void type(const std::string& text) { Input::sendText({text}); }
  static void key(Key key, bool shift = false) { Input::sendKey({key, shift}); }

  Ref<TextInput> input = show(make<TextInput>(), {20, 20});
};

TEST_F(Typing, EditsAtTheCaretAndThroughTheClipboard) {
  const auto changes = countEvents(*input, Event::CHANGE);
  const auto enters = countEvents(*input, TextEditor::ENTER);
  input->setMaxChars(6);
  type("ab😀d");
  key(Key::LEFT);
  // Removes the whole emoji, both of its units.
  key(Key::BACKSPACE);
  EXPECT_EQ(input->text(), "abd");
  key(Key::HOME, true);
  key(Key::CUT);
  key(Key::END);
  // From "d", the pastes give "dab", "dabab" and then "dababa", where only one letter fits. The
  // fourth adds nothing and sends no CHANGE, which makes six with the typing, the deletion and the
  // cut.
  for (int i = 0; i < 4; ++i) key(Key::PASTE);
  key(Key::ENTER);
  EXPECT_EQ(input->text(), "dababa");
  EXPECT_EQ(*changes, 6);
  EXPECT_EQ(*enters, 1);

  step(30);
  drag({21, 70}, {310, 70});
  input->setDisplayAsPassword(true);
  key(Key::COPY);
  // A password is not copied: the clipboard still holds what was cut earlier.
  EXPECT_EQ(Window::clipboard(), "ab");
  type("z");
  EXPECT_EQ(input->text(), "z");
}

TEST_F(Typing, ComposesInPlaceAndKeepsTheCompositionWhenTheFocusGoes) {
  type("a");
  Input::sendText({"にほ", true, 2});
  // Keys belong to the composition while it is open, so the "a" before it must stay.
  key(Key::BACKSPACE);
  step();
  EXPECT_EQ(input->text(), "a");
  // The composition is drawn though the text leaves it out: two characters of 24 and the "a" are
  // wider than 48.
  EXPECT_GT(input->editor().field().textSize().x, 48);
  type("日本");
  Input::sendText({"ご", true, 1});
  EXPECT_TRUE(Window::isTextInputActive());
  tap({500, 500});
  EXPECT_FALSE(Window::isTextInputActive());
  type("x");
  EXPECT_EQ(input->text(), "a日本ご");
}

TEST_F(Typing, OneInputHasTheFocusAndOnlyWhileItIsShown) {
  const auto other = make<TextInput>();
  const auto opened = countEvents(*other, TextEditor::SOFT_KEYBOARD_ACTIVATE);
  // Not on the stage yet, so the focus waits until it is shown.
  other->setFocus();
  EXPECT_TRUE(input->hasFocus());
  show(other);
  EXPECT_FALSE(input->hasFocus());
  EXPECT_EQ(*opened, 1);
  type("kept");
  other->setVisible(false);
  step();
  EXPECT_FALSE(other->hasFocus());
  EXPECT_EQ(other->text(), "kept");
  input->setFocus();
  input->dispose();
  EXPECT_FALSE(Window::isTextInputActive());
}

TEST_F(Typing, WrapsSeveralLinesAndKeepsTheCaretInView) {
  const PixelField& field = input->editor().field();
  // Steps first, so that the field has been laid out after the last edit.
  const auto caret = [&] { return step(), field.caretAt(input->editor().buffer().caret()); };
  type(std::string(60, 'm'));
  EXPECT_EQ(caret().x, 300);
  input->editor().setMultiline(true);
  input->setText("one");
  key(Key::ENTER);
  type("two three four five six seven eight nine ten eleven twelve thirteen fourteen");
  EXPECT_EQ(caret().bottom(), 100);
  EXPECT_LE(field.textSize().x, 300);
  key(Key::HOME);
  type("|");
  // HOME goes to the start of the wrapped line, so the bar lands after the space that ended the
  // line above.
  EXPECT_THAT(input->text(), testing::HasSubstr(" |"));
  for (int i = 0; i < 9; ++i) key(Key::UP);
  EXPECT_EQ(caret().y, 0);
}

TEST_F(Typing, AFactorysSettingsHoldOverTheStyleAndTheRestIsInherited) {
  Control::setStyleProvider<TextInput>(bindStatic([](TextInput& styled) {
    styled.editor().setFontSize(30);
    styled.editor().setColor(0x333333);
    styled.setBackgroundSkin(make<Quad>(1, 1));
  }));
  const auto chat = make<TextInput>();
  chat->setMaxChars(5);
  chat->setText("hi");
  // An explicit null counts as set, so the style's skin must not replace it.
  chat->setBackgroundSkin(nullptr);
  chat->setTextEditorFactory(bindStatic([] {
    const auto editor = make<TextEditor>();
    editor->setFontSize(12);
    return editor;
  }));
  chat->setTypicalText("あああ");
  chat->validate();
  EXPECT_EQ(chat->editor().fontSize(), 12);
  EXPECT_EQ(chat->editor().color(), 0x333333U);
  EXPECT_EQ(chat->maxChars(), 5);
  EXPECT_EQ(chat->text(), "hi");
  // Three characters at the factory's size of 12, not the style's 30.
  EXPECT_EQ(chat->width(), 36);
  EXPECT_FALSE(chat->backgroundSkin());
}

}  // namespace
}  // namespace vyx
