/*
 * Covers the text helpers: UTF-16 positions over UTF-8 strings, numbers to and from text, paths
 * confined to a root, and the placeholder, trimming and search functions. Positions and lengths
 * count UTF-16 units, although the strings hold UTF-8 bytes. Expected values are mostly tables of
 * input and output; the comma grouping is instead compared with what its own pattern yields.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <regex>

#include "base/Path.h"
#include "base/StringUtil.h"
#include "base/Utf.h"

namespace vyx {
namespace {

using testing::ElementsAre;

TEST(Utf, CountsUnitsAndNeverSplitsAPair) {
  const std::string text = "aあ😀b";
  // 1 for a, 1 for あ, 2 for the emoji and 1 for b.
  EXPECT_EQ(utf::length16(text), 5U);
  // The third unit is the first half of the emoji, so it is left out rather than cut.
  EXPECT_EQ(utf::substr16(text, 0, 3), "aあ");
  EXPECT_EQ(utf::substr16(text, 2, 2), "😀");
  EXPECT_EQ(utf::substr16(text, 4), "b");
  EXPECT_EQ(utf::substr16(text, 9), "");
  // Each of the three bad bytes gets its own replacement character, including the two that begin
  // an unfinished sequence.
  EXPECT_EQ(utf::sanitize("a\xFF\xE3\x81"), "a\uFFFD\uFFFD\uFFFD");
}

TEST(Number, IsWrittenInItsShortestForm) {
  // Negative zero loses its sign. Exponents start at 1e21 and below 1e-6, so 1e20 is written out
  // in full.
  const std::pair<double, const char*> cases[] = {
      {-0.0, "0"},        {3, "3"},       {-2.5, "-2.5"},          {0.1 + 0.2, "0.30000000000000004"},
      {1e-6, "0.000001"}, {1e-7, "1e-7"}, {1.5e21, "1.5e+21"},     {1e20, "100000000000000000000"},
      {NAN, "NaN"},       {1200, "1200"}, {-INFINITY, "-Infinity"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(numberText(number), text);
}

TEST(Number, FromOutsideIsWrappedOrRefused) {
  EXPECT_EQ(toInt32(-2.9), -2);
  // 2^32 + 1 wraps to 1, and 2^31 in the next line to the lowest value. NaN becomes 0.
  EXPECT_EQ(toInt32(4294967297.0), 1);
  EXPECT_EQ(toInt32(2147483648.0), INT32_MIN);
  EXPECT_EQ(toInt32(NAN), 0);
  EXPECT_EQ(parseNumber("+1.5e2"), 150);
  // The whole text must be a finite number: no blanks, no trailing characters, no overflow.
  for (const char* text : {"", "1x", " 1", "nan", "1e999", "+-1"}) EXPECT_FALSE(parseNumber(text)) << text;
  EXPECT_FALSE(parseInteger("99999999999999999999"));
}

TEST(Path, StaysInsideItsRoot) {
  EXPECT_EQ(confinePath("/root", "a//./b/../c.png"), "/root/a/c.png");
  // Only a part that is exactly ".." climbs; "..b" is an ordinary name.
  EXPECT_EQ(confinePath("", "a/..b"), "a/..b");
  // Refused are paths that name the root itself, absolute ones, ones with a backslash or control
  // character, and ones that leave the root on the way, even if they come back as "a/../../root/x"
  // does.
  for (const char* path : {"", ".", "a/..", "..", "a/../../root/x", "/etc/passwd", "..\\x", "a\nb"}) {
    EXPECT_FALSE(confinePath("/root", path)) << path;
  }
  // A C string would end at the zero byte and name another file than the one checked.
  EXPECT_FALSE(confinePath("/root", std::string_view("a\0b", 3)));
}

TEST(StringUtil, FillsPlaceholdersOnePassEach) {
  EXPECT_EQ(StringUtil::format("%1 and %2, %1 %3", 3, "x"), "3 and x, 3 %3");
  // Placeholders are filled one after the other over the whole text. The first pass gives "%2
  // %20", since "%10" starts with "%1"; the second turns that into "1.5 1.50".
  EXPECT_EQ(StringUtil::format("%1 %10", "%2", 1.5), "1.5 1.50");
  // Numbered braces count from zero, in one pass; what names no argument stays as written.
  const std::pair<const char*, const char*> indexed[] = {{"({0}{1})", "(hate)"},
                                                         {"x{1}{0}x", "xhatex"},
                                                         {"{2} {x} {} {0", "{2} {x} {} {0"},
                                                         {"{00}-{0}", "hate-hate"},
                                                         {"{99999999999999999999}", "{99999999999999999999}"}};
  for (const auto& [fmt, text] : indexed) EXPECT_EQ(StringUtil::formatIndexed(fmt, "hate", ""), text) << fmt;
  // Here an inserted argument is not searched again, so its "{1}" stays.
  EXPECT_EQ(StringUtil::formatIndexed("{0}{1}", "{1}", "b"), "{1}b");
  EXPECT_EQ(StringUtil::decimalFormat("000", 7), "007");
  // Zeros are put in front of the finished text, sign included. A longer number is not cut.
  EXPECT_EQ(StringUtil::decimalFormat("000", -5), "0-5");
  EXPECT_EQ(StringUtil::decimalFormat("000", 1234), "1234");
  // An empty search text matches between characters, not between the bytes of あ.
  EXPECT_EQ(StringUtil::replaceAll("aあc", "", "-"), "a-あ-c");
}

TEST(StringUtil, TrimsEveryLine) {
  // Bare line breaks in a row vanish, but one remains where blanks stand around them.
  const std::pair<const char*, const char*> cases[] = {{"  a b  ", "a b"},    {"a  \n  b", "a\nb"}, {"a\n\n\nb", "ab"},
                                                       {"a \n \n b", "a\nb"}, {"\u3000あ\t", "あ"}, {" \n ", ""}};
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(StringUtil::trim(text), trimmed) << text;
}

TEST(StringUtil, ScansAsItsPatternsSay) {
  const std::regex groups{std::string(StringUtil::regExpNum)};
  for (const double number : {0.0, 999.0, 1000.0, -1234.0, 1234567.0, 1234.5678}) {
    EXPECT_EQ(StringUtil::getNumStringCommas(number), std::regex_replace(numberText(number), groups, "$1,"));
  }
  EXPECT_THAT(StringUtil::findUrls("見てHTTPS://a.test/x?u=http://b よ http:// httpx http://c"),
              ElementsAre("HTTPS://a.test/x?u=http://b", "http://c"));
  // The search text is a pattern: the dot matches C. The position counts units: 2 + 1 + 1 = 4.
  EXPECT_EQ(StringUtil::searchIgnoreCase("😀あAbC", "b."), 4);
  // An invalid pattern finds nothing instead of throwing.
  EXPECT_EQ(StringUtil::searchIgnoreCase("a(", "("), -1);
}

}  // namespace
}  // namespace vyx
