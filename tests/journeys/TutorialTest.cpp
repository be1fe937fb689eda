#include "data/player/UserDataWrapper.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/ui/FocusOverlaySprite.h"
#include "scene/quest/ui/TutorialUI.h"
#include "server/battle/Battles.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// The first story quest, a tutorial.
constexpr std::int32_t FIRST_STORY_QUEST = 11;

class GuidedQuest {
public:
  explicit GuidedQuest(Game& game) : game_(game) {
    game.tap("TitleScene/quad");
    game.waitFor("HomeScene");
    result_ = game.server->battles.open(UserDataWrapper::data()->uid, FIRST_STORY_QUEST);
    Navigator::get().toQuest(result_, false);
    scene_ = game.waitFor("QuestScene").as<QuestScene>();
  }

  TutorialUI& guide() const { return *scene_->getUILayer().getTutorialUI(); }
  QuestScene& scene() const { return *scene_; }
  server::Battle& battle() const { return *game_.server->battles.find(result_->sessionId); }

  /// Until the guide says something that begins so.
  void waitForWords(const std::string& start) {
    game_.waitUntil("the guide's words: " + start, [&] {
      const Ref<ProxySentenceParam>& sentence = guide().currentSentence();
      return sentence && sentence->words.starts_with(start);
    });
    game_.wait(1);
  }

  /// Taps the dim layer while the guide's window speaks: the first tap shows the whole line, the second moves on.
  void tapThroughTheWindow() {
    for (int taps = 0; taps < 20 && speaksInTheWindow(); ++taps) {
      game_.tap(*game_.find("QuestScene/quad"));
      game_.wait(0.5);
    }
  }

private:
  bool speaksInTheWindow() const {
    const Ref<ProxySentenceParam>& sentence = guide().currentSentence();
    return guide().isPlaying() && sentence && sentence->panel == ProxyDef::PANEL_MAIN;
  }

  Game& game_;
  Ref<QuestMatchingResult> result_;
  Ref<QuestScene> scene_;
};

TEST(Tutorial, TheFirstStoryQuestGuidesThePlayerThroughChoosingAndAnswering) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest(game);

  quest.waitForWords("Welcome to your first battle");
  EXPECT_TRUE(quest.scene().getUILayer().isSuspended());
  game.shot("tutorial-welcome");
  quest.tapThroughTheWindow();

  // The card stands in the focus, and the balloon asks for a tap on it.
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  EXPECT_TRUE(quest.scene().getUILayer().getFocusOverlay()->visible());
  game.shot("tutorial-choose");
  game.tap("choice0/choice");

  // At the question the focus goes, and the balloon hangs over the first answer while the timer runs.
  game.waitUntil("the question", [&] { return quest.scene().getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.waitUntil("the focus to go", [&] { return !quest.scene().getUILayer().getFocusOverlay()->visible(); });
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  game.shot("tutorial-answer");
  game.tap("option" + std::to_string(quest.battle().humanCorrectOption()) + "/option");

  quest.waitForWords("Right!");
  game.shot("tutorial-correct");
  quest.tapThroughTheWindow();
  game.waitUntil("the next turn", [&] { return quest.scene().isInQuizChoicePhase() && !quest.guide().isPlaying(); });
  // Every paragraph sent so far was played and acknowledged: the battle runs again.
  EXPECT_FALSE(quest.scene().getUILayer().isSuspended());
}

}  // namespace
}  // namespace vyx
