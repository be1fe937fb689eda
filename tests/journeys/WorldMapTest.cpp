#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/controls/list/List.h"
#include "platform/controls/scroll/ScrollBar.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/texture/TextureRegistry.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/matching/MatchingAreaData.h"
#include "scene/matching/MatchingScene.h"
#include "scene/world/RankingDialog.h"
#include "scene/world/WorldScene.h"
#include "server/Players.h"
#include "sorv/display/ImageButton.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using testing::ElementsAre;
using Progress = NoticeFlagData;

/// Zones 1 to 3 of the first group open, and zone 5 of the second.
void openZones(Game& game, std::initializer_list<std::int32_t> zones) {
  const auto player = game.account();
  Bytes& flags = player->playableZones.edit();
  for (const std::int32_t zone : zones) {
    if (flags.size() <= static_cast<std::size_t>(zone)) flags.resize(static_cast<std::size_t>(zone) + 1);
    flags[static_cast<std::size_t>(zone)] |= UserData::ZONE_PLAYABLE_MASK;
  }
  game.server->accounts.save(player->uid, player);
}

Ref<WorldScene> openWorld(Game& game) {
  logInAtHome(game);
  goToTheWorld(game);
  return Engine::getSceneFromStack<WorldScene>();
}

TEST(WorldMap, OffersTheOpenZonesAndGreysTheNextOfEachGroup) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  openZones(game, {1, 3, 5});
  const auto world = openWorld(game);
  EXPECT_EQ(game.server.count(Requests::GENERAL_INFO_WORLD), 1);

  // Group 1 is 1, 2, 3, 4: 1 and 3 are open, 2 is the next goal, 4 is hidden. Group 2 opens at 5, 6 is next.
  struct Case {
    std::int32_t zone;
    bool visible;
    std::uint32_t color;
  };
  for (const Case& it : {Case{1, true, 0xFFFFFF},
                         {2, true, 0x808080},
                         {3, true, 0xFFFFFF},
                         {4, false, 0},
                         {5, true, 0xFFFFFF},
                         {6, true, 0x808080},
                         {7, false, 0},
                         {8, true, 0x808080}}) {
    SCOPED_TRACE(it.zone);
    const auto& map = world->zoneContainerMap();
    ASSERT_TRUE(map.contains(it.zone));
    const Ref<ImageButton>& button = map.at(it.zone);
    EXPECT_EQ(button->visible(), it.visible);
    EXPECT_EQ(button->enabled(), it.visible);
    if (it.visible) {
      EXPECT_EQ(button->color(), it.color);
    }
  }
  // The first chapter of the story is open and not yet played, so the story entry calls.
  EXPECT_TRUE(game.find("WorldScene/btn_story/notice")->visible());
  // The map's middle comes to the middle of the screen.
  const auto scroll = game.find("WorldScene/scrollContainer").as<ScrollContainer>();
  EXPECT_GT(scroll->horizontalScrollPosition(), 0);
  EXPECT_LT(scroll->horizontalScrollPosition(), scroll->maxHorizontalScrollPosition());
  // There the first group stands whole on the screen, with the first zone and the greyed next one.
  for (const char* zone : {"WorldScene/area1", "WorldScene/area2", "WorldScene/area3"}) {
    SCOPED_TRACE(zone);
    const Rect box = game.find(zone)->getBounds(&Display::stage());
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, Engine::designWidth);
  }
  game.shot("world-map");

  // The first group lies in the map's middle, in view.
  // A greyed zone tells what opens it.
  game.tap("WorldScene/area2");
  game.waitForText("To open this zone:");
  game.wait(2);
  game.shot("world-requirement");
  EXPECT_EQ(WorldScene::createPopupBalloonText(3), "To open this zone:\nReach rank 3\nClear Quiet Aisles");
  // The zone to clear is named as its medallion on the map reads.
  EXPECT_EQ(WorldScene::createPopupBalloonText(4), "To open this zone:\nReach rank 5\nClear Map Alcove");
}

