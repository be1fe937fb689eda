#include "base/Clock.h"
#include "engine/ScreenCover.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/SocialRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultPlayerUI.h"
#include "server/Players.h"
#include "server/PushChannels.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// A won solo battle of the first zone, walked to the result's last page.
struct AtTheResult {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  Ref<QuestScene> scene;
  ResultPhase* phase = nullptr;

  AtTheResult() {
    const Ref<QuestMatchingResult> matching = openBattleFromHome(game);
    scene = enterBattle(game, matching);
    const Ref<server::Battle> battle = game.server->battles.find(matching->sessionId);
    for (int turn = 0; turn < 2000 && !battle->isOver(); ++turn) {
      answerATurnRightly(game, *scene, *battle);
      game.wait(0.5);
    }
    phase = &waitForResult(game, *scene);
    tapThroughPages(game, *phase, "result-chat");
  }
};

/// Taps straight through the hit test, at once, as a quick player does: the menu opens, and its input, Send and a
/// stamp each take their tap in the frames that follow.
void chatAtOnce(Game& game, server::Battle& battle, Point chatButton, const std::string& line) {
  const int stamps = battle.receivedCount(VyxPacketConstants::QUEST_C_EMOTION);
  const int lines = game.server.count(VyxServletConstants::GENERAL_MATCHING_CHAT);
  game.tap(chatButton);
  const Ref<DisplayObject> menu = game.find("communityMenu");
  ASSERT_TRUE(menu) << "the chat button took no tap";
  const auto centre = [&](const char* name) {
    return DisplayTreeUtil::find<DisplayObject>(*menu, name)->getBounds(nullptr).center();
  };
  const auto input = DisplayTreeUtil::find<TextInput>(*menu, "message");
  game.tap(centre("message"));
  EXPECT_TRUE(input->hasFocus());
  game.type(line);
  game.tap(centre("btn_remark"));
  game.tap(centre("btn_stamp1"));
  game.wait(0.5);
  EXPECT_EQ(game.server.count(VyxServletConstants::GENERAL_MATCHING_CHAT), lines + 1) << "the line";
  EXPECT_EQ(battle.receivedCount(VyxPacketConstants::QUEST_C_EMOTION), stamps + 1) << "the stamp";
  EXPECT_EQ(input->text(), "");
  // Folded before the rank points have counted up, so that the next opening starts from a closed menu.
  game.tap(chatButton);
  game.waitUntilGone("communityMenu");
}

// Met in play: a tap on the chat button as the first page counted seemed to go nowhere. The button takes taps from
// the first frame that the reveal uncovers it, while the rank points count and, once the rank-up screen has gone,
// while the coins count.
TEST(ResultChat, TheChatTakesItsFirstTapsWhileTheFirstPageCounts) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> matching = openBattleFromHome(game);
  const Ref<QuestScene> scene = enterBattle(game, matching);
  const Ref<server::Battle> battle = game.server->battles.find(matching->sessionId);
  for (int turn = 0; turn < 2000 && !battle->isOver(); ++turn) {
    answerATurnRightly(game, *scene, *battle);
    game.wait(0.5);
  }
  ResultPhase& phase = waitForResult(game, *scene);
  const Ref<DisplayObject> button = game.find("btn_chat");
  ASSERT_TRUE(button);
  // The reveal's wipe uncovers the button last; from the frame it has, a finger lands on it.
  game.waitUntil("the reveal's end", [] { return !ScreenCover::isScreenCovered(); });
  const std::optional<Point> first = shown::reach(*button);
  ASSERT_TRUE(first) << "the uncovered button takes no tap";
  chatAtOnce(game, *battle, *first, "gg");
  EXPECT_EQ(phase.getPageIndex(), 0);

  // The rank-up screen lies over the whole result and takes the tap that closes it; the coins count after it.
  game.waitFor("closeText");
  game.tap(*shown::reach(*game.find("RankupSkit/quad")));
  game.waitUntil("the rank-up's end", [&] { return shown::reach(*button).has_value(); });
  const Point spot = *shown::reach(*button);
  const auto held = DisplayTreeUtil::find<ColorTextField>(
      *DisplayTreeUtil::find<Sprite>(*phase.getDisplaySprite(), "getMoney"), "money");
  ASSERT_TRUE(held);
  const std::string counting = held->text();
  chatAtOnce(game, *battle, spot, "well played");
  EXPECT_NE(held->text(), counting) << "the coins had been counted before the tap";
}

