#include "engine/ScreenCover.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultPlayerUI.h"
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

}  // namespace
}  // namespace vyx
