#include "data/player/UserDataWrapper.h"
#include "journeys/AtHome.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/ItemRecords.h"
#include "server/Players.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

Ref<Packet> deck(std::int32_t job, IntList keys) {
  const auto result = make<DeckFormationResult>();
  result->currentDeckIndex = job;
  result->deck = std::move(keys);
  result->deckIconKey = result->deck[0];
  return PacketUtil::createWithObject(Requests::GENERAL_SAVE_DECK, result);
}

// The starter decks: keys 1 to 3 are the knight's books, 4 to 6 the healer's.
TEST(BookRequests, TheStandInKeepsDecksWholeAndRefusesWhatCannotBePaid) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  // Answers of 1 refuse: a healer's book in a knight's main slot, a book twice, no main book, a wrong length.
  for (const IntList& keys : {IntList({4, 2, 3, -1, -1, -1, -1}), IntList({1, 1, 3, -1, -1, -1, -1}),
                              IntList({-1, -1, -1, 1, -1, -1, -1}), IntList({1, 2, 3})}) {
    EXPECT_EQ(game.ask(deck(0, keys))[0].integer(), 1);
  }
  EXPECT_EQ(game.ask(deck(0, {-1, 3, 2, 4, -1, -1, -1}))[0].integer(), 0);
  EXPECT_EQ(game.account()->jobDecks[0]->bookKeys, IntList({-1, 3, 2, 4, -1, -1, -1}));
  EXPECT_EQ(game.account()->jobDecks[0]->deckIconKey, 3);

  // The healer's deck becomes the player's job when the editor closes on it.
  game.ask(PacketUtil::createWithInt(Requests::GENERAL_FINISH_EDIT_DECK, {1}));
  EXPECT_EQ(game.account()->currentDeckIndex, 1);

  // The favorite lock switches back and forth; the unlock list has steps of both kinds.
  EXPECT_EQ(game.ask(PacketUtil::createWithInt(Requests::HOME_SWITCH_FAVORITE, {1}))[0].integer(), 1);
  EXPECT_EQ(game.ask(PacketUtil::createWithInt(Requests::HOME_SWITCH_FAVORITE, {1}))[0].integer(), 0);
  const Value list = game.ask(PacketUtil::createWithInt(Requests::HOME_GET_UNLOCKLIST, {1}));
  EXPECT_GT(list[0].size(), 0);
  EXPECT_GT(list[1].size(), 0);

  // Without the materials of the offer nothing is traded: the request is refused, as a client that counts would see.
  game.allowAnyWarning();
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Requests::HOME_EXCHANGE_UNLOCKMATERIAL, {1}));
  game.waitForText("could not be read");
  EXPECT_EQ(game.account()->bookMap.get(1)->unlockPoint, 0);
  EXPECT_EQ(game.account()->bookMap.get(1)->unlockPointAccum, 0);
}

}  // namespace
}  // namespace vyx