TEST(ResultChat, TheBalloonOverThePlayersPanelFitsItsTextOfOneLineOrOfSeveral) {
  AtTheResult result;
  Game& game = result.game;
  const Ref<ResultPlayerUI> mine = result.phase->getPlayerPanel(result.scene->getMyPlayerIndex());
  ASSERT_TRUE(mine);
  struct Case {
    std::string message;
    int lines;
  };
  for (const Case& line : std::vector<Case>{{"gg", 1}, {"Well played", 1}, {"Well played everyone, again?", 3}}) {
    SCOPED_TRACE(line.message);
    mine->showMessage(line.message);
    game.wait(0.5);
    const auto text = game.find("player0/fukidasi/text").as<ColorTextField>();
    ASSERT_TRUE(text);
    const double size = text->fontSize();
    const Rect mat = game.find("player0/fukidasi/mat")->getBounds(nullptr);
    const Rect letters = text->getTransformationMatrix(nullptr).apply(text->textBounds());
    // The letters lie within the balloon with a margin of less than a letter's height above and below them: no empty
    // line is left in the balloon, under the text or over it. A line of its own stands in the middle across; wrapped
    // lines begin at the balloon's left margin.
    EXPECT_EQ(mat.united(letters), mat);
    if (line.lines == 1) {
      EXPECT_NEAR(letters.center().x, mat.center().x, 2);
    } else {
      EXPECT_LT(letters.x - mat.x, size * 0.75);
    }
    EXPECT_LT(letters.y - mat.y, size);
    EXPECT_LT(mat.bottom() - letters.bottom(), size);
    game.shot("result-chat-balloon-" + std::to_string(line.lines));
    game.waitUntil("the balloon's end", [&] { return !mine->isBalloonOpen(); });
    game.wait(0.5);
  }
}

TEST(ResultChat, WhatIsTypedRightAfterTheTapOnTheInputOfTheOpeningMenuStaysInIt) {
  AtTheResult result;
  Game& game = result.game;
  game.tap("btn_chat");
  // The menu is still fading in when the finger comes down on its input, and the keys follow at once.
  const Ref<DisplayObject> menu = game.find("communityMenu");
  ASSERT_TRUE(menu);
  ASSERT_LT(menu->alpha(), 0.5);
  const auto input = DisplayTreeUtil::find<TextInput>(*menu, "message");
  ASSERT_TRUE(input);
  game.tap(input->getBounds(nullptr).center());
  EXPECT_TRUE(input->hasFocus());
  game.type("Go");
  game.type("od game");
  EXPECT_EQ(input->text(), "Good game");
}

// Met in play: a tap on the menu as it folded away sent a stamp.
TEST(ResultChat, AMenuFoldingAwaySendsNoStampTappedOnIt) {
  AtTheResult result;
  Game& game = result.game;
  const Ref<server::Battle> battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  ASSERT_TRUE(battle);
  game.tap("btn_chat");
  game.waitFor("communityMenu/btn_stamp2");
  game.wait(0.5);
  const Ref<DisplayObject> menu = game.find("communityMenu");
  const auto input = DisplayTreeUtil::find<TextInput>(*menu, "message");
  const Point spot = game.find("communityMenu/btn_stamp2")->getBounds(nullptr).center();
  const int stamps = battle->receivedCount(VyxPacketConstants::QUEST_C_EMOTION);
  game.tap("btn_chat");
  ASSERT_TRUE(menu->visible() && menu->alpha() > 0.1) << "the menu has gone before the tap";
  game.tap(spot);
  game.wait(1);
  EXPECT_EQ(battle->receivedCount(VyxPacketConstants::QUEST_C_EMOTION), stamps);
  EXPECT_FALSE(input->hasFocus());
  EXPECT_FALSE(menu->visible());
}

