/*
 * Lays marked-up text out in a font of equal squares, so that expected positions can be worked out
 * by hand. One helper reads the markup and fills the shared records; the others call it and
 * collect one member of each record, or join the characters into lines. Settings last for the
 * whole test, so later checks build on earlier changes.
 */
#include "sorv/text/TextLayout.h"

#include "base/Utf.h"
#include "support/base/LogCapture.h"
#include "support/sorv/text/TextTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t INK = 0x123456;

/// Lays out in a font whose glyphs are all 10 points square.
class TextLayoutTest : public TextTest {
protected:
  TextLayoutTest() {
    font->setMetrics(10, 10, 10);
    // "Z" is left out, and the line-breaking test uses it as the missing character.
    for (const char32_t code : std::u32string_view(U"abcdefghA @[(,.あいうえ、。「😀"))
      font->addChar({code, font->texture(), 0, 0, 10});
  }

  double layOut(std::string_view text) {
    MarkedText marked;
    marked.read(text);
    return TextLayout::run(*font, marked, settings, records);
  }

  template <class T>
  std::vector<T> each(T CharLocationInfo::*member, std::string_view text) {
    layOut(text);
    std::vector<T> values;
    for (const CharLocationInfo& record : records) values.push_back(record.*member);
    return values;
  }

  /// The characters, with a bar where a line ends.
  std::string lines(std::string_view text) {
    layOut(text);
    std::string result;
    for (std::size_t i = 0; i < records.size(); ++i) {
      // A new line is recognised by its y, so this suits texts of a single scale.
      if (i > 0 && records[i].y != records[i - 1].y) result += '|';
      utf::append(result, records[i].word);
    }
    return result;
  }

  Ref<BitmapFont> font = make<BitmapFont>(Texture::fromColor(10, 10));
  /// Five glyphs to a line, and the half size that wrapping keeps free.
  TextLayout::Settings settings{55, 100, TextFormat("", 10, INK, HAlign::Left, VAlign::Top), {}};
  CharLocations records;
};

TEST_F(TextLayoutTest, ReadsColours) {
  // Six bare digits become opaque, but after "0x" the value is taken as it is, with alpha 0.
  // Digits that are not hexadecimal count as 0, decimal parts stop at 255, and a fourth part is
  // the alpha. A wait has no closing code, so "@[]" after it ends the colour, while speed, scale
  // and hiding each take their own.
  const std::pair<const char*, std::vector<std::uint32_t>> cases[] = {
      {"@[RED]a@[BLUE]b@[]c", {0xFFD90000, 0xFF006DD9, INK}},
      {"@[0xff667f]a@[ff667f]b@[80zz0001]c", {0x00FF667F, 0xFFFF667F, 0x80000001}},
      {"@[1, 2,3]a@[300,x]b@[1,2,3,4]c", {0xFF010203, 0xFFFF0000, 0x04010203}},
      {"@[RED]@[WAIT1]a@[]b", {0xFFD90000, INK}},
      {"@[RED]@[SPD1]a@[]@[SCALE100]b@[]@[HIDE]c@[]d", {0xFFD90000, 0xFFD90000, 0xFFD90000}},
      {"@[]a@[", {INK, INK, INK}},
  };
  for (const auto& [text, colors] : cases) EXPECT_EQ(each(&CharLocationInfo::color, text), colors) << text;
}

TEST_F(TextLayoutTest, ReadsRhythmAndPositions) {
  settings.typingSpeed = 4;
  EXPECT_THAT(each(&CharLocationInfo::typingSpeed, "a@[SPD9]b@[SPD2.5]c@[]d@[SPDx]e"), ElementsAre(4, 9, 2.5, 4, 4));
  // Waits add up along the text: 3, then 3 + 2 = 5. A WAIT without a number adds nothing.
  EXPECT_THAT(each(&CharLocationInfo::waitCount, "a@[WAIT3]b@[]@[WAIT]c@[WAIT2]d"), ElementsAre(0, 3, 3, 5));
  // The index counts UTF-16 units of the text with the name filled in: "Ada" takes 0 to 2, the
  // code 3 to 8, the emoji 9 and 10, the break 11.
  EXPECT_THAT(each(&CharLocationInfo::idx, "<ME>@[RED]😀\nあ"), ElementsAre(0, 1, 2, 9, 12));
}

TEST_F(TextLayoutTest, RefusesACodeWithoutMeaning) {
  const auto refusal = [](const char* message) {
    return testing::ThrowsMessage<InvalidMarkupError>(testing::StrEq(message));
  };
  EXPECT_THAT([&] { layOut("a@[red]b"); }, refusal("Invalid color code in text: 'red'"));
  // An opening with text after it but no end is refused, unlike a bare "@[" at the very end.
  EXPECT_THAT([&] { layOut("a@[RED"); }, refusal("Invalid color code in text: '@['"));
}

