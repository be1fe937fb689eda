#include "data/player/UserDataWrapper.h"
#include "journeys/AtHome.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using P = NoticeFlagData;

void finishEditingTheDeck(Game& game) {
  bool answered = false;
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(VyxServletConstants::GENERAL_FINISH_EDIT_DECK, {0}),
                                    game.bind([&answered](const Value&) { answered = true; }));
  game.waitUntil("the answer", [&answered] { return answered; });
}

TEST(FirstRunSteps, TheFirstDeckEditLeadsOnToTheSecondChapterOnce) {
  Game game{savedAt(P::PROGRESS_FIRST_DECK_EDIT)};
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  finishEditingTheDeck(game);
  EXPECT_EQ(game.account()->noticeFlagData->tutorialProgress, P::PROGRESS_SECOND_STORY);
  EXPECT_EQ(UserDataWrapper::data()->noticeFlagData->tutorialProgress, P::PROGRESS_SECOND_STORY);
  finishEditingTheDeck(game);
  EXPECT_EQ(game.account()->noticeFlagData->tutorialProgress, P::PROGRESS_SECOND_STORY);
}

}  // namespace
}  // namespace vyx
