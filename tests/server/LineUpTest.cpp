#include "protocol/CompatibleDataIO.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/QuestRecords.h"
#include "server/battle/Battle.h"
#include "server/battle/Battles.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

/// For each job an enemy, with a skill and the lowest id, and one reader's book.
std::string staticWithEnemies(const TempDir& folder) {
  const auto game = make<GameDef>();
  for (std::int32_t job = 0; job < 4; ++job) {
    for (const bool enemy : {true, false}) {
      const auto book = make<BookDef>();
      book->id = book->skill = book->rsrc = 10 * job + (enemy ? 1 : 5);
      book->job = job;
      book->jobBits = static_cast<std::int8_t>(1 << job);
      book->organizeDisabled = enemy;
      game->bookMap.set(book->id, book);
      const auto skill = make<SkillDef>();
      skill->id = book->id;
      game->skillMap.set(skill->id, skill);
    }
  }
  game->rule = make<RuleDef>();
  game->rule->difficultyBorders = {80, 60, 40, 0};
  folder.write("setting/setting.dat.1.0", CompatibleDataIO::encodeAsServer(game));
  return folder.path();
}

// A seat whose deck brings no skill books is lent some of its job; an enemy is a book of that job too, but no deck may
// hold it, so no seat may bring one.
TEST(LineUp, ASeatWithoutBooksIsLentReadersBooksOfItsJobAndNoEnemy) {
  TempDir staticDir;
  TestServer server{staticWithEnemies(staticDir)};
  const std::int32_t uid = server->accounts.findOrCreate(std::string(36, 'p'));
  const Ref<QuestMatchingResult> result = server->battles.open(uid, 1);
  ASSERT_TRUE(result);
  const Ref<server::Battle> battle = server->battles.find(result->sessionId);
  ASSERT_TRUE(battle);
  int lent = 0;
  for (const auto& player : battle->setup()->players) {
    for (const std::int32_t id : player->skillBookIds) {
      EXPECT_EQ(id, 10 * player->deckJob + 5) << player->playerName;
      ++lent;
    }
  }
  EXPECT_GT(lent, 0);
}

}  // namespace
}  // namespace vyx
