#include <set>

#include "protocol/VyxPacketConstants.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/QuestRecords.h"
#include "server/battle/Tutorial.h"

namespace vyx {
namespace {

using server::Tutorial;

Ref<GameDef> withZone(std::int32_t zoneId, std::int32_t proxyId) {
  auto def = make<GameDef>();
  auto zone = make<ZoneDef>();
  zone->id = zoneId;
  zone->proxyId = proxyId;
  def->zoneMap.set(zoneId, zone);
  return def;
}

class TutorialScript : public ::testing::Test {
protected:
  /// The points whose paragraphs went out, in order.
  std::vector<std::int32_t> sent;
  Tutorial::Send send = bindStatic([this](const Ref<Packet>& packet) {
    EXPECT_EQ(packet->type, VyxPacketConstants::QUEST_S_PROXY);
    sent.push_back(packet->payloadObj0.record<ProxyParagraphParam>()->type);
  });
};

TEST_F(TutorialScript, APointGetsItsParagraphWhenReachedAndNoMoreUntilThatOneIsPlayed) {
  Tutorial tutorial(*withZone(11, 1), 11);
  tutorial.reach(ProxyDef::TYPE_START, send);
  tutorial.reach(ProxyDef::TYPE_START, send);
  tutorial.reach(ProxyDef::TYPE_SELECT_QUIZ_JUST, send);
  EXPECT_EQ(sent, (std::vector<std::int32_t>{ProxyDef::TYPE_START, ProxyDef::TYPE_SELECT_QUIZ_JUST}));
  EXPECT_EQ(tutorial.waiting(), 2);
  tutorial.acknowledge(ProxyDef::TYPE_START);
  tutorial.acknowledge(ProxyDef::TYPE_SELECT_QUIZ_JUST);
  EXPECT_EQ(tutorial.waiting(), 0);
  // The script teaches each of them once.
  tutorial.reach(ProxyDef::TYPE_START, send);
  EXPECT_EQ(sent.size(), 2U);
}

TEST_F(TutorialScript, AClientThatStartsAgainGetsWhatItHasNotPlayed) {
  Tutorial tutorial(*withZone(11, 1), 11);
  tutorial.reach(ProxyDef::TYPE_START, send);
  tutorial.reach(ProxyDef::TYPE_SELECT_QUIZ_JUST, send);
  tutorial.acknowledge(ProxyDef::TYPE_START);
  sent.clear();
  tutorial.resend(send);
  // And, since the welcome that greyed the first quest's skill button was played on the screen that is gone, that
  // greying once more, which the battle does not wait for.
  EXPECT_EQ(sent, (std::vector<std::int32_t>{ProxyDef::TYPE_SELECT_QUIZ_JUST, ProxyDef::TYPE_START}));
  EXPECT_EQ(tutorial.waiting(), 1);
}

TEST_F(TutorialScript, EveryScriptedSentenceNamesAPanelOfTheBattleAndOnlyTheFirstTwoStoryQuestsAreGuided) {
  for (const std::int32_t proxyId : {1, 2}) {
    const auto script = Tutorial::script(proxyId);
    ASSERT_FALSE(script.empty()) << proxyId;
    for (const auto& paragraph : script) {
      for (const auto& sentence : paragraph->sentences) {
        EXPECT_TRUE(sentence->panel == ProxyDef::PANEL_NONE || sentence->panel == ProxyDef::PANEL_MAIN ||
                    sentence->panel == ProxyDef::PANEL_INFO)
            << proxyId << " " << sentence->words;
      }
    }
  }
  Tutorial plain(*withZone(1, 0), 1);
  plain.reach(ProxyDef::TYPE_START, send);
  EXPECT_TRUE(sent.empty());
}

TEST_F(TutorialScript, TheScriptsPointAtTheElementsThatTheBattleScreenIsKnownToHave) {
  // The cards of the quiz phase, which the first guided quest's journey taps, and the skill button's own button, which
  // it finds greyed; the rest, which the battle screen's tests find where they are meant to be.
  const std::set<std::string> known = {"StatusBarGroup", "choice0-choice", "skillButton", "skillButton-button",
                                       "stampButton"};
  std::set<std::string> named;
  for (const std::int32_t proxyId : {Tutorial::FIRST_QUEST, Tutorial::SECOND_QUEST}) {
    for (const auto& paragraph : Tutorial::script(proxyId)) {
      for (const auto& sentence : paragraph->sentences) {
        if (!sentence->paramStr.empty()) named.insert(sentence->paramStr);
      }
    }
  }
  EXPECT_EQ(named, known);
}

}  // namespace
}  // namespace vyx