// Found in play: on the map that the tutorial locks, the route and a waypoint dot showed through the faded zones'
// medallions, as if the line pierced them. Nothing of the map shows through a medallion, locked or not.
// Found in play: on the map that the tutorial locks, the route and a waypoint dot showed through the faded zones'
// medallions, as if the line pierced them. Nothing of the map shows through a locked medallion.
TEST(WorldMap, NothingOfTheMapShowsThroughALockedZonesMedallion) {
  Game game{savedAt(Progress::PROGRESS_SECOND_STORY)};
  game.tap("TitleScene/quad");
  game.waitFor("WorldScene/btn_story");
  game.wait(1);
  // Points over each shown medallion's face, whose middle stands at (100, 78) in its button.
  constexpr double FACE_MIDDLE_X = 100, FACE_MIDDLE_Y = 78, FACE_RADIUS = 50, STEP = 10;
  std::vector<Point> faces;
  for (std::int32_t zone = 1; zone <= 10; ++zone) {
    const auto area = game.find("WorldScene/area" + std::to_string(zone));
    if (!area) continue;
    EXPECT_FALSE(area.as<ImageButton>()->enabled());
    for (double dx = -FACE_RADIUS; dx <= FACE_RADIUS; dx += STEP) {
      for (double dy = -FACE_RADIUS; dy <= FACE_RADIUS; dy += STEP) {
        if (dx * dx + dy * dy > FACE_RADIUS * FACE_RADIUS) continue;
        const Point at = Engine::getCoordGlobal(*area, FACE_MIDDLE_X + dx, FACE_MIDDLE_Y + dy);
        if (at.x >= 0 && at.x < Engine::designWidth) faces.push_back(at);
      }
    }
  }
  ASSERT_GT(faces.size(), 20U);
  const auto colours = [&] {
    game.step();
    std::vector<std::uint32_t> seen;
    for (const Point& at : faces) seen.push_back(game.pixelAt(at.x, at.y));
    return seen;
  };
  const auto map = game.find("WorldScene/map");
  const std::vector<std::uint32_t> over = colours();
  map->setVisible(false);
  const std::vector<std::uint32_t> alone = colours();
  map->setVisible(true);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    ASSERT_EQ(over[i], alone[i]) << "the map shows at " << faces[i].x << ", " << faces[i].y;
  }
  game.shot("world-map-locked");
}

TEST(WorldMap, AnOpenZoneSetsTheZoneAndLeadsToItsRooms) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  openZones(game, {1});
  openWorld(game);
  game.tap("WorldScene/area1");
  game.waitFor("MatchingScene/btn_makeParty");
  EXPECT_THAT(game.server.requests(Requests::QUEST_SET_CURRENT_ZONE).back().packet->payloadInt, ElementsAre(0, 0, 1));
  settle(game);
  // The way back closes the rooms and opens the map anew.
  game.tap("MatchingScene/btn_back");
  game.waitFor("WorldScene/btn_story");
  EXPECT_EQ(game.server.count(Requests::GENERAL_MATCHING_CLOSE), 1);
  EXPECT_FALSE(Engine::getSceneFromStack<MatchingScene>());
}

// The rooms' layout named the first zone's ground until the screen set its own, so the rooms of a zone with another
// ground held two pictures of the screen's size.
TEST(WorldMap, TheRoomsOfAZoneHoldOnlyTheirOwnGround) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  openZones(game, {1, 2, 3});
  openWorld(game);
  game.tap("WorldScene/area3");
  game.waitFor("MatchingScene/btn_makeParty");
  settle(game);
  const auto holds = [](std::string_view name) {
    return std::ranges::any_of(TextureRegistry::all(), [&](const Texture* texture) { return texture->name() == name; });
  };
  EXPECT_TRUE(holds("bg-background002"));
  EXPECT_FALSE(holds("bg-background001"));
}

// Found by a player: a drag across the map showed a white bar down the middle of the screen, the bar of a vertical
// scroll that the map, as high as the canvas, allowed in a shorter container. The map only scrolls across.
TEST(WorldMap, ADragAcrossTheMapNeitherScrollsItDownNorShowsABar) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  openZones(game, {1, 2, 3});
  openWorld(game);
  const auto map = game.find("WorldScene/scrollContainer").as<ScrollContainer>();
  bool barShown = false;
  game.press(Point(500, 500));
  for (int step = 1; step <= 8; ++step) {
    game.wait(0.03);
    game.moveTo(Point(500 - step * 30, 500 - step * 10));
    barShown = barShown || map->verticalScrollBar().visible();
  }
  game.lift(Point(260, 420));
  game.wait(0.1);
  barShown = barShown || map->verticalScrollBar().visible();
  EXPECT_FALSE(barShown);
  EXPECT_EQ(map->verticalScrollPosition(), 0);
}

