/*
 * Plays battle voices through the manager and counts the lines in progress. The fixture installs
 * master data with a single book, builds one player and one enemy that both use it, then sets the
 * manager up with them. Tests request lines, move the manager's time forward and read the playing
 * count or an end callback.
 */
#include "data/master/GameSetting.h"
#include "platform/host/Random.h"
#include "protocol/records/GameDef.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

class BattleVoices : public HostTest {
protected:
  BattleVoices() {
    auto def = masterDataOf();
    auto book = make<BookDef>();
    // Every id is 1, so the leader, the skill slot and the enemy all lead to this one book and its
    // lines.
    book->id = book->skill = book->rsrc = 1;
    // One line to start with, one when correct; none for the rest.
    book->battleVoices = {{7}, {}, {}, {}, {8}};
    def->bookMap.set(1, book);
    auto skill = make<SkillDef>();
    skill->id = 1;
    def->skillMap.set(1, skill);
    GameSetting::install(def);

    auto info = make<BattlePlayerInfo>();
    info->status = make<StatusParam>();
    info->encodedUid = 10001;
    info->leaderBookId = 1;
    info->skillBookIds = {1};
    player = make<PlayerModel>(info);
    auto enemyInfo = make<BattleEnemyInfo>();
    enemyInfo->bookId = 1;
    enemyInfo->status = make<StatusParam>();
    enemy = make<EnemyModel>(enemyInfo, 0);
    BattleVoiceManager::createAndSetup({player}, {enemy}, *control);
    voices = BattleVoiceManager::getInstance();
  }
  // The manager is reached through a static accessor, so it is disposed after each test and the
  // next constructor sets up another.
  ~BattleVoices() override { voices->dispose(); }

  /// Past one completion check.
  void check() { voices->advanceTime(BattleVoiceManager::CHECK_INTERVAL / 1000.0); }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<PlayerModel> player;
  Ref<EnemyModel> enemy;
  BattleVoiceManager* voices = nullptr;
};

TEST_F(BattleVoices, AMuteableSituationIsSilentHalfOfTheTimeAndAnotherNever) {
  // The fixed seed makes the draws repeatable. Half of 400 is 200, with a standard deviation of
  // 10, so the bounds below lie five deviations away.
  Random::seed(5);
  int spoken = 0;
  int started = 0;
  for (int i = 0; i < 400; ++i) {
    voices->playLeaderVoice(*player, BookDef::BATTLE_SITUATION_QUIZ_CORRECT_SELF);
    spoken += static_cast<int>(voices->playingCount());
    // The count must be back at zero before the next request; a line left over would be tallied a
    // second time.
    check();
    voices->playLeaderVoice(*player, BookDef::BATTLE_SITUATION_START);
    started += static_cast<int>(voices->playingCount());
    check();
  }
  EXPECT_GT(spoken, 150);
  EXPECT_LT(spoken, 250);
  EXPECT_EQ(started, 400);
}

TEST_F(BattleVoices, ALineThatCannotBeLoadedEndsAtTheCheckAfterItsFailureAndCallsBackOnce) {
  int ended = 0;
  voices->playLeaderVoice(*player, BookDef::BATTLE_SITUATION_START, bind([&] { ++ended; }));
  // The book is busy while its line is on its way.
  voices->playLeaderVoice(*player, BookDef::BATTLE_SITUATION_START, bind([&] { ended += 10; }));
  voices->advanceTime(JugglerEx::COMPLETE_DT);
  // One, not two: the second request was turned down. Its callback would add 10, so the final
  // value of 1 also shows that it never ran.
  EXPECT_EQ(voices->playingCount(), 1);
  stepUntil([&] {
    voices->advanceTime(1.0 / 60);
    return ended > 0;
  });
  // Thirty more checks give a repeated callback the chance to raise the total above 1.
  for (int i = 0; i < 30; ++i) check();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(voices->playingCount(), 0);

  // A skill book has no line for the start, and an enemy none for a cut-in.
  voices->playSkillVoice(*player, 0, BookDef::BATTLE_SITUATION_START);
  voices->playEnemyVoice(*enemy, BookDef::BATTLE_SITUATION_SKILL_CUTIN);
  EXPECT_EQ(voices->playingCount(), 0);
}

}  // namespace
}  // namespace vyx
