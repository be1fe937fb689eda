/*
 * Checks where a quest scene sends the player when it ends, and that it does so once. A recording
 * Navigator stands in for the real one and keeps the last destination as text, which the tests
 * compare after calling one of the scene's exits. A return to the title does not pass through the
 * Navigator: there the tests wait for "recovery" and expect the recorded route to stay empty. Each
 * case sets up the player before it makes the scene, and disposes of the scene before the next.
 */
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "protocol/VyxConstants.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/ui/TutorialProxy.h"
#include "support/data/TestData.h"
#include "support/engine/EngineTest.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// Where the client went.
struct Route : Navigator {
  void toHome() override { next = "home"; }
  void toWorld() override { next = "world"; }
  // The room and the action are ignored; what counts is the kind of place and its number, as in
  // "story 3".
  void toMatching(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>&, const Action&) override {
    next = (isStory ? "story " : "zone ") + std::to_string(areaId);
  }
  void toWorldRoom(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>&) override {
    // The prefix keeps this way apart from toMatching, which would otherwise leave the same text
    // for the same area.
    next = std::string("world, then ") + (isStory ? "story " : "zone ") + std::to_string(areaId);
  }

  std::string next;
};

class QuestExits : public EngineTest {
protected:
  QuestExits() { Navigator::install(&route); }
  // Runs before the route member is destroyed, so the Navigator never points to a dead object.
  ~QuestExits() override { Navigator::install(nullptr); }

  Route route;
};

TEST_F(QuestExits, TheFinishedResultLeadsWhereTheQuestTheTutorialAndTheRentalSay) {
  // Every case has zone 7, yet the first expects "story 3": a story group leads back to its own
  // list. The tutorial's progress can turn that into home or the world map, and the last case
  // shows that without a story group the same progress does not lead home.
  const struct {
    std::int32_t storyGroupId;
    std::int32_t roomType;
    std::int32_t progress;
    bool rental;
    std::string next;
  } cases[] = {
      {3, VyxConstants::TYPE_ROOM_PUBLIC, NoticeFlagData::PROGRESS_MAX, false, "story 3"},
      {3, VyxConstants::TYPE_ROOM_PUBLIC, NoticeFlagData::PROGRESS_FIRST_DECK_EDIT, false, "home"},
      {3, VyxConstants::TYPE_ROOM_PUBLIC, NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY, false, "world"},
      {3, VyxConstants::TYPE_ROOM_PUBLIC, NoticeFlagData::PROGRESS_RANK_UP4, false, "world"},
      // Rental play and event quests go back to the title first, whatever the tutorial says.
      {3, VyxConstants::TYPE_ROOM_ALL_RENTAL, NoticeFlagData::PROGRESS_FIRST_DECK_EDIT, false, "title"},
      {3, VyxConstants::TYPE_ROOM_PUBLIC, NoticeFlagData::PROGRESS_FIRST_DECK_EDIT, true, "title"},
      {0, VyxConstants::TYPE_ROOM_PUBLIC, NoticeFlagData::PROGRESS_FIRST_DECK_EDIT, false, "world"},
  };
  // The player is set up anew in each round, so rental data given in one case cannot reach the
  // next.
  for (const auto& c : cases) {
    UserDataWrapper& player =
        usePlayer(R"({"uid": 1, "encodedUid": 10001, "noticeFlagData": {"tutorialProgress": 11}})");
    player.data()->noticeFlagData->tutorialProgress = c.progress;
    // Rental play shows in two separate places, the room's type and the player's own data; the
    // cases try each one without the other.
    if (c.rental) player.data()->rentalData = make<RentalData>();
    auto result = make<QuestMatchingResult>();
    result->storyGroupId = c.storyGroupId;
    result->zoneId = 7;
    result->roomType = c.roomType;
    const auto scene = make<QuestScene>(result, false);
    // Cleared after the scene is made, so that the text can only come from the call below.
    route.next.clear();
    scene->sendFinishResult();
    if (c.next == "title") {
      waitFor("recovery");
      // The title is reached without the Navigator, so an empty route is the expected outcome here
      // and not a sign that nothing happened.
      EXPECT_EQ(route.next, "") << c.storyGroupId << " " << c.progress;
    } else {
      EXPECT_EQ(route.next, c.next) << c.storyGroupId << " " << c.progress;
    }
    scene->dispose();
  }
}