TEST(ResultChat, AStampSentSecondsAfterALineShowsOverThePlayersPanel) {
  AtTheResult result;
  Game& game = result.game;
  game.tap("btn_chat");
  game.waitFor("communityMenu/btn_remark");
  game.wait(0.5);
  game.tap("communityMenu/message");
  game.type("Good game");
  game.tap("communityMenu/btn_remark");
  // A stamp a second after the line, one as its balloon goes and one after it has gone: each shows at once.
  double since = 0;
  for (double after : {1.0, 3.5, 6.0}) {
    game.wait(after - since);
    game.tap("communityMenu/btn_stamp2");
    bool seen = false;
    for (int step = 0; step < 10 && !seen; ++step) {
      game.wait(0.1);
      const Ref<DisplayObject> stamp = game.find("stamp2");
      seen = stamp && stamp->stage() && stamp->alpha() > 0.5;
    }
    EXPECT_TRUE(seen) << after << " s after the line";
    game.shot("result-chat-stamp");
    game.wait(1.5);
    since = after + 1.5 + 0.1;
  }
}

/// Whether a stamp of that index stands over the panel, faded in: a clip of the stamp container across the panel.
bool stampOver(QuestScene& scene, std::int32_t stamp, const DisplayObject& panel) {
  const Ref<Sprite>& container = scene.getUILayer().getEmotionContainer();
  const Rect place = panel.getBounds(nullptr);
  for (int child = 0; child < container->numChildren(); ++child) {
    const auto clip =
        DisplayTreeUtil::find<DisplayObject>(*container->getChildAt(child), "stamp" + std::to_string(stamp));
    if (!clip || !clip->stage() || clip->alpha() < 0.5) continue;
    const Rect bounds = clip->getBounds(nullptr);
    if (bounds.center().x >= place.x && bounds.center().x <= place.right() && !bounds.intersection(place).isEmpty())
      return true;
  }
  return false;
}

/// When something was first and last seen over the steps of a timeline, in seconds after its start.
struct Seen {
  std::optional<double> from;
  double until = 0;

  void note(bool shown, double at) {
    if (!shown) return;
    if (!from) from = at;
    until = at;
  }
};

/// The first line written on a result, whose echo the network holds back, and a stamp tapped some time after its Send.
class ResultChatFirstLine : public testing::TestWithParam<double> {};

