/*
 * Plays a guest's way from the title into a room by its number, and checks the packets sent, the
 * place reached and the failures shown. enter() does the tapping, openRoom() scripts the server's
 * two answers, and MatchingRoute stands in for the navigator. openRoom() has to come before the
 * enter() it serves, as its handlers answer the requests that follow.
 */
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "server/Players.h"
#include "sorv/display/ContainerButton.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using testing::ElementsAre;

constexpr std::string_view FAILED = "That room could not be entered.";

// Notes the destination only: no scene opens, and the action passed in is not run.
struct MatchingRoute : Navigator {
  void toMatching(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>&, const Action&) override {
    area = (isStory ? "story " : "zone ") + std::to_string(areaId);
  }

  std::string area;
};

void enter(Game& game, const std::string& text) {
  game.tap("btn_trial");
  game.tap("number");
  game.type(text);
  game.tap("btn0");
}

/// A room that takes the guest, and has them inside at that poll.
void openRoom(Game& game, std::int32_t storyGroupId, int readyAtPoll) {
  // The first number picks the destination: 3 ends as "story 3", while 0 leaves the choice to the
  // last number, "zone 77".
  game.server->on(Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, [storyGroupId](server::Request& request) {
    const auto rental = server::loadPlayer(request.server, request.uid);
    rental->playerName = "Rental";
    return Value::array({rental, Value::ofInts({storyGroupId, 5, 77})});
  });
  // The lambda owns its poll count, so a further openRoom() starts again from zero.
  game.server->on(Requests::GENERAL_DETAIL_MATCHING_ROOM, [readyAtPoll, polls = 0]() mutable {
    return Value::array({Value::ofInt(++polls == readyAtPoll ? 1 : 0), make<MatchingRoomInfo>()});
  });
}

// Needs at least one such request to have been sent, since back() is undefined on an empty list.
Ref<Packet> lastPacket(const Game& game, std::int32_t requestId) {
  return game.server.requests(requestId).back().packet;
}

TEST(GuestEntry, LeadsIntoTheRoomOfAStoryOrAZone) {
  Game game;
  game.allowLock();
  auto& route = runLong<MatchingRoute>();
  game.waitFor("TitleScene");
  Navigator::install(&route);
  openRoom(game, 3, 11);
  enter(game, "4567");
  game.waitUntil("the story's room", [&route] { return route.area == "story 3"; });

  EXPECT_THAT(lastPacket(game, Requests::GENERAL_CHECK_QUEST_RESUME)->payloadInt, ElementsAre(5, 4567));
  const auto entry = lastPacket(game, Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY);
  // A plain number travels negated in the second place. The P form below goes negated in the
  // first, without its leading zeros: P00123 gives -123 and 0.
  EXPECT_THAT(entry->payloadInt, ElementsAre(0, -4567));
  EXPECT_THAT(entry->payloadObj0.text(), testing::MatchesRegex("Guest[1-9]?[0-9]"));
  // The local data keeps the guest's own name, while the player in memory takes the one from the
  // server's answer.
  EXPECT_EQ(DataStorage::getLocalData()->playerName, entry->payloadObj0.text());
  EXPECT_EQ(UserDataWrapper::wrapper().getPlayerName(), "Rental");

  Engine::recoverScene();
  openRoom(game, 0, 1);
  enter(game, "P00123");
  game.waitUntil("the zone's room", [&route] { return route.area == "zone 77"; });
  EXPECT_THAT(lastPacket(game, Requests::GENERAL_CHECK_QUEST_RESUME)->payloadInt, ElementsAre(5, 0));
  EXPECT_THAT(lastPacket(game, Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY)->payloadInt, ElementsAre(-123, 0));
}

TEST(GuestEntry, AnAbsentRoomOrOneThatNeverOpensFailsAndARefusalIsSilent) {
  Game game;
  enter(game, "4567");
  game.waitForText(FAILED);
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");

  openRoom(game, 0, 12);
  enter(game, "4567");
  game.waitForText(FAILED);
  // The client gives up after eleven polls: a room ready at the 11th is entered in the test above,
  // one ready at the 12th is not.
  EXPECT_EQ(game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM), 11);
  game.tap("MessageDialog/btn0");

  game.server->on(Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, [] { return Value::ofInt(1); });
  enter(game, "4567");
  game.waitUntil("the refusal",
                 [&game] { return game.server.count(Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY) == 3; });
  game.waitFor("TitleScene");
  EXPECT_FALSE(game.find("MessageDialog"));
}

TEST(GuestEntry, ThePanelSendsNothingOnCancelOrForNoEntry) {
  Game game;
  const auto canJoin = [&game] { return game.find("btn0").as<ContainerButton>()->enabled(); };
  game.tap("btn_trial");
  game.tap("number");
  game.type("room");
  EXPECT_FALSE(canJoin());
  game.type("4567");
  EXPECT_TRUE(canJoin());
  game.shot("guest-entry");
  game.tap("btn1");

  game.tap("btn_trial");
  EXPECT_FALSE(canJoin());
  game.tap("number");
  // P with a zero amounts to no number, so the button closes the panel and nothing is sent.
  game.type("P0");
  game.tap("btn0");
  game.waitUntilGone("number");
  // Leaves time for a late request to show up before the count.
  game.wait(1);
  EXPECT_EQ(game.server.count("entrance"), 0);
}

// Found with the chat's field: a panel fading out with its shade took the next tap. Here the title's own button,
// tapped again as the cancelled panel fades, opens it again.
TEST(GuestEntry, TheGuestButtonTappedAsTheCancelledPanelFadesOpensItAgain) {
  Game game;
  game.tap("btn_trial");
  game.waitFor("number");
  // Taken as a point, so that the later tap lands on whatever lies on top there.
  const Point guest = game.find("btn_trial")->getBounds(nullptr).center();
  game.tap("btn1");
  // The tap tests something only while the old panel is still fading.
  const Ref<DisplayObject> panel = game.find("dialogSprite");
  ASSERT_TRUE(panel) << "the panel has gone before the tap";
  game.tap(guest);
  game.wait(1);
  EXPECT_TRUE(game.find("number"));
}

}  // namespace
}  // namespace vyx
