#include "data/player/UserDataWrapper.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/HubRecords.h"
#include "server/features/Features.h"
#include "support/app/Game.h"
#include "ui/present/DailyBonusDialog.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

Value ask(Game& game, const Ref<Packet>& request) {
  std::optional<Value> answer;
  HttpConnector::main().sendRequest(request, game.bind([&answer](const Value& value) { answer = value; }));
  game.waitUntil("an answer", [&answer] { return answer.has_value(); });
  return *answer;
}

/// What the home screen does as it opens: the day's gift, and its calendar. The index of the day, or -1 for none.
int takeTheDaysGift(Game& game) {
  const Value answer = ask(game, PacketUtil::create(Requests::PACKET_DAILY_PRESENT));
  const auto reward = answer[0].as<LoginPresentRewardData>();
  if (!reward) return -1;
  for (int i = 0; i < reward->items.size(); ++i) UserDataWrapper::wrapper().addItem(*reward->items[i], reward->param.getOr(i));
  bool closed = false;
  DailyBonusDialog::show(answer[1].record<LoginPresentDef>(), reward->index, reward->sentMail,
                         game.bind([&closed] { closed = true; }));
  game.waitFor("DailyBonusDialog");
  game.wait(1.5);
  game.shot("login-bonus-" + std::to_string(reward->index));
  game.tap("btn_close");
  game.waitUntil("the dialog to close", [&closed] { return closed; });
  EXPECT_FALSE(game.find("DailyBonusDialog"));
  return reward->index;
}

TEST(LoginBonus, GivesTheNextDayOnANewDayAndStartsAgainAfterAMissedOne) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.tap("TitleScene/quad");
  game.waitForText("Your reading room");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");

  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  EXPECT_EQ(takeTheDaysGift(game), 0);
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money + 500);
  EXPECT_EQ(game.account()->money, money + 500);
  EXPECT_EQ(takeTheDaysGift(game), -1);

  server::shiftLoginBonusDays(*game.server, 1);
  EXPECT_EQ(takeTheDaysGift(game), 1);
  EXPECT_EQ(UserDataWrapper::wrapper().getBattleItemNum(0), 2);
  server::shiftLoginBonusDays(*game.server, 1);
  EXPECT_EQ(takeTheDaysGift(game), 2);
  server::shiftLoginBonusDays(*game.server, 2);
  EXPECT_EQ(takeTheDaysGift(game), 0);
}

}  // namespace
}  // namespace vyx