// Found in play: dragged to its right end, the map stopped with its last waypoint in the middle of the screen and the
// scene's lighter ground beyond it, cut by a straight edge through the stars. At rest at either end, on a narrow, a
// taller and a wide screen, only the map lies behind the map's band: hiding what lies under it changes no pixel there.
class WorldMapEnds : public testing::TestWithParam<Device> {};

TEST_P(WorldMapEnds, TheMapFillsItsBandAtRestAtEitherEnd) {
  Game game{savedAt(Progress::PROGRESS_MAX), GetParam()};
  game.waitFor("TitleScene");
  // A new player's map: the first zones open, the later ones hidden, their route still drawn.
  openZones(game, {1, 2, 3, 5});
  openWorld(game);
  const auto scroll = game.find("WorldScene/scrollContainer").as<ScrollContainer>();
  const auto map = game.find("WorldScene/map");
  const auto under = game.find("WorldScene/bg");
  ASSERT_TRUE(scroll && map && under);
  const Rect screen = Engine::getVisibleArea();
  const Point top = scroll->localToGlobal({0, 0});
  const Point bottom = scroll->localToGlobal({0, scroll->height()});
  constexpr double STEP = 16;
  const auto points = [&] {
    std::vector<Point> all;
    for (double x = screen.x + 1; x < screen.right(); x += STEP) {
      for (double y = top.y + 1; y < bottom.y; y += STEP) all.emplace_back(x, y);
    }
    all.emplace_back(screen.right() - 1, top.y + scroll->height() / 2);
    return all;
  };
  const auto checkAtRest = [&](const char* end) {
    SCOPED_TRACE(end);
    game.wait(2);
    const Rect art = map->getBounds(&Display::stage());
    EXPECT_LE(art.x, screen.x);
    EXPECT_GE(art.right(), screen.right());
    const Ref<Bitmap> over = game.screen();
    under->setVisible(false);
    const Ref<Bitmap> alone = game.screen();
    under->setVisible(true);
    int bare = 0;
    for (const Point& at : points()) {
      const Point pixel = at * Display::contentScaleFactor();
      const auto px = static_cast<int>(pixel.x), py = static_cast<int>(pixel.y);
      if (over->getPixel32(px, py) != alone->getPixel32(px, py)) ++bare;
    }
    EXPECT_EQ(bare, 0) << "points of the band show what lies under the map";
  };
  const double middle = (top.y + bottom.y) / 2;
  const auto dragUntil = [&](double from, double to, double limit) {
    for (int tries = 0; tries < 12 && scroll->horizontalScrollPosition() != limit; ++tries) {
      game.drag(Point(screen.x + from * screen.width, middle), Point(screen.x + to * screen.width, middle), 12);
      game.wait(1.5);
    }
    ASSERT_EQ(scroll->horizontalScrollPosition(), limit);
  };
  dragUntil(0.9, 0.2, scroll->maxHorizontalScrollPosition());
  checkAtRest("right end");
  dragUntil(0.2, 0.9, 0);
  checkAtRest("left end");
  game.shot("world-map-left-end");
}

