#include <gtest/gtest.h>

#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "ui/room/StoryTexts.h"

namespace vyx {
namespace {

using StoryTexts = HostTest;

TEST_F(StoryTexts, AZoneIsNumberedByItsPlaceInItsStory) {
  useMasterData(R"json({"storyMap": {"5": {"id": 5, "zones": [301, 302, 303]}},
    "dict": {"uitext": {"story.num": "Story %1-%2 (%1)"}}})json");
  // Only the first of each mark is filled.
  EXPECT_EQ(storyNumText(5, 302), "Story 5-2 (%1)");
  EXPECT_EQ(storyNumText(5, 301), "Story 5-1 (%1)");
  // A zone that the story does not list, or a story that is missing, has no place of its own.
  EXPECT_EQ(storyZoneNumber(5, 999), 4);
  EXPECT_EQ(storyZoneNumber(6, 302), 1);
}

TEST_F(StoryTexts, ATitleLongerThanTwelveUnitsEndsInTheOmissionText) {
  struct Case {
    const char* omit;
    const char* name;
    const char* shown;
  };
  for (const Case& c : {Case{"~", "abcdefghijklmno", "abcdefghijk~"},
                        {"~", "abcdefghijkl", "abcdefghijkl"},
                        {"...", "abcdefghijklm", "abcdefghi..."},
                        {"~", "あいうえおかきくけこさしす", "あいうえおかきくけこさ~"}}) {
    useMasterData(std::string(R"({"dict": {"uitext": {"story.title.omit": ")") + c.omit + R"("}}})");
    EXPECT_EQ(storyTitleText(c.name), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace vyx
