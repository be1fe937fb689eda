#include <gtest/gtest.h>

#include "data/player/UserDataWrapper.h"
#include "protocol/records/BookRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

/// The client's copy of a book knows its unlocks and its first material set as a later login would give them: the
/// detail's unlock count and its trade slots are read from it, and nothing fetches the copy again before then.
void expectReadyForUnlocks(Game& game, std::int32_t key) {
  SCOPED_TRACE("book " + std::to_string(key));
  const Ref<BookData> mine = UserDataWrapper::wrapper().getBooks().get(key);
  const Ref<BookData> later = server::loadPlayer(*game.server, game.account()->uid)->bookMap.get(key);
  ASSERT_TRUE(mine && later);
  EXPECT_GT(later->numUnlocks, 0);
  EXPECT_EQ(mine->numUnlocks, later->numUnlocks);
  ASSERT_TRUE(mine->currentUnlockMaterial);
  EXPECT_EQ(mine->currentUnlockMaterial->rewardUnlockPoint, later->currentUnlockMaterial->rewardUnlockPoint);
  EXPECT_EQ(mine->currentUnlockMaterial->materials.size(), later->currentUnlockMaterial->materials.size());
}

TEST(NewBooks, TheStarterBooksOfTheFirstRunComeReadyForTheirUnlocks) {
  Game game;
  game.waitFor("TitleScene");
  game.tap("quad");
  game.tapText("Agree");
  game.tap("woman/btn");
  game.tap("playerName");
  game.type("Mira");
  game.tap("btn_ok");
  game.tapText("Confirm");
  game.tapText("Mage");
  game.tap("JobSelectPhase/btn_ok");
  game.tapText("Confirm");
  game.waitUntilGone("JobSelectPhase");
  ASSERT_FALSE(UserDataWrapper::wrapper().getBooks().empty());
  for (const auto& [key, book] : UserDataWrapper::wrapper().getBooks()) expectReadyForUnlocks(game, key);
}

}  // namespace
}  // namespace vyx