TEST_F(QuestExits, OnlyTheFirstExitOfAScenePerforms) {
  usePlayer(R"({"uid": 1, "encodedUid": 10001, "noticeFlagData": {"tutorialProgress": 11}})");
  auto result = make<QuestMatchingResult>();
  result->zoneId = 7;
  const auto scene = make<QuestScene>(result, false);
  // The first exit is performed. The three calls after it are of other kinds, so the scene must
  // remember that it has left and not merely which way.
  scene->moveMatchingRoom(false, 7, nullptr);
  EXPECT_EQ(route.next, "world, then zone 7");
  route.next.clear();
  scene->clientDisconnected();
  scene->moveMatchingRoom(true, 3, nullptr);
  scene->forceExitWithoutLeaveQuest("gone");
  EXPECT_EQ(route.next, "");
  // The forced exit brings a message, but the scene has already left, so nothing may reach the
  // shell either.
  EXPECT_TRUE(shell.events.empty());
  scene->dispose();
}

TEST_F(QuestExits, AQuestIsATutorialForItsZonesScriptsFromOneToAHundredAndNeverForAWatcher) {
  usePlayer(R"({"uid": 1, "encodedUid": 10001, "noticeFlagData": {"tutorialProgress": 11}})");
  const struct {
    std::int32_t proxyId;
    bool gallery;
    bool tutorial;
  } cases[] = {{0, false, false}, {1, false, true}, {100, false, true}, {101, false, false}, {1, true, false}};
  for (const auto& c : cases) {
    auto zone = make<ZoneDef>();
    zone->proxyId = c.proxyId;
    // The zone is replaced under the same number in every round, before the scene that looks it up
    // is made.
    GameSetting::def()->zoneMap.set(7, zone);
    auto result = make<QuestMatchingResult>();
    result->zoneId = 7;
    result->galleryMode = c.gallery;
    const auto scene = make<QuestScene>(result, false);
    EXPECT_EQ(scene->isTutorialQuest(), c.tutorial) << c.proxyId << " " << c.gallery;
    // A watcher's hook is the plain one: its judgements are never reported.
    EXPECT_EQ(dynamic_cast<TutorialProxy*>(&scene->getProxy()) != nullptr, c.tutorial);
    scene->dispose();
  }
}

TEST_F(QuestExits, ARefusedConnectionLeadsToTheWorldMapOrTheTitleEvenBeforeTheBattleScreenHasLoaded) {
  // The entry's answer, or the failure to connect, can come while the battle screen's layouts are still loading.
  usePlayer(R"({"uid": 1, "encodedUid": 10001, "noticeFlagData": {"tutorialProgress": 11}})");
  for (const std::int32_t roomType : {VyxConstants::TYPE_ROOM_PUBLIC, VyxConstants::TYPE_ROOM_ALL_RENTAL}) {
    auto result = make<QuestMatchingResult>();
    result->zoneId = 7;
    result->roomType = roomType;
    const auto scene = make<QuestScene>(result, false);
    route.next.clear();
    // No frame runs between making the scene and this call, which is what puts it ahead of the
    // battle screen's loading.
    scene->clientDisconnected();
    if (roomType == VyxConstants::TYPE_ROOM_ALL_RENTAL) {
      waitFor("recovery");
      EXPECT_EQ(route.next, "");
    } else {
      EXPECT_EQ(route.next, "world");
    }
    // Holds for both ways out: even a refused connection leaves the scene asking for a proper
    // leave.
    EXPECT_TRUE(scene->isLeaveRequired());
    scene->dispose();
  }
}

}  // namespace
}  // namespace vyx