TEST_F(TextLayoutTest, BreaksLines) {
  const LogCapture log;
  // One closing mark may hang past the fifth glyph, but a second goes down. An opening bracket
  // does not end a line, though at most three move down with what follows, so the first of four
  // stays.
  const std::pair<const char*, const char*> cases[] = {
      {"ab cdef", "ab|cdef"},
      {"abcde fg", "abcde|fg"},
      {"abcdefgh", "abcde|fgh"},
      {"abcde, fg", "abcde,|fg"},
      {"a (bcd", "a |(bcd"},
      {"a あbcd", "a |あbcd"},
      {"あいうえあい", "あいうえあ|い"},
      {"あいうえあ、い", "あいうえあ、|い"},
      {"あいうえあ、。い", "あいうえあ、|。い"},
      {"あいうえ「あ", "あいうえ|「あ"},
      {"a「「「「あ", "a「|「「「あ"},
      {"a\nbZc", "a|bc"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(lines(text), expected);
  EXPECT_TRUE(log.has("[ParticalBitmapFont] Missing character: 90"));
}

TEST_F(TextLayoutTest, AWordThatMovesDownKeepsItsMarkup) {
  EXPECT_THAT(each(&CharLocationInfo::color, "@[RED]a bcd@[]e"),
              ElementsAre(0xFFD90000, 0xFFD90000, 0xFFD90000, 0xFFD90000, INK));
  // Laying the moved word out again must not count its wait twice.
  EXPECT_THAT(each(&CharLocationInfo::waitCount, "a bc@[WAIT2]de"), ElementsAre(0, 0, 0, 2, 2));
}

TEST_F(TextLayoutTest, SpacesLinesAndSizes) {
  settings.leading = 3;
  // A line takes 10 + 3, an empty one just the leading: 13 + 13 + 3 = 29. "\r\n" counts as two
  // breaks, so the last step is 16 as well.
  EXPECT_THAT(each(&CharLocationInfo::y, "a\nb\n\nc\r\nd"), ElementsAre(0, 13, 29, 45));
  EXPECT_THAT(each(&CharLocationInfo::y, "a@[SCALE150]b@[]c\nd"), ElementsAre(5, 0, 5, 18));
  EXPECT_THAT(each(&CharLocationInfo::x, "a@[SCALE150]b@[]c@[SCALE0]d"), ElementsAre(0, 10, 25, 35));
  EXPECT_THAT(each(&CharLocationInfo::y, "a@[SCALE150]b@[]"), ElementsAre(0, 0));
}

TEST_F(TextLayoutTest, AlignsAllButAWrappedText) {
  settings.horizontalAlign = HAlign::Center;
  settings.verticalAlign = VAlign::Bottom;
  // (55 - 20) / 2 = 17.5 and (55 - 10) / 2 = 22.5, both cut to whole points.
  EXPECT_THAT(each(&CharLocationInfo::x, "ab\nc"), ElementsAre(17, 27, 22));
  EXPECT_THAT(each(&CharLocationInfo::y, "ab\nc"), ElementsAre(80, 80, 90));
  EXPECT_THAT(each(&CharLocationInfo::x, "ab cde"), ElementsAre(0, 10, 0, 10, 20));

  settings.horizontalAlign = HAlign::Right;
  // Six glyphs take 60 of the 55 points, and the line starts at 0 instead of -5.
  EXPECT_EQ(each(&CharLocationInfo::x, "abcde.").front(), 0);
  settings.size = 5;
  EXPECT_THAT(each(&CharLocationInfo::x, "ab"), ElementsAre(45, 50));
}

TEST_F(TextLayoutTest, CutsOrShrinksWhatDoesNotFit) {
  settings.height = 20;
  EXPECT_EQ(lines("a\nb\nc"), "a|b");
  settings.onelineMode = true;
  EXPECT_EQ(lines("abcdefg\nh"), "abcde");

  settings.autoScale = true;
  // Seven glyphs at size 7 take 49 points, while at 8 they would take 56. Shrinking ends at 3,
  // even if the text is still too long.
  EXPECT_EQ(layOut("abcdefg"), 7);
  EXPECT_DOUBLE_EQ(records.back().x, 42);
  EXPECT_DOUBLE_EQ(records.back().scale, 0.7);
  EXPECT_EQ(layOut(std::string(100, 'a')), 3);

  settings.autoScale = settings.onelineMode = false;
  settings.height = 9;
  EXPECT_EQ(lines("a"), "");
  // Neither the width nor the height would ever stop this one.
  settings.height = 100;
  settings.width = 8;
  // This cancels the line height of 10, so a new line would start at the same y again and the
  // height would never be used up.
  settings.leading = -10;
  EXPECT_EQ(lines("あ"), "");
}

}  // namespace
}  // namespace vyx
