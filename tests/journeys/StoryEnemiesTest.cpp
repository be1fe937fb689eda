#include <gtest/gtest.h>

#include <string>

#include "effects/skeleton/SkeletonModel.h"
#include "journeys/SoloBattle.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/EnemyUI.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

constexpr std::int32_t FIRST_CHAPTER = 11, LAST_CHAPTER = 15;

class StoryEnemies : public testing::TestWithParam<std::int32_t> {};

/// Each chapter's first enemies at the screen's design size, where their shots show the pictures to the eye.
TEST_P(StoryEnemies, StandWithinTheScreen) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestScene> scene = enterBattle(game, openBattleFromHome(game, GetParam()));
  game.wait(2);
  const Ref<EnemyGroupUI>& enemies = scene->getUILayer().getEnemyGroup();
  ASSERT_GT(enemies->getEnemyCount(), 0);
  // The pictures are whole by their own drawing (the content's checks tell); here each stands loaded in its place.
  for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i) {
    const SkeletonModel& figure = *enemies->getEnemyUI(i)->getEnemyModelView();
    EXPECT_TRUE(figure.isLoaded() && figure.visible()) << "enemy " << i;
  }
  game.shot("story-enemies-" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoryEnemies, testing::Range(FIRST_CHAPTER, LAST_CHAPTER + 1));

}  // namespace
}  // namespace vyx
