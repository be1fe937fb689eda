#include "data/player/UserDataWrapper.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/SkillListUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

TEST(SkillList, TheSkillButtonOpensTheOwnSkillsInTheQuizChoiceAndTheDimmingClosesThem) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  const Ref<QuestMatchingResult> result = game.server->battles.open(UserDataWrapper::data()->uid, 1);
  result->questData->background = 1;
  Navigator::get().toQuest(result, false);
  game.waitFor("QuestScene");
  const Ref<QuestScene> scene = game.find("QuestScene").as<QuestScene>();
  game.waitUntil("the battle's start", [&] { return scene->isInQuizChoicePhase(); });
  QuestUILayer& layer = scene->getUILayer();

  // One row for each skill book of the own deck.
  const Ref<SkillListUI>& list = layer.getSkillListUI();
  ASSERT_TRUE(list);
  game.waitUntil("the rows", [&] {
    for (const Ref<SkillUI>& row : list->getRows()) {
      if (!row || !row->getDisplaySprite()->visible()) return false;
    }
    return !list->getRows().empty();
  });
  EXPECT_EQ(list->getRows().size(), scene->getMyPlayerModel()->getSkillBooks().size());

  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  EXPECT_TRUE(layer.isSkillListShown());
  game.shot("battle-skill-list");
  game.tap("skillOptionContainer");
  EXPECT_TRUE(layer.isSkillListShown());
  game.tap("skillButton/button");
  game.wait(0.5);
  EXPECT_FALSE(layer.isSkillListShown());
}

}  // namespace
}  // namespace vyx
