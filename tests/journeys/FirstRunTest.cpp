/*
 * Plays a new player's first run through the screens, from the title over terms, name and gender,
 * and job to the first story, and checks what the client, the server's account and the device's
 * storage hold. Further tests break the path off, by restarts, a declined agreement, bad input and
 * refused requests, and check where it resumes. The helpers enterName and chooseMage each carry
 * one screen through its confirmation, so they must be called in that order and only while their
 * screen is up.
 */
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/display/ContainerButton.h"
#include "support/app/Game.h"
#include "ui/Hub.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using Progress = NoticeFlagData;

constexpr std::string_view TERMS = "agree to the terms";
/// The talk of the first story's chapter, which its room plays at once.
constexpr std::string_view FIRST_STORY = "TalkScene/btn_skip";

void enterName(Game& game, const std::string& name) {
  game.tap("woman/btn");
  game.tap("playerName");
  game.type(name);
  game.tap("InputGenderAndPlayerNamePhase/btn_ok");
  game.tapText("Confirm");
}

void chooseMage(Game& game) {
  game.tapText("Mage");
  game.tap("JobSelectPhase/btn_ok");
  game.tapText("Confirm");
}

// Needs a btn_ok on screen, since the button found is dereferenced at once; its enabled state is
// how a screen tells that its input is complete.
bool canDecide(Game& game) {
  return game.find("btn_ok").as<ContainerButton>()->enabled();
}

TEST(FirstRun, LeadsFromTheTitleToTheFirstStory) {
  Game game;
  game.waitFor("TitleScene");
  game.wait(5.3);
  game.shot("title");
  game.tap("quad");

  game.waitForText(TERMS);
  game.shot("terms");
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_OPENING), 2);
  game.tapText("Read the terms");
  game.waitFor("WebViewDialog");
  game.shot("terms-page");
  game.tap("WebViewDialog/close");
  game.tapText("Agree");

  game.tap("woman/btn");
  game.tap("playerName");
  game.type("ひかり");
  game.shot("name");
  game.tap("btn_ok");
  game.waitForText("Girl\nName: ひかり");
  game.shot("name-confirmation");
  game.expectStill();
  game.tapText("Confirm");

  game.waitFor("JobSelectPhase");
  EXPECT_FALSE(canDecide(game));
  // Two jobs are tapped so that the later one must win: the text waited for is the Mage's, and the
  // deck index checked at the end is JOB_LOGIC.
  game.tapText("Knight");
  game.tapText("Mage");
  game.waitForText("Mages strike");
  game.shot("job-choice");
  game.expectStill();
  game.tap("JobSelectPhase/btn_ok");
  game.tapText("Confirm");
  game.waitUntilGone("JobSelectPhase");
  game.shot("opening");
  EXPECT_FALSE(game.find("btn_ok"));

  game.waitFor(FIRST_STORY);
  game.shot("first-story-talk");
  const UserDataWrapper& player = UserDataWrapper::wrapper();
  // The client's copy and the server's account go through the same checks, so a value that reached
  // just one of them fails.
  for (const auto& record : {UserDataWrapper::data(), game.account()}) {
    EXPECT_EQ(record->playerName, "ひかり");
    EXPECT_EQ(record->gender, 1);
    EXPECT_EQ(record->currentDeckIndex, BookDef::JOB_LOGIC);
    EXPECT_TRUE(record->doneFirstLogin);
    EXPECT_EQ(record->noticeFlagData->tutorialProgress, Progress::PROGRESS_FIRST_STORY);
  }
  EXPECT_EQ(player.getCurrentLeaderBook()->bookId, 3001);
  EXPECT_TRUE(player.isPlayableZone(1));
  EXPECT_EQ(DataStorage::getLocalData()->playerName, "ひかり");
  EXPECT_EQ(Hub::get().currentState(), Hub::STATE_QUEST);
  EXPECT_EQ(game.server.count("bg-opening.png"), 1);
}

class FirstRunOnAPhone : public testing::TestWithParam<std::string> {};

// The story is reached twice, with a return to the title between, so the count of 1 shows that the
// second entry sends no token again. The token stored for the account must equal the one in the
// device's data.
TEST_P(FirstRunOnAPhone, AlsoReportsThePushTokenOnce) {
  Game game({.platform = GetParam(), .width = 720, .height = 1440});
  game.tap("quad");
  game.tapText("Agree");
  enterName(game, "Robin");
  chooseMage(game);
  game.waitFor(FIRST_STORY);
  Navigator::get().toTitle();
  game.tap("TitleScene/quad");
  game.waitFor(FIRST_STORY);

  EXPECT_EQ(game.server.count(Requests::GENERAL_PUSH_TOKEN), 1);
  EXPECT_EQ(game.server->accounts.load(game.account()->uid, "pushToken").text(),
            DataStorage::getLocalData()->pushToken);
}

