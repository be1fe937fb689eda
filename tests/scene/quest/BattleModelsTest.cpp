/*
 * Checks how the battle's player and enemy models count points, answers, hit points and status
 * effects, and where those counts stop. A fixture installs a small set of rules, books and skills;
 * the tests then fill an info record, wrap it in a model, drive the model and read the outcome.
 * The models write to the record they were given, so some checks read hit points from the record
 * itself. The settings must be installed before a player model is built, because its constructor
 * looks up the books.
 */
#include "data/master/GameSetting.h"
#include "protocol/records/GameDef.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

constexpr std::int32_t AFRAID = StatusEffectParam::TYPE_AFRAID;
constexpr std::int32_t ROUSE = StatusEffectParam::TYPE_ROUSE;

class BattleModels : public HostTest {
protected:
  BattleModels() {
    auto def = masterDataOf();
    // Indexed by difficulty, as is the rouse list below: difficulty 2 is worth 4 points, and 4 + 3
    // = 7 for a roused player.
    def->rule->difficultySkillPoints = {2, 5, 4, 6, 1};
    def->rule->playerDeadGetSkillPointPercent = 50;
    def->rule->skillPointDownStatusAfraid = -7;
    def->rule->skillPointUpStatusRouse = {1, 2, 3, 4, 0};
    // Book n has skill n: it needs n * 10 points, n correct answers of difficulty 1 and n - 1 in a row.
    for (std::int32_t id = 1; id <= 4; ++id) {
      auto book = make<BookDef>();
      book->id = book->skill = id;
      // Job n is matched against bit n. Book 1 gets 1 << 1 = 2, which fits the decks' job 1; book
      // 4 wraps round to bit 0 and does not fit it.
      book->jobBits = 1 << (id % 4);
      def->bookMap.set(id, book);
      auto skill = make<SkillDef>();
      skill->id = id;
      skill->skillPoint = id * 10;
      skill->conditionCorrectCount = id;
      skill->conditionConsecutiveCorrectCount = id - 1;
      skill->conditionCorrectCountDifficultyType = 1;
      skill->type = id == 4 ? SkillDef::TYPE_CHANCE_QUIZ : SkillDef::TYPE_ATTACK_NORMAL;
      def->skillMap.set(id, skill);
    }
    GameSetting::install(def);
  }

  // The place of an id in the list is the index the model's skill calls take: infoOf({3, 2, 1})
  // has book 3 at index 0.
  static Ref<BattlePlayerInfo> infoOf(IntList books, std::int32_t hp = 100) {
    auto info = make<BattlePlayerInfo>();
    info->status = make<StatusParam>();
    info->status->maxHp = 100;
    info->hp = hp;
    info->deckJob = 1;
    info->skillBookIds = std::move(books);
    info->correctCountDifficulty = {0, 0, 0, 0, 0};
    return info;
  }
};

// A type added twice is listed once, and one removal takes all its entries away.
TEST_F(BattleModels, StatusEffectsAreCountedEntriesListedOnceEach) {
  PlayerModel player(infoOf({}));
  player.addStatusEffect({3, 8, 3});
  EXPECT_EQ(player.getStatusEffectTypes(), IntList({3, 8}));
  player.removeStatusEffect(3);
  EXPECT_EQ(player.getStatusEffectTypes(), IntList({8}));
  EXPECT_FALSE(player.hasStatusEffect(3));
  player.addStatusEffect({5, 5});
  // -1 clears every type: the 8 left from before goes together with both 5s.
  player.removeStatusEffect(-1);
  EXPECT_EQ(player.getStatusEffectTypes(), IntList::makeEmpty());
}

TEST_F(BattleModels, ACorrectAnswerGainsByDifficultyStatusAndLife) {
  struct Case {
    const char* name;
    std::int32_t hp;
    IntList effects;
    std::int32_t difficulty;
    std::int32_t chanceQuizType;
    std::int32_t revival;
    std::int32_t gained;
    std::int32_t revivalAfter;
  };
  // Worked from the fixture's rules: a dead player gets half of 5, 2.5, rounded up to 3. An afraid
  // one gets 2 - 7 = -5, raised to 1. With both effects only the fear counts: 6 - 7 gives 1, where
  // adding the rouse bonus of 4 would give 3. An attack chance quiz pays the plain 4 without the
  // rouse bonus, and the two bonus kinds pay nothing here.
  const std::vector<Case> cases = {
      {"plain", 100, {}, 1, 0, 0, 5, 0},
      {"dead, rounded up", 0, {}, 1, 0, 2, 3, 1},
      {"afraid, at least one", 100, {AFRAID}, 0, 0, 0, 1, 0},
      {"afraid before roused", 100, {ROUSE, AFRAID}, 3, 0, 0, 1, 0},
      {"roused", 100, {ROUSE}, 2, 0, 0, 7, 0},
      {"chance quiz", 100, {ROUSE}, 2, SkillDef::CHANCEQUIZ_TYPE_ATTACK, 0, 4, 0},
      {"bonus chance quiz", 100, {}, 2, SkillDef::CHANCEQUIZ_TYPE_SP_BONUS, 0, 0, 0},
      {"random bonus chance quiz", 100, {}, 2, SkillDef::CHANCEQUIZ_TYPE_SP_BONUS_RANDOM, 0, 0, 0},
      {"dead chance quiz, never below 0", 0, {}, 1, SkillDef::CHANCEQUIZ_TYPE_HEAL, 1, 3, 0},
  };
  for (const Case& c : cases) {
    PlayerModel player(infoOf({}, c.hp));
    player.addStatusEffect(c.effects);
    // Sets the countdown, from which the answer below takes one: 2 becomes 1 and 1 becomes 0 in
    // the two dead cases.
    player.processDead(c.revival);
    player.processQuizCorrect(c.difficulty, c.chanceQuizType);
    EXPECT_EQ(player.getSkillPoint(), c.gained) << c.name;
    EXPECT_EQ(player.getRevivalCountdown(), c.revivalAfter) << c.name;
    EXPECT_EQ(player.getCorrectCount(), 1) << c.name;
    EXPECT_EQ(player.getConsecutiveCorrectCount(), 1) << c.name;
    EXPECT_EQ(player.getCorrectCountDifficulty(c.difficulty), 1) << c.name;
  }
}

