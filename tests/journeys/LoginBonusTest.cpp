#include "base/StringUtil.h"
#include "data/player/UserDataWrapper.h"
#include "journeys/AtHome.h"
#include "platform/display/text/TextField.h"
#include "server/features/Features.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

/// Home's first dialog of the day: the calendar with today's stamp. Gives today's slot.
int closeTheDaysGift(Game& game, const std::string& shot) {
  game.waitFor("DailyBonusDialog");
  game.wait(1.5);
  game.shot(shot);
  int today = -1;
  for (int day = 1; day <= 7; ++day) {
    const std::string slot = "DailyBonusDialog/" + std::to_string(day);
    if (!game.find(slot + "/get")) continue;
    today = day - 1;
    // The stamp leaves the day's amount to be read.
    EXPECT_FALSE(overlaps(game, slot + "/get", slot + "/item/materialSprite/num")) << shot;
  }
  game.tap("DailyBonusDialog/btn_close");
  game.waitUntilGone("DailyBonusDialog");
  return today;
}

/// A mail's message keeps to the lines its sender broke it into: a wrapped line would leave the centred dialog.
void expectNoLineWraps(Game& game) {
  const auto field = game.find("MessageDialog/message").as<TextField>();
  ASSERT_TRUE(field);
  const std::string text = field->text();
  field->setText("Ag");
  const double oneLine = field->textBounds().height;
  for (const std::string& line : StringUtil::split(text, "\n")) {
    field->setText(line);
    EXPECT_LT(field->textBounds().height, oneLine * 1.5) << line;
  }
  field->setText(text);
}

TEST(LoginBonus, ComesWithTheMailsAndGivesTheNextDayOnANewDay) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  const std::int32_t money = game.account()->money - 500;
  EXPECT_EQ(closeTheDaysGift(game, "login-bonus"), 0);
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money + 500);
  EXPECT_EQ(game.account()->money, money + 500);

  // Then the mails, one after another: a message, a page behind a picture, and a link out, which ends them.
  game.waitForText("Your library card is 10001.");
  game.shot("mail-message");
  expectNoLineWraps(game);
  game.tap("MessageDialog/btn0");
  game.waitForText("Library news");
  game.shot("mail-picture");
  game.tap("MessageDialog/btn0");
  game.waitFor("WebViewDialog");
  game.wait(2);
  game.shot("mail-page");
  game.tap("WebViewDialog/close");
  game.waitForText("The notice board");
  expectNoLineWraps(game);
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
  EXPECT_EQ(game.openedUrls, std::vector<std::string>{"https://example.org/vyx"});

  comeHomeAgain(game);
  EXPECT_FALSE(game.find("DailyBonusDialog"));

  server::shiftLoginBonusDays(*game.server, 1);
  comeHomeAgain(game);
  EXPECT_EQ(closeTheDaysGift(game, "login-bonus-day2"), 1);
  EXPECT_EQ(UserDataWrapper::wrapper().getBattleItemNum(0), 2);
  EXPECT_FALSE(game.find("MessageDialog"));

  server::shiftLoginBonusDays(*game.server, 2);
  comeHomeAgain(game);
  EXPECT_EQ(closeTheDaysGift(game, "login-bonus-again"), 0);
}

}  // namespace
}  // namespace vyx