// Met in play: a stamp tapped one to two seconds after the first line of a result seemed not to show. Each stamp, the
// player's own and a party member's sent at the same moment, shows at once over its sender's panel and stays its
// second, whether the line's echo comes before it, while it stands, or after it; the echo's balloon keeps its time.
TEST_P(ResultChatFirstLine, AStampTappedAfterTheLineShowsOverItsSendersPanelAndTheBalloonKeepsItsTime) {
  constexpr double ECHO_AFTER = 1.2;
  constexpr double STEP = 0.05;
  constexpr double TIMELINE = 6;
  constexpr double SHOWS_WITHIN = 0.2;
  constexpr double STAYS_AT_LEAST = 0.85;
  constexpr std::int32_t MY_STAMP = 0;
  constexpr std::int32_t THEIR_STAMP = 3;
  const double stampAfter = GetParam();
  const std::string line = "Good game all";

  AtTheResult result;
  Game& game = result.game;
  QuestScene& scene = *result.scene;
  const std::int32_t uid = UserDataWrapper::data()->uid;
  const Ref<server::Battle> battle = game.server->battles.latestOf(uid);
  ASSERT_TRUE(battle);
  const std::int32_t me = scene.getMyPlayerIndex();
  const std::int32_t other = me == 0 ? 1 : 0;
  const Ref<ResultPlayerUI> mine = result.phase->getPlayerPanel(me);
  const Ref<ResultPlayerUI> theirs = result.phase->getPlayerPanel(other);
  ASSERT_TRUE(mine && theirs);

  // The line is taken, and its echo comes over the room's channel only once the test lets it go.
  std::vector<std::string> held;
  game.server->on(VyxServletConstants::GENERAL_MATCHING_CHAT, [&held](server::Request& request) {
    held.push_back(request.packet.payloadObj0.text());
    return Value::ofInt(1);
  });
  const auto echo = [&] {
    auto mail = make<PrivateMailData>();
    mail->sender = server::publicIdOf(uid);
    mail->message = held.at(0);
    const auto packet = PacketUtil::createWithInt(VyxServletConstants::GENERAL_MATCHING_PUSH,
                                                  VyxServletConstants::GENERAL_MATCHING_CHAT);
    packet->payloadObj0 = Value(mail);
    game.server->channels.push(uid, server::PushChannels::MATCH, Value(packet));
  };

  game.tap("btn_chat");
  game.waitFor("communityMenu/btn_stamp0");
  game.wait(0.5);
  // Where the player's finger lands, as a player taps it without looking twice.
  const Point stampButton = game.find("communityMenu/btn_stamp0")->getBounds(nullptr).center();
  game.tap("communityMenu/message");
  game.type(line);
  game.tap("communityMenu/btn_remark");

  std::optional<double> echoedAt;
  std::optional<double> tappedAt;
  Seen myStamp;
  Seen theirStamp;
  Seen balloon;
  const std::int64_t sent = Clock::millis();
  const auto since = [sent] { return static_cast<double>(Clock::millis() - sent) / 1000; };
  while (since() < TIMELINE) {
    const double at = since();
    if (!echoedAt && at >= ECHO_AFTER && !held.empty()) {
      echo();
      echoedAt = at;
    }
    if (!tappedAt && at >= stampAfter) {
      game.tap(stampButton);
      battle->showStamp(other, THEIR_STAMP);
      tappedAt = at;
    }
    game.wait(STEP);
    const double now = since();
    myStamp.note(stampOver(scene, MY_STAMP, *mine->getDisplaySprite()), now);
    theirStamp.note(stampOver(scene, THEIR_STAMP, *theirs->getDisplaySprite()), now);
    balloon.note(mine->isBalloonOpen(), now);
  }

  ASSERT_TRUE(echoedAt) << "the line never went out";
  ASSERT_EQ(held, std::vector<std::string>{line});
  for (const auto& [who, seen] : {std::pair{"mine", myStamp}, std::pair{"theirs", theirStamp}}) {
    SCOPED_TRACE(who);
    ASSERT_TRUE(seen.from) << "the stamp never showed";
    EXPECT_LE(*seen.from - *tappedAt, SHOWS_WITHIN);
    EXPECT_GE(seen.until - *seen.from, STAYS_AT_LEAST);
  }
  // The balloon opens as the echo comes and closes after the time its length gives it, not sooner and not later.
  ASSERT_TRUE(balloon.from) << "the line's balloon never opened";
  const double balloonTime = ResultPlayerUI::balloonTimeOf(line) / 1000.0;
  EXPECT_LE(*balloon.from - *echoedAt, SHOWS_WITHIN);
  EXPECT_NEAR(balloon.until - *echoedAt, balloonTime, 2 * STEP);
}

INSTANTIATE_TEST_SUITE_P(StampAfterTheSend, ResultChatFirstLine,
                         testing::Values(0.2, 0.5, 0.8, 1.1, 1.4, 1.7, 2.0, 2.5),
                         [](const testing::TestParamInfo<double>& info) {
                           return "At" + std::to_string(std::lround(info.param * 1000)) + "ms";
                         });

}  // namespace
}  // namespace vyx
