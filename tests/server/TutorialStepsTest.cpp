/*
 * Runs one table of battles through server::tutorialStepAfter and compares the progress it returns
 * with the expected one. Each row is independent: the function gets all its input as arguments, so
 * no server or player is needed.
 */
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/QuestRecords.h"
#include "server/battle/Tutorial.h"
#include "server/features/Features.h"

namespace vyx {
namespace {

using P = NoticeFlagData;

TEST(TutorialSteps, TheStoryLeadsANewPlayerThroughTheFirstRun) {
  ZoneDef firstGuided, secondGuided, chapter, field;
  firstGuided.proxyId = server::Tutorial::FIRST_QUEST;
  secondGuided.proxyId = server::Tutorial::SECOND_QUEST;
  // A shared group index of 1 makes these three zones story chapters, while field keeps its
  // defaults and stands for a quest outside the story. Only the two guided ones also carry a
  // proxyId.
  firstGuided.storyGroupIndex = secondGuided.storyGroupIndex = chapter.storyGroupIndex = 1;
  struct Case {
    std::int32_t progress;
    const ZoneDef* zone;
    bool victory;
    std::int32_t rank;
    std::int32_t after;
  };
  for (const Case& it : {
           // The first guided quest moves the player on even when lost, but the second must be
           // won. Winning a chapter at THIRD_STORY gives RANK_UP4 at rank 3, yet at rank 4 goes
           // straight to FOURTH_STORY. RANK_UP4 looks at rank alone, so the last row may pass a
           // null zone.
           Case{P::PROGRESS_FIRST_STORY, &firstGuided, false, 1, P::PROGRESS_FIRST_DECK_EDIT},
           Case{P::PROGRESS_FIRST_STORY, &chapter, true, 1, P::PROGRESS_FIRST_STORY},
           Case{P::PROGRESS_FIRST_DECK_EDIT, &secondGuided, true, 2, P::PROGRESS_FIRST_DECK_EDIT},
           Case{P::PROGRESS_SECOND_STORY, &secondGuided, true, 2, P::PROGRESS_FIRST_GACHA_PLAY},
           Case{P::PROGRESS_SECOND_STORY, &secondGuided, false, 2, P::PROGRESS_SECOND_STORY},
           Case{P::PROGRESS_SECOND_STORY, &field, true, 2, P::PROGRESS_SECOND_STORY},
           Case{P::PROGRESS_FIRST_GACHA_PLAY, &chapter, true, 2, P::PROGRESS_FIRST_GACHA_PLAY},
           Case{P::PROGRESS_THIRD_STORY, &chapter, false, 2, P::PROGRESS_THIRD_STORY},
           Case{P::PROGRESS_THIRD_STORY, &field, true, 2, P::PROGRESS_THIRD_STORY},
           Case{P::PROGRESS_THIRD_STORY, &chapter, true, 3, P::PROGRESS_RANK_UP4},
           Case{P::PROGRESS_THIRD_STORY, &chapter, true, 4, P::PROGRESS_FOURTH_STORY},
           Case{P::PROGRESS_RANK_UP4, &field, false, 3, P::PROGRESS_RANK_UP4},
           Case{P::PROGRESS_RANK_UP4, &field, false, 4, P::PROGRESS_FOURTH_STORY},
           Case{P::PROGRESS_FOURTH_STORY, &field, true, 5, P::PROGRESS_FOURTH_STORY},
           Case{P::PROGRESS_FOURTH_STORY, &chapter, true, 5, P::PROGRESS_MAX},
           Case{P::PROGRESS_MAX, &chapter, true, 5, P::PROGRESS_MAX},
           Case{P::PROGRESS_RANK_UP4, nullptr, true, 4, P::PROGRESS_FOURTH_STORY},
       }) {
    EXPECT_EQ(server::tutorialStepAfter(it.progress, it.zone, it.victory, it.rank), it.after)
        << "from " << it.progress << " at rank " << it.rank;
  }
}

}  // namespace
}  // namespace vyx