// The empty prefix leaves the suite's name bare, and the platform string itself becomes the end of
// each test's name.
INSTANTIATE_TEST_SUITE_P(, FirstRunOnAPhone, testing::Values("ios", "android"),
                         [](const auto& it) { return it.param; });

// Each run is a new Game on the same World, so only what was saved there carries over, while the
// request counts start afresh with each run.
TEST(FirstRun, ARestartAfterEachStepResumesAtTheNext) {
  const World world;
  playEarlier(world, [](Game& game) {
    game.server->on(Requests::PACKET_WATCHED_DEMO_MOVIE,
                    []() -> Value { throw server::Refusal(Requests::RESPONSE_CONGESTION); });
    game.allowAnyWarning();
    game.tap("quad");
    game.tapText("Agree");
    game.waitForText("very crowded");
    game.tap("MessageDialog/btn0");
    game.waitFor("TitleScene");
  });
  // The earlier agreement holds although the request after it was refused: this run reaches the
  // name with no tap on Agree and sends the refused request once more. In the next run, after its
  // success, the count is 0.
  playEarlier(world, [](Game& game) {
    game.tap("quad");
    game.waitFor("playerName");
    EXPECT_EQ(game.server.count(Requests::PACKET_WATCHED_DEMO_MOVIE), 1);
  });
  playEarlier(world, [](Game& game) {
    game.tap("quad");
    enterName(game, "Robin");
    game.waitFor("JobSelectPhase");
    EXPECT_EQ(game.server.count(Requests::PACKET_WATCHED_DEMO_MOVIE), 0);
  });
  // No name is entered here; the job screen must come up by itself from the name saved in the run
  // before.
  playEarlier(world, [](Game& game) {
    game.tap("quad");
    chooseMage(game);
    game.waitUntilGone("JobSelectPhase");
  });

  Game game(world);
  game.tap("quad");
  game.waitFor(FIRST_STORY);
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_OPENING), 0);
  EXPECT_EQ(game.server.count("uiid"), 0);
  EXPECT_EQ(UserDataWrapper::data()->playerName, "Robin");
}

TEST(FirstRun, DecliningTheTermsReturnsToTheTitle) {
  Game game;
  game.tap("quad");
  game.tapText("Decline");
  game.tap("TitleScene/quad");
  game.waitForText(TERMS);
  EXPECT_EQ(game.server.count(Requests::PACKET_CHECKED_TERMS_OF_SERVICE), 0);
}

// The field cuts what is typed at six characters: "A" and "lexandra" make nine, of which "Alexan"
// stays. The name is then valid, but btn_ok stays disabled until a gender is chosen.
TEST(FirstRun, TheCardNeedsAGenderAndTwoToSixCharacters) {
  Game game{savedAt(Progress::PROGRESS_GENDER_AND_NAME)};
  game.tap("quad");
  game.tap("playerName");
  EXPECT_FALSE(game.find("nameNG"));
  game.type("A");
  game.shot("name-too-short");
  EXPECT_TRUE(game.find("nameNG"));
  game.type("lexandra");
  EXPECT_FALSE(game.find("nameNG"));
  EXPECT_FALSE(canDecide(game));

  game.tap("man/btn");
  game.tap("btn_ok");
  game.waitForText("Boy\nName: Alexan\n");
  game.tapText("Cancel");
  game.tap("playerName");
  game.pressKey(Key::END);
  // Six backspaces from the end empty the field. An emptied field shows nameNG, while one not yet
  // typed in did not, and the chosen gender alone does not enable btn_ok.
  for (int i = 0; i < 6; ++i) game.pressKey(Key::BACKSPACE);
  EXPECT_TRUE(game.find("nameNG"));
  EXPECT_FALSE(canDecide(game));
  EXPECT_EQ(game.server.count(Requests::PACKET_SET_FIRSTLOGIN_INFO), 0);
}

TEST(FirstRun, ARefusedNameOrJobLeavesItsDialogOpen) {
  Game game{savedAt(Progress::PROGRESS_GENDER_AND_NAME)};
  // Only the job request gets a made-up answer, 1, which the client must take as a refusal; the
  // name goes to the server's usual handling.
  game.server->on(Requests::PACKET_SELECT_JOB_AND_FIRSTLOGIN, [] { return Value::ofInt(1); });
  game.tap("quad");
  // Three spaces satisfy the length rule, so btn_ok lets them through and the refusal comes after
  // the confirmation. Entering "Al" straight afterwards works only if the name screen is still
  // open.
  enterName(game, "   ");
  game.waitForText("That name cannot");
  game.tapText("Close");
  enterName(game, "Al");

  chooseMage(game);
  game.waitForText("That job is not open");
  game.tapText("Close");
  // Choosing another job proves that the screen still takes input after the refusal, and
  // doneFirstLogin must not have been set by the failed request.
  game.tapText("Rogue");
  game.waitForText("Rogues poison");
  EXPECT_FALSE(UserDataWrapper::data()->doneFirstLogin);
}

}  // namespace
}  // namespace vyx