// Blows and healing are clamped: 40 - 60 ends at 0, and 0 + 500 at the maximum of 100. setHp takes
// its value as given, even above the maximum. The percent is a fraction, with 1 for full.
TEST_F(BattleModels, HitPointsStayWithinTheirBoundsButASetValueIsTaken) {
  PlayerModel player(infoOf({}, 40));
  player.decreaseHp(60);
  EXPECT_EQ(player.getPlayerInfo()->hp, 0);
  EXPECT_FALSE(player.isAlive());
  player.increaseHp(500);
  EXPECT_EQ(player.getPlayerInfo()->hp, 100);
  EXPECT_DOUBLE_EQ(player.getCurrentHpPercent(), 1);
  player.setHp(250);
  EXPECT_EQ(player.getPlayerInfo()->hp, 250);

  auto info = make<BattleEnemyInfo>();
  info->bookId = 2;
  info->status = make<StatusParam>();
  info->status->maxHp = 50;
  info->hp = 50;
  EnemyModel enemy(info, 2);
  enemy.decreaseHp(80);
  EXPECT_FALSE(enemy.isAlive());
  enemy.increaseHp(80);
  EXPECT_EQ(info->hp, 50);
  EXPECT_FALSE(enemy.hasSkill());
  EXPECT_FALSE(enemy.getEnemyParam()->layerFrontest);
  EXPECT_EQ(enemy.getID(), 2);
}

TEST_F(BattleModels, TheSkillClosestToItsChargeIsTheEarliestOfTheLeastRemaining) {
  auto info = infoOf({3, 2, 1});
  // Parallel to the book ids: the third entry marks book 1 as used, which keeps it out of the
  // search although it needs the least.
  info->usedSkillBooks = {0, 0, 1};
  PlayerModel player(info);
  ASSERT_EQ(player.getSkillBooks().size(), 3);
  // Book 2 lacks 20 points, 2 answers and 1 in a row; book 3 lacks 30, 3 and 2; book 1 is used.
  EXPECT_EQ(player.getMostChargedSkill(), player.getSkillBook(1));
  EXPECT_FALSE(player.hasChargedSkill());

  player.addSkillPoint(30);
  // Each answer adds 5 points, so the player has 30 + 3 * 5 = 45 points and three answers in a
  // row, enough for book 3's needs of 30, 3 and 2. With no unused book left to charge, the search
  // gives null.
  for (int i = 0; i < 3; ++i) player.processQuizCorrect(1, 0);
  EXPECT_TRUE(player.getSkillBook(0)->isCharged());
  EXPECT_TRUE(player.getSkillBook(2)->isCharged());
  EXPECT_EQ(player.getMostChargedSkill(), nullptr);
  // Using a skill leaves its book charged; the player's own queries are what pass over used books.
  player.getSkillBook(0)->useSkill();
  player.getSkillBook(1)->useSkill();
  EXPECT_TRUE(player.getSkillBook(0)->isCharged());
  EXPECT_FALSE(player.hasChargedSkill());
  EXPECT_FALSE(player.hasAvailableSkill());

  // Far from everything: nothing counts as close.
  PlayerModel far(infoOf({1}));
  // Spending does not stop at zero: the balance falls to -2000, so book 1 lacks 2010 points.
  far.consumeSkillPoint(2000);
  EXPECT_EQ(far.getMostChargedSkill(), nullptr);
}

