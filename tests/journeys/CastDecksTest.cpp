#include <gmock/gmock.h>

#include "data/master/GameSetting.h"
#include "journeys/AtHome.h"
#include "protocol/VyxConstants.h"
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
    // Every position of the deck in its order, so that the member's deck view shows the sub books beside the main ones.
    const Ref<UserData> member = server::loadPlayer(*game.server, uid);
    const Ref<JobData> deck = member->jobDecks.getOr(member->currentDeckIndex);
    ASSERT_TRUE(deck);
    ASSERT_EQ(profile->deckBookIds.size(), VyxConstants::NUM_JOB_BOOKS);
    for (int slot = 0; slot < VyxConstants::NUM_JOB_BOOKS; ++slot) {
      const Ref<BookData> book = member->bookMap.get(deck->bookKeys.getOr(slot));
      EXPECT_EQ(profile->deckBookIds[slot], book ? book->bookId : 0) << slot;
    }
    EXPECT_EQ(profile->leaderBookId, profile->deckBookIds[0]);
    for (const std::int32_t id : profile->deckBookIds) {
      if (id != 0) {
        EXPECT_TRUE(standsInDeck(id, profile->job));
      }
    }
  }
}

}  // namespace
}  // namespace vyx
