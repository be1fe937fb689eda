/*
 * Tests two fields that reveal their text bit by bit: one types against the engine's clock, the
 * other shows characters by index. The typing tests move the clock by hand before running a frame,
 * then compare the glyph counts of successive frames, written as a string of digits. Codes for
 * waiting and speed thus show up as repeated digits.
 */
#include "runtime/EngineCore.h"
#include "sorv/text/MaskedTextField.h"
#include "sorv/text/TypingTextField.h"
#include "support/sorv/text/TextTest.h"

namespace vyx {
namespace {

class TypingTextFieldTest : public TextTest {
protected:
  void frames(int count, std::uint32_t millis = 50) {
    for (int i = 0; i < count; ++i) {
      EngineCore::now += millis;
      step();
    }
  }

  /// The number of glyphs after each of that many frames, in which one character is due at 20 a second.
  std::string progress(int count) {
    std::string counts;
    for (int i = 0; i < count; ++i) {
      frames(1);
      // Counts have to stay below ten to take one digit each.
      counts += std::to_string(glyphCount(*field));
    }
    return counts;
  }

  void type(std::string_view text, double speed = 20) {
    field->setText(text);
    field->startText(speed, bind([this] { ++completions; }));
  }

  Ref<TypingTextField> field = show(make<TypingTextField>(600, 200));
  int completions = 0;
};

TEST_F(TypingTextFieldTest, TypesAtItsSpeedThenCallsBackOnce) {
  field->setSoundEffectName("tick");
  field->setText("あb");
  // Setting a text does not start the typing.
  EXPECT_EQ(progress(2), "00");

  type("あb");
  frames(3, 16);
  EXPECT_EQ(field->getTypingWord(), "");
  frames(1, 16);
  EXPECT_EQ(field->getTypingWord(), "あ");
  // The second character is timed from the frame that showed the first: 64 + 50 = 114 ms, so the
  // seventh frame, at 112 ms, is still too early and the eighth, at 128 ms, shows it.
  frames(3, 16);
  EXPECT_EQ(glyphCount(*field), 1);
  frames(1, 16);
  EXPECT_EQ(field->getTypingWord(), std::nullopt);
  // The last character is out, but the callback comes in a later frame.
  EXPECT_EQ(completions, 0);
  frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(hook->sounds, testing::ElementsAre("tick", "tick"));
}

TEST_F(TypingTextFieldTest, FollowsWaitAndSpeedCodes) {
  type("ab@[WAIT3]cd");
  EXPECT_EQ(progress(2), "12");
  EXPECT_EQ(field->getTypingWaitCount(), 3);
  // Three frames of waiting, then one character a frame.
  EXPECT_EQ(progress(5), "22234");

  field->setTypingSpeed(20);
  type("a@[SPD10]bc@[]de", 0);
  // Speed 0 leaves the field's own 20 in force. "b" and "c" take two frames each at 10 a second,
  // and "@[]" restores one a frame.
  EXPECT_EQ(progress(7), "1122345");
}

TEST_F(TypingTextFieldTest, CanBeHurriedOrSkipped) {
  type(std::string(90, 'i'));
  frames(2);
  field->setTypingSpeed(2000);
  // At 2000 a second a frame of 16 ms is due 32 characters, so three frames cover the 88 that are
  // left.
  frames(3, 16);
  EXPECT_EQ(glyphCount(*field), 90);

  for (const char* text : {"@[WAIT5]@[SPD1]abc", ""}) {
    completions = 0;
    type(text, TypingTextField::SHOW_ALL);
    frames(3);
    EXPECT_EQ(completions, 1) << text;
    EXPECT_EQ(glyphCount(*field), *text ? 3 : 0);
  }
}

TEST_F(TypingTextFieldTest, GoesOnWithAddedTextFromItsCallback) {
  field->setText("ab");
  field->startText(20, bind([this] {
                     field->addText("cde");
                     field->restartText(20, bind([this] { ++completions; }));
                   }));
  // The third frame calls back without adding a glyph; the fourth types the first added one.
  // Stopping then ends the typing at three glyphs and still runs the second callback.
  EXPECT_EQ(progress(4), "1223");
  field->stopText();
  EXPECT_EQ(progress(2), "33");
  EXPECT_EQ(completions, 1);
}

class MaskedTextFieldTest : public TextTest {
protected:
  Ref<MaskedTextField> field = show(make<MaskedTextField>(600, 200, "@[RED]あい\nう"));
};

TEST_F(MaskedTextFieldTest, ShowsWhatIsAskedForUntilItsLookChanges) {
  // Indices count the markup and the line break too: "あ" is 6, "い" 7, the break 8 and "う" 9. An
  // index without a glyph stands for the next one, so 0 shows "あ" and 8 shows "う".
  field->showCharAt(6);
  field->hideCharAt(6);
  field->showCharAt(0);
  EXPECT_EQ(glyphCount(*field), 1);
  field->showCharAt(8);
  field->showCharAt(9);
  EXPECT_EQ(glyphCount(*field), 2);
  EXPECT_EQ(field->getCharPoint(8), field->getCharPoint(9));
  EXPECT_NEAR(field->getCharPoint(8).y - field->getCharPoint(7).y, 24, 4);
  EXPECT_EQ(field->getCharPoint(10, {1, 2}), Point(1, 2));

  const auto copy = make<MaskedTextField>(600, 200);
  copy->updateValuesFrom(*field);
  EXPECT_EQ(glyphCount(*copy), 2);
  stage().setStageSize(320, 568);
  step();
  EXPECT_EQ(glyphCount(*field), 2);

  field->setFontSize(30);
  EXPECT_EQ(glyphCount(*field), 0);
  field->setText("abcd");
  field->showCharAll();
  EXPECT_EQ(glyphCount(*field), 4);
}

TEST_F(MaskedTextFieldTest, CountsDotsByATweenedPosition) {
  field->setText("・・・");
  field->validate();
  std::string counts;
  // The position is cut towards zero and names the last dot shown: -0.5 gives dot 0, so one dot,
  // and 1.2 gives two. Up to -1 nothing shows, and 3 goes no further than the last dot.
  for (const double position : {-2.0, -1.0, -0.5, 0.9, 1.2, 2.0, 3.0, -2.0}) {
    field->setProperty("showPos", position);
    counts += std::to_string(glyphCount(*field));
  }
  EXPECT_EQ(counts, "00112330");
}

}  // namespace
}  // namespace vyx
