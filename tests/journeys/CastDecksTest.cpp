#include <gmock/gmock.h>

#include "data/master/GameSetting.h"
#include "journeys/AtHome.h"
#include "server/Players.h"
#include "server/Server.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// Whether the book may stand in a deck of the job, by the master data that the client draws it from.
testing::AssertionResult standsInDeck(std::int32_t bookId, std::int32_t job) {
  const Ref<BookDef> def = GameSetting::getBook(bookId);
  if (!def) return testing::AssertionFailure() << "book " << bookId << " has no definition";
  if (def->organizeDisabled) return testing::AssertionFailure() << "book " << bookId << " may join no deck";
  if ((def->jobBits & 1 << job) == 0) return testing::AssertionFailure() << "book " << bookId << " is of another job";
  return testing::AssertionSuccess();
}

// A member panel draws the icon of the leader book, the member's deck the cards of its main books: for the two to
// show one book alike, the leader is the first main book, and only a book that a deck may hold stands there (an
// enemy that wears a reader's art has the figure of that book but rarity and jobs of its own).
TEST(CastDecks, EveryMemberLeadsWithTheFirstMainBookOfADeckItMayHold) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  logInAtHome(game);
  const std::int32_t viewer = game.account()->uid;
  const std::vector<std::int32_t> members = game.server->cast.members();
  ASSERT_FALSE(members.empty());
  for (const std::int32_t uid : members) {
    const Ref<UserProfileData> profile = server::profileOf(*game.server, uid, viewer);
    SCOPED_TRACE(profile->playerName);
    ASSERT_FALSE(profile->deckBookIds.isNull());
    ASSERT_EQ(profile->deckBookIds.size(), 3);
    EXPECT_EQ(profile->leaderBookId, profile->deckBookIds[0]);
    for (const std::int32_t id : profile->deckBookIds) EXPECT_TRUE(standsInDeck(id, profile->job));
  }
}

}  // namespace
}  // namespace vyx