INSTANTIATE_TEST_SUITE_P(, WorldMapEnds,
                         testing::Values(Device{.width = 640, .height = 1136}, Device{.width = 720, .height = 1280},
                                         Device{.width = 1280, .height = 1400}),
                         [](const testing::TestParamInfo<Device>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(WorldMap, TheRankingShowsThePlayersPlaceAmongTheCast) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  // Five won quests' worth of rating, which the result shows as 3,075.
  const auto account = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  account->quizGenreRatings = IntList{75000};
  game.server->accounts.save(account->uid, account);
  openWorld(game);
  game.tap("WorldScene/rankingButton");
  game.waitFor("RankingDialog/closeButton");
  settle(game);
  game.waitForText("You: #");
  game.shot("world-ranking");
  // The tabs bear names; the two of the rating's single content that stay hidden leave no label behind.
  for (const char* name : {"Ranks", "Rating", "Knight"}) EXPECT_TRUE(game.sees(name)) << name;
  game.tapText("Rating");
  settle(game);
  game.shot("world-ranking-rating");
  EXPECT_TRUE(game.sees("Overall"));
  EXPECT_FALSE(game.sees("Knight"));
  EXPECT_EQ(shown::at("RankingDialog/contentTab/label").size(), 1U);
  // The player's points are the rating that the result and the profile show, grouped by thousands.
  EXPECT_EQ(UserDataWrapper::wrapper().getConvertedQuizGenreRating(0), 3075);
  game.waitForText("Record: 3,075");
  game.tap("RankingDialog/closeButton");
  game.waitUntilGone("RankingDialog");
  EXPECT_EQ(game.server.count(Requests::GENERAL_RANKING_INFO), 1);
}

TEST(WorldMap, ARankingAnswerOfTheWrongShapeShowsWhatItCan) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  auto info = make<RankingInfo>();
  info->type = RankingDialog::TYPE_TIME;
  info->myRoughPlace = 0;
  auto record = make<RankingRecord>();
  record->playerName = "<b>Ink</b>";
  record->point = 174000;
  info->topRecords = RecordList<RankingRecord>::makeEmpty();
  info->topRecords.push_back(nullptr);
  info->topRecords.push_back(record);
  auto rankings = IntMap<Value>::makeEmpty();
  rankings.set(3, Value(RecordList<RankingInfo>(std::vector<Ref<RankingInfo>>{info, nullptr})));
  rankings.set(4, Value("not a list"));
  rankings.set(5, Value(RecordList<RankingInfo>::makeEmpty()));
  game.server->on(Requests::GENERAL_RANKING_INFO, [rankings] { return Value(rankings); });
  openWorld(game);
  game.tap("WorldScene/rankingButton");
  game.waitForText("01:00.00");
  game.waitForText("You are not ranked yet");
  // A ranking without contents shows no rows, not those of the ranking before it.
  const auto rows = [&game] { return game.find("RankingDialog/topRecordList").as<List>()->dataProvider()->length(); };
  EXPECT_EQ(rows(), 1);
  game.tap("RankingDialog/rankingTab/tab1");
  settle(game);
  EXPECT_EQ(rows(), 0);
  EXPECT_FALSE(game.find("RankingDialog/contentTab/tab0"));
  game.tap("RankingDialog/closeButton");
  game.waitUntilGone("RankingDialog");

  game.server->on(Requests::GENERAL_RANKING_INFO, [] { return Value(); });
  game.tap("WorldScene/rankingButton");
  game.waitFor("RankingDialog/closeButton");
  game.tap("RankingDialog/closeButton");
  game.waitUntilGone("RankingDialog");
}

TEST(WorldMap, TheStoryGroupOffersTheChapterAfterTheLastOneCleared) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openWorld(game);
  const auto player = game.account();
  Bytes& flags = player->playableZones.edit();
  if (flags.size() <= 12) flags.resize(13);
  flags[11] |= UserData::ZONE_CLEARED_MASK | UserData::ZONE_PLAYED_MASK;
  game.server->accounts.save(player->uid, player);

  MatchingAreaData area(true, 1);
  area.setChallengeableStory(game.ask(PacketUtil::createWithInt(Requests::QUEST_GET_CHALLENGEABLE_STORY, 1)));
  EXPECT_EQ(area.currentChallengeableStoryParam(), (MatchingAreaData::StoryEntry{2, 12, 0}));
  EXPECT_EQ(area.getZone()->id, 12);
  // The chapters already cleared follow the open one, the latest first, to be played again.
  flags[12] |= UserData::ZONE_CLEARED_MASK | UserData::ZONE_PLAYED_MASK;
  game.server->accounts.save(player->uid, player);
  area.setChallengeableStory(game.ask(PacketUtil::createWithInt(Requests::QUEST_GET_CHALLENGEABLE_STORY, 1)));
  ASSERT_EQ(area.getChallengeableStoryNum(), 3);
  EXPECT_EQ(area.getChallengeableStoryParam(0), (MatchingAreaData::StoryEntry{3, 13, 0}));
  EXPECT_EQ(area.getChallengeableStoryParam(1), (MatchingAreaData::StoryEntry{2, 12, 0}));
  EXPECT_EQ(area.getChallengeableStoryParam(2), (MatchingAreaData::StoryEntry{1, 11, 0}));
  // A group that has no stories offers none.
  EXPECT_EQ(game.ask(PacketUtil::createWithInt(Requests::QUEST_GET_CHALLENGEABLE_STORY, 9)).size(), 0);
}

