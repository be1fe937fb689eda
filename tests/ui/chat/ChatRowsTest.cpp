/*
 * Checks the texts that chat rows show: shortened comments, date headers and the preview line of a
 * recent chat. The tests call the static text functions directly, so no row has to be built.
 */
#include "base/TimeZoneUtil.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "ui/chat/ChatMessageRows.h"
#include "ui/chat/ChatRows.h"

namespace vyx {
namespace {

using ChatTexts = HostTest;

TEST_F(ChatTexts, CommentsPastEighteenUnitsEndInDots) {
  struct Case {
    std::string comment;
    std::string shown;
  };
  // Exactly 18 characters stay whole; 19 are cut to 18 and the dots come on top of the limit.
  for (const Case& c : {Case{"", ""}, Case{std::string(18, 'a'), std::string(18, 'a')},
                        Case{std::string(19, 'a'), std::string(18, 'a') + "..."},
                        // Each of these is one unit, though three bytes.
                        Case{"本本本本本本本本本本本本本本本本本本本", "本本本本本本本本本本本本本本本本本本..."}}) {
    EXPECT_EQ(AddressItemRenderer::shortComment(c.comment), c.shown) << c.comment;
  }
}

TEST_F(ChatTexts, ADateHeaderSaysTodayOrTheMonthDayAndWeekday) {
  useMasterData(R"({"dict": {"uitext": {"%chat.date.toDay": "Today", "%chat.date.mmddDayOfWeek": "%1/%2 %3",
    "%chat.date.dayOfWeek3": "Wed"}}})");
  // Taken from the clock, so that the test holds on whatever day it runs.
  const std::string today = TimeZoneUtil::getDateYYmmDDDoW(TimeZoneUtil::epochMillisToOffsetSecs());
  EXPECT_EQ(DateHeaderRenderer::dateText(today), "Today");
  // The last field picks the weekday's text: 3 leads to `%chat.date.dayOfWeek3`, which is "Wed".
  EXPECT_EQ(DateHeaderRenderer::dateText("2025-12-24-3"), "12/24 Wed");
  // A year ago on the same day is not today.
  EXPECT_NE(DateHeaderRenderer::dateText("2025" + today.substr(4)), "Today");
  // Text that is not a date comes back unchanged.
  EXPECT_EQ(DateHeaderRenderer::dateText("broken"), "broken");
}

TEST_F(ChatTexts, ARecentChatWhoseThreadIsNotLoadedSaysHowToReadItAndALoadedOneItsNewestLine) {
  useMasterData(R"({"dict": {"uitext": {"%chat.recent.notLoaded": "Tap to read your talk"}}})");
  const auto line = [](int n, const std::string& text) {
    auto message = make<LocalMessageData>();
    message->seq = IntList{0, n};
    message->type = MessageData::TYPE_FRIEND;
    message->message = text;
    message->receivedSecs = 500'000'000 + n;
    return message;
  };
  AddressData partner(AddressData::TYPE_FRIEND);
  EXPECT_EQ(RecentChatItemRenderer::logText(partner), "Tap to read your talk");
  partner.addMessage(line(2, "See you soon"));
  partner.addMessage(line(1, "Hello"));
  EXPECT_EQ(RecentChatItemRenderer::logText(partner), "See you soon");
}

}  // namespace
}  // namespace vyx
