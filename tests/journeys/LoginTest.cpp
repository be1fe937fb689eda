/*
 * Plays the way from the title screen into the game, and the ways it can fail, against the test's
 * own server. A test first shapes that server through a saved account, a switch, an injected fault
 * or a rewritten answer, and only then touches the title, since that touch sets off the requests.
 * Going back to the title after a login lets one game log in several times. The last two tests
 * stay on the title and look at its buttons.
 */
#include <fmt/core.h>

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "support/app/Game.h"
#include "ui/Hub.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using Progress = NoticeFlagData;

// The destinations are different kinds of text: this one marks the case where home opens without a
// dialog, WORLD is a scene's name, and the two below are paths that can be waited for as they
// stand.
constexpr std::string_view HOME = "Your reading room";
constexpr std::string_view WORLD = "WorldScene";
/// The first chapter's talk, which its room plays at once at that step; later, the story's rooms.
constexpr std::string_view FIRST_STORY = "TalkScene/btn_skip";
constexpr std::string_view STORY_ROOMS = "MatchingScene/btn_storyselect";

/// Touches the title and closes the dialog that follows.
void touchTitleUntil(Game& game, std::string_view text) {
  game.tap("TitleScene/quad");
  game.waitForText(text);
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
}

/// Touches the title and waits for the screen that it leads to, which a dialog stands for while it is being built:
/// the player then goes home. A new title follows.
void logInTo(Game& game, std::string_view destination) {
  // Any destination but HOME is taken as the text of a message dialog, which has to be closed
  // before home can show.
  if (destination == HOME) {
    game.tap("TitleScene/quad");
  } else {
    touchTitleUntil(game, destination);
  }
  game.waitFor("HomeScene");
  Navigator::get().toTitle();
  game.waitFor("TitleScene");
}

// All routes run in one game, so each row overwrites the progress that the row before it left.
// Progress 5 comes twice: with the first login done it leads home, without it to the story's
// rooms.
TEST(Login, SendsThePlayerOnByTutorialProgress) {
  struct Route {
    std::int32_t progress;
    bool doneFirstLogin;
    std::string_view destination;
    std::int32_t state;
  };
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  for (const Route& route : {Route{4, true, FIRST_STORY, Hub::STATE_QUEST},
                             {5, true, HOME, Hub::STATE_HOME},
                             {6, true, WORLD, Hub::STATE_QUEST},
                             {8, true, HOME, Hub::STATE_HOME},
                             {7, true, WORLD, Hub::STATE_QUEST},
                             {11, true, HOME, Hub::STATE_HOME},
                             {5, false, STORY_ROOMS, Hub::STATE_QUEST}}) {
    SCOPED_TRACE(route.progress);
    const auto player = game.account();
    // The account is changed and saved before the touch, so that the login meets this row's
    // progress.
    player->noticeFlagData->tutorialProgress = route.progress;
    player->doneFirstLogin = route.doneFirstLogin;
    game.server->accounts.save(player->uid, player);
    game.tap("TitleScene/quad");
    if (route.destination == WORLD || route.destination == FIRST_STORY || route.destination == STORY_ROOMS) {
      // The world is waited for by its story button, not just by its scene.
      game.waitFor(route.destination == WORLD ? "WorldScene/btn_story" : route.destination);
      EXPECT_EQ(Hub::get().currentState(), route.state);
      Navigator::get().toTitle();
      game.waitFor("TitleScene");
      continue;
    }
    game.waitFor("HomeScene");
    EXPECT_EQ(Hub::get().currentState(), Hub::STATE_HOME);
    Navigator::get().toTitle();
    game.waitFor("TitleScene");
  }
  EXPECT_EQ(DataStorage::getLocalData()->playerName, "Robin");
  EXPECT_EQ(DataStorage::getLocalData()->friendKey, "10001");
  EXPECT_EQ(game.server.count("setting.dat.1.0"), 0);
}

TEST(Login, AnUnfinishedQuestComesFirst) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  // A resume check answered with a matching result sends the login to the quest, so the request to
  // enter home is never made.
  game.server->on(Requests::GENERAL_CHECK_QUEST_RESUME, [] { return Value(make<QuestMatchingResult>()); });
  game.tap("TitleScene/quad");
  game.waitUntil("the quest", [] { return Engine::containsSceneStack<QuestScene>(); });
  EXPECT_EQ(Engine::getSceneFromStack<QuestScene>()->getResumeState(), QuestScene::RESUME_INITIALIZING);
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_HOME), 0);
  // This quest has no server to resume it.
  game.allowLock();
}