TEST_F(BattleModels, AnAbilityChargesItsBookAndAChanceSkillOfAnotherJobNarrows) {
  auto info = infoOf({2, 4, 1});
  // An entry is a type followed by its values, here the book to charge. Book 4 is ready without a
  // point, and getPassiveAbility returns the whole entry, type included, or a null list if there
  // is none.
  info->abilities = {{AbilityParam::TYPE_STATUS_SKILL_CHARGED, 4}};
  PlayerModel player(info);
  EXPECT_TRUE(player.getSkillBook(1)->isCharged());
  EXPECT_FALSE(player.getSkillBook(0)->isCharged());
  EXPECT_TRUE(player.getSkillBook(1)->getHalfTargetNumChanceQuiz());
  EXPECT_TRUE(player.isSkillJobMismatch(1));
  EXPECT_FALSE(player.isSkillJobMismatch(2));
  EXPECT_EQ(player.getPassiveAbility(AbilityParam::TYPE_STATUS_SKILL_CHARGED),
            IntList({AbilityParam::TYPE_STATUS_SKILL_CHARGED, 4}));
  EXPECT_TRUE(player.getPassiveAbility(AbilityParam::TYPE_CORRECT_HP_HEAL).isNull());
}

TEST_F(BattleModels, ValuesAtTheEdgesOfTheirRangeStayInIt) {
  // Counters seeded at their limits stop there instead of wrapping round.
  auto info = infoOf({1}, 100);
  info->skillPoint = INT32_MAX;
  info->correctCount = INT32_MAX;
  info->consecutiveCorrectCount = INT32_MAX;
  info->correctCountDifficulty = {0, INT32_MAX, 0, 0, 0};
  PlayerModel player(info);
  player.processQuizCorrect(1, 0);
  player.addSkillPoint(INT32_MAX);
  player.addCorrectCount(3);
  EXPECT_EQ(player.getSkillPoint(), INT32_MAX);
  EXPECT_EQ(player.getCorrectCount(), INT32_MAX);
  EXPECT_EQ(player.getConsecutiveCorrectCount(), INT32_MAX);
  EXPECT_EQ(player.getCorrectCountDifficulty(1), INT32_MAX);
  // The first spending leaves 0, the second -INT32_MAX, and the third stops at the lower end of
  // the range.
  for (int i = 0; i < 3; ++i) player.consumeSkillPoint(INT32_MAX);
  EXPECT_EQ(player.getSkillPoint(), INT32_MIN);

  // A dead player's share rounds up below zero too: half of -5 is -2.
  auto def = masterDataOf();
  def->rule->difficultySkillPoints = {-5, 0, 0, 0, 0};
  def->rule->playerDeadGetSkillPointPercent = 50;
  GameSetting::install(def);
  PlayerModel dead(infoOf({}, 0));
  dead.processQuizCorrect(0, 0);
  EXPECT_EQ(dead.getSkillPoint(), -2);

  // The hit point fraction stays between 0 and 1 whatever was set.
  player.setHp(250);
  EXPECT_DOUBLE_EQ(player.getCurrentHpPercent(), 1);
  player.setHp(-40);
  EXPECT_DOUBLE_EQ(player.getCurrentHpPercent(), 0);

  // A blow of the lowest value heals rather than wrapping round to death.
  player.setHp(INT32_MAX);
  // The bound here is the integer range and not maxHp, which is 100 for this player.
  player.decreaseHp(INT32_MIN);
  EXPECT_EQ(player.getPlayerInfo()->hp, INT32_MAX);
  player.processDead(1);
  // Advancing subtracts from the countdown, so 1 - INT32_MIN would overflow and is held at
  // INT32_MAX.
  player.advanceRevivalCount(INT32_MIN);
  EXPECT_EQ(player.getRevivalCountdown(), INT32_MAX);
  auto enemyInfo = make<BattleEnemyInfo>();
  enemyInfo->bookId = 2;
  enemyInfo->status = make<StatusParam>();
  enemyInfo->hp = 10;
  def->bookMap.set(2, make<BookDef>());
  EnemyModel enemy(enemyInfo, 0);
  enemy.decreaseHp(INT32_MIN);
  EXPECT_EQ(enemyInfo->hp, INT32_MAX);
}

TEST_F(BattleModels, AJobOutsideTheBitsMatchesNoBook) {
  // Book 1 is for job 1 only; job 33 must not pass for job 1, nor a negative job for any.
  for (const std::int32_t job : {33, -31, 32}) {
    auto info = infoOf({1});
    info->deckJob = job;
    EXPECT_TRUE(PlayerModel(info).isSkillJobMismatch(0)) << job;
  }
  auto info = infoOf({1});
  EXPECT_FALSE(PlayerModel(info).isSkillJobMismatch(0));
}

TEST_F(BattleModels, WhatTheServerGetsWrongIsAnErrorAndNoCrash) {
  EXPECT_THROW(PlayerModel(infoOf({99})), Error);
  auto noStatus = infoOf({});
  noStatus->status = nullptr;
  // Braces are needed: PlayerModel(noStatus) as a statement would declare a new variable called
  // noStatus and test nothing.
  EXPECT_THROW(PlayerModel{noStatus}, Error);
  PlayerModel player(infoOf({1}));
  EXPECT_THROW(player.getSkillBook(1), Error);
  EXPECT_THROW(player.getChanceQuiz(4), Error);
  EXPECT_THROW(player.processQuizCorrect(7, 0), Error);
  EXPECT_THROW(player.getCorrectCountDifficulty(-1), Error);
}

}  // namespace
}  // namespace vyx