TEST(WorldMap, AWorldInformationWithoutItsLaterPartsOrOfNoShapeStillOpensTheMap) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  openZones(game, {1});
  logInAtHome(game);
  const ByteList flags = game.account()->playableZones;
  for (const Value& answer : {Value::array({Value(flags), Value(ValueList::makeEmpty())}), Value("garbled")}) {
    game.server->on(Requests::GENERAL_INFO_WORLD, [answer] { return answer; });
    goToTheWorld(game);
    // No count of parties shows no badge, and without a small talk its entry plays nothing.
    EXPECT_FALSE(game.find("WorldScene/btn_enterNum/notice"));
    EXPECT_FALSE(game.find("WorldScene/btn_story/notice"));
    EXPECT_TRUE(game.find("WorldScene/area1"));
    game.tap("WorldScene/btn_smalltalk");
    settle(game);
    EXPECT_EQ(game.server.count(Requests::GENERAL_SHOW_SMALLTALK), 0);
    EXPECT_FALSE(game.find("TalkScene"));
    game.tap("ResidentMenuUI/btn_home");
    game.waitFor("HomeScene");
    settle(game);
  }
}

/// The highest the small talk's character comes within two seconds, in points above its rest.
double highestHop(Game& game) {
  const auto hop = game.find("WorldScene/btn_smalltalk/hop");
  double highest = 0;
  for (int frame = 0; frame < 120 && hop; ++frame) {
    highest = std::max(highest, -hop->y());
    game.wait(1.0 / 60);
  }
  return highest;
}

TEST(WorldMap, TheSmallTalksCharacterCallsUntilItsTalkHasBeenHeard) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openWorld(game);
  const auto chara = game.find("WorldScene/btn_smalltalk/chara").as<Image>();
  ASSERT_TRUE(chara);
  ASSERT_TRUE(chara->texture());
  EXPECT_EQ(chara->texture()->name(), "world0@btn_chara6");
  EXPECT_TRUE(game.find("WorldScene/btn_smalltalk/notice"));
  EXPECT_GT(highestHop(game), 6);
  game.shot("world-small-talk");

  game.tap("WorldScene/btn_smalltalk");
  game.waitForText("Psst. The Room No. entry counts the parties that want players.");
  game.shot("world-small-talk-lines");
  hearTalk(game);
  game.waitFor("WorldScene/btn_story");
  settle(game);
  EXPECT_EQ(game.server.count(Requests::GENERAL_SHOW_SMALLTALK), 1);
  EXPECT_EQ(game.account()->smallTalkId, 1);
  EXPECT_TRUE(UserDataWrapper::wrapper().isShownSmallTalk());
  EXPECT_FALSE(game.find("WorldScene/btn_smalltalk/notice"));
  // Heard, the character rests where it stood, and stays in view.
  EXPECT_EQ(highestHop(game), 0);
  EXPECT_TRUE(game.find("WorldScene/btn_smalltalk/chara"));

  // Heard once, it plays again at a tap and asks the server nothing.
  game.tap("WorldScene/btn_smalltalk");
  game.waitForText("Psst. The Room No. entry counts the parties that want players.");
  hearTalk(game);
  game.waitFor("WorldScene/btn_story");
  EXPECT_EQ(game.server.count(Requests::GENERAL_SHOW_SMALLTALK), 1);

  // A new map does not call for it either.
  goToTheWorld(game);
  EXPECT_FALSE(game.find("WorldScene/btn_smalltalk/notice"));
  EXPECT_EQ(highestHop(game), 0);
  EXPECT_TRUE(game.find("WorldScene/btn_smalltalk/chara"));
}

TEST(WorldMap, ASmallTalkOfACharacterWithoutAPictureStillOpensTheMap) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.server.rewrite(Requests::GENERAL_INFO_WORLD, [](server::Answer& answer) {
    const auto talk = answer.value.getOr(3).as<TalkDef>();
    ASSERT_TRUE(talk);
    talk->showCharaId = 99;
  });
  openWorld(game);
  EXPECT_EQ(game.find("WorldScene/btn_smalltalk/chara").as<Image>()->texture()->name(), "ui0@clear");
  game.tap("WorldScene/btn_smalltalk");
  game.waitForText("Psst. The Room No. entry counts the parties that want players.");
}

}  // namespace
}  // namespace vyx
