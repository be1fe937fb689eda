#include <gtest/gtest.h>

#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

class Control : public FakeQuestControl {
public:
  Phase* current = nullptr;
  bool byEnemy = false;
  int locks = 0;

  Phase* getCurrentPhase() const override { return current; }
  bool isSkillByEnemy() const override { return byEnemy; }
  void lockInputForPhase() override { ++locks; }
};

class Quiz : public CollaboQuizPhase {
public:
  using CollaboQuizPhase::CollaboQuizPhase;
  using CollaboQuizPhase::getResultRaminingTime;
  using CollaboQuizPhase::prepareResult;
  using CollaboQuizPhase::showJudge;
};

class CollaboQuizPhaseTest : public testing::Test {
protected:
  void SetUp() override {
    control.layer = layer.get();
    control.current = quiz.get();
    def->successDelayTime = 2000;
    def->failureDelayTime = 3000;
    def->timeoverDelayTime = 1500;
    EngineCore::now = 10000;
    quiz->start({true, def, make<SkillDef>(), std::int32_t{120}, std::any{}});
  }
  void TearDown() override { EngineCore::now = 0; }

  void advance(double seconds) {
    EngineCore::now += static_cast<std::uint32_t>(seconds * 1000);
    control.phaseJuggler->advanceTime(seconds);
  }
  int restores() const {
    int count = 0;
    for (const auto& sent : control.sent)
      count += sent.packet->type == VyxPacketConstants::QUEST_C_REQUEST_RESTORE_PHASE ? 1 : 0;
    return count;
  }

  Control control;
  Ref<QuestUILayer> layer = make<QuestUILayer>(control);
  Ref<Quiz> quiz = make<Quiz>(control);
  Ref<CollaboQuizDef> def = make<CollaboQuizDef>();
};

TEST_F(CollaboQuizPhaseTest, StartTakesItsArgumentsAndAnUnsetResultMeasuresByTheTimeOverDelay) {
  EXPECT_TRUE(quiz->isQuizOwner());
  EXPECT_EQ(quiz->getDelayTime(), 120);
  EXPECT_EQ(quiz->getResult(), CollaboQuizPhase::RESULT_UNSET);
  // Nothing prepared yet: the time-over delay, counted from the last outcome (none, so from 0).
  EXPECT_DOUBLE_EQ(quiz->getResultRaminingTime(), 1.5 - 10);

  // Arguments of the wrong shape are read as absent.
  quiz->start({std::string("yes"), 3});
  EXPECT_FALSE(quiz->isQuizOwner());
  EXPECT_DOUBLE_EQ(quiz->getResultRaminingTime(), -10) << "no definition: no delay";
}

TEST_F(CollaboQuizPhaseTest, AFailedPlayersQuizAsksForTheNormalTurnOnceItsOutcomeHasShown) {
  quiz->prepareResult(CollaboQuizPhase::RESULT_FAILURE);
  EXPECT_EQ(control.locks, 1);
  quiz->showJudge(false, 1);
  advance(1);
  EXPECT_NEAR(quiz->getResultRaminingTime(), 2, 1e-9);
  advance(1.9);
  EXPECT_EQ(restores(), 0);
  advance(0.1);
  EXPECT_EQ(restores(), 1);
  advance(5);
  EXPECT_EQ(restores(), 1);
}

TEST_F(CollaboQuizPhaseTest, APhaseChangeBeforeTheDelaySendsTheRequestAtOnce) {
  quiz->prepareResult(CollaboQuizPhase::RESULT_TIMEOVER);
  advance(0.5);
  EXPECT_EQ(restores(), 0);
  control.phaseJuggler->purgeWithComplete();
  EXPECT_EQ(restores(), 1);
}

TEST_F(CollaboQuizPhaseTest, SuccessesAndEveryOutcomeOfAnEnemysSkillSendNothing) {
  struct Case {
    bool byEnemy;
    std::int32_t result;
  };
  for (const auto& [byEnemy, result] :
       {Case{false, CollaboQuizPhase::RESULT_SUCCESS}, Case{true, CollaboQuizPhase::RESULT_FAILURE},
        Case{true, CollaboQuizPhase::RESULT_TIMEOVER}, Case{true, CollaboQuizPhase::RESULT_SUCCESS}}) {
    control.byEnemy = byEnemy;
    quiz->start({false, def, make<SkillDef>(), std::int32_t{0}});
    quiz->prepareResult(result);
    advance(10);
    control.phaseJuggler->purgeWithComplete();
    EXPECT_EQ(restores(), 0) << byEnemy << " " << result;
  }
  EXPECT_EQ(control.locks, 4) << "every outcome locks the phase's input";
}

}  // namespace
}  // namespace vyx