TEST(Login, DownloadsNewerMasterDataOnce) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto newer = game.server->staticArea.masterData().record<GameDef>();
  // The raised version has to agree in three places: the record, the file's name and the entrance
  // answer. From version 1, say, the file would be setting.dat.2.0.
  const std::int32_t version = ++newer->version;
  newer->dict->uitext.set("%title.motto", "Second edition");
  const std::string file = fmt::format("setting.dat.{}.0", version);
  game.server.inject(file, Fault::body(CompatibleDataIO::encodeAsServer(newer)));
  game.server.rewrite("entrance", [version](server::Answer& answer) {
    ValueList items = answer.value.items();
    // Only the first item is replaced; the rest of the answer stays as the server gave it.
    items[0] = Value::ofInts({Requests::ENTRANCE_RESPONSE_OK, version});
    answer.value = items;
  });

  logInTo(game, HOME);
  EXPECT_EQ(GameSetting::def()->version, version);
  EXPECT_TRUE(game.sees("Second edition"));
  // The entrance names the same version again, which the game now holds, so the count of downloads
  // stays at one.
  logInTo(game, HOME);
  EXPECT_EQ(game.server.count(file), 1);
}

TEST(Login, ASecondTouchMeanwhileDoesNothing) {
  Game game;
  // The delay keeps the first request unanswered while the second touch lands.
  game.server.inject("entrance", Fault::delay(2000));
  game.tap("quad");
  game.tap(Point(320, 400));
  game.waitForText("terms of service");
  EXPECT_EQ(game.server.count("entrance"), 1);
}

TEST(Login, AfterMaintenanceTheTitleWorksAgain) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.expectWarning("error response");
  game.waitFor("TitleScene");
  game.server->switches.maintenance = true;
  game.tap("quad");
  game.waitForText("closed for maintenance");
  game.tapText("Learn more");
  game.tap("WebViewDialog/close");
  // Maintenance has to end before the next login, which shows that the same title still takes a
  // touch.
  game.server->switches.maintenance = false;
  logInTo(game, HOME);
}

TEST(Login, ARequiredUpdateLeadsToTheStore) {
  Game game({.platform = "ios"});
  game.server->switches.updateRequired = true;
  touchTitleUntil(game, "the App Store");
  EXPECT_THAT(game.openedUrls, testing::ElementsAre("https://store.example/ios/vyx"));
  EXPECT_FALSE(Engine::isLoadingShown());
}

TEST(Login, WithoutAServerTheTitleWaitsForAnotherTouch) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.expectWarning("IO_ERROR");
  game.waitFor("TitleScene");
  // The server stops only once the title is up, so it is the touch that meets the lost connection.
  game.server.stop();
  game.tap("quad");
  game.waitForText("cannot be reached");
  game.tapText("Close");
  game.server.start();
  logInTo(game, HOME);
}

TEST(Login, AnAnswerWithoutAPlayerEndsOnANewTitle) {
  Game game;
  game.expectWarning("handleComplete failed");
  // The answer becomes a list holding a single string, from which no player can be read, so the
  // user data must stay uninitialized.
  game.server.rewrite(Requests::GENERAL_INIT_AT_LOGIN,
                      [](server::Answer& answer) { answer.value = Value::array({"?"}); });
  touchTitleUntil(game, "could not be read");
  EXPECT_FALSE(UserDataWrapper::isInitialized());
}

TEST(Title, ShowsTheNews) {
  Game game;
  game.tap("btn_info");
  game.waitFor("WebViewDialog");
  game.shot("news");
  game.expectStill();
  game.tap("WebViewDialog/close");
  game.waitUntilGone("WebViewDialog");
  // Reading the news must not start a login.
  EXPECT_EQ(game.server.count("entrance"), 0);
}

TEST(Title, HidesTheGuestEntryWhenTheMasterDataForbidsIt) {
  Game game;
  // Seeing the button first proves that its later absence comes from the flag.
  game.waitFor("btn_trial");
  GameSetting::def()->screening->flags[ScreeningDef::FLAG_RENTAL_DISABLED] = 1;
  // The title on show was built before the flag changed, so the scene is recovered; waiting for
  // another of its buttons makes sure that it is back before the absence is checked.
  Engine::recoverScene();
  game.waitFor("btn_info");
  EXPECT_FALSE(game.find("btn_trial"));
}

}  // namespace
}  // namespace vyx
