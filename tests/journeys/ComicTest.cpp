/*
 * Plays the prologue comic from the title screen through a simulated game and server, and checks
 * when it moves on, what it loads and how it ends. Most tests tap the title's button and follow
 * the comic by the animation its skeleton shows, which one helper turns into a step name and
 * another waits for. Some put their own pages, a wrong value or a dropped connection in place of
 * the server's answer first, since the tap is what requests it.
 */
#include <fmt/core.h>

#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "protocol/ValueJson.h"
#include "scene/comic/ComicScene.h"
#include "sound/SoundManager.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

constexpr Point ON_THE_PAGE(320, 500);

/// "002/1_loop" for that animation of the second page; empty while none shows.
std::string playing(const Game& game) {
  // The last three characters of the resource name are the page number, so a name ending in
  // "prologue002" in state "1_loop" gives "002/1_loop".
  const auto model = game.find("pageGroup/SkeletonSkitModel").as<SkeletonModel>();
  return model && model->isShown()
             ? model->resourceName().substr(model->resourceName().size() - 3) + "/" + model->state()
             : "";
}

// The match is exact: "001/1" waits for the step's opening animation, "001/1_loop" for the loop
// that follows it.
void waitForStep(Game& game, const std::string& step, SourcePlace at = SourcePlace::current()) {
  game.waitUntil(
      "the step " + step, [&] { return playing(game) == step; }, at);
}

/// Opens a comic of these pages, with the art of the real one.
void openComic(Game& game, const std::string& pages) {
  // The pages are captured by value, because the answer may be rewritten after this function has
  // returned and the caller's string is gone.
  game.server.rewrite("direct", [pages](server::Answer& answer) {
    answer.value = recordFromJson<ComicDef>(Json::parse(R"({"name": "prologue", "paragraph": )" + pages + "}"));
  });
  game.tap("btn_manga");
}

TEST(Comic, IsReadToItsEndAndReturnsToTheTitle) {
  Game game;
  game.tap("btn_manga");
  const auto read = [&game](const std::string& step, const std::string& shot = {}) {
    waitForStep(game, step + "_loop");
    // The loop must still play after this wait, which shows that the step holds until the tap.
    game.wait(2);
    if (!shot.empty()) game.shot(shot);
    EXPECT_EQ(playing(game), step + "_loop");
    game.tap(ON_THE_PAGE);
  };

  read("001/1", "comic-start");
  read("001/2");
  read("001/3", "comic-page-1");
  // A single tap leads from the loop of 001/3 to that of 002/2, so whatever plays between them
  // passes without one.
  read("002/2");
  EXPECT_EQ(SoundManager::getplayingMusicName(), "9");
  read("002/3", "comic-page-2");
  read("003/1");
  read("003/2");
  read("003/3", "comic-page-3");
  read("004/2", "comic-page-4");
  game.waitFor("TitleScene");
  EXPECT_EQ(game.server.count("entrance"), 0);
}

TEST(Comic, IsSkippedOnlyWhenThatIsConfirmed) {
  Game game;
  game.tap("btn_manga");
  waitForStep(game, "001/1_loop");
  game.tap("btn_skip");
  game.waitForText("Skip the rest");
  game.shot("comic-skip");
  game.tapText("Cancel");
  game.wait(2);
  EXPECT_EQ(playing(game), "001/1_loop");

  game.tap("btn_skip");
  game.tapText("Confirm");
  game.waitFor("TitleScene");
}

TEST(Comic, ATapHurriesAStepAndTheNextOneMovesOnAndCutsItsVoice) {
  Game game;
  openComic(game,
            R"([{"sentences": [{"voiceId": 101, "event": 0, "paramStr": "3_loop"}, {"voiceId": -1, "event": -1}]}])");
  waitForStep(game, "001/3_loop");
  game.tap(ON_THE_PAGE);
  game.tap(ON_THE_PAGE);
  game.wait(0.35);
  // Two taps in quick succession leave the step and its voice running; only the later third tap
  // moves on.
  EXPECT_EQ(playing(game), "001/3_loop");
  EXPECT_TRUE(SoundManager::hasVoicePlayingList());

  game.tap(ON_THE_PAGE);
  // Checked without a wait, so the tap itself must change the step. The new step has no voice
  // (-1), so an empty list means the old one was cut.
  EXPECT_EQ(playing(game), "001/2");
  EXPECT_FALSE(SoundManager::hasVoicePlayingList());
}

TEST(Comic, StepsChangeTheMusicAndMoveOnTheirTimeAfterTheAnimation) {
  Game game;
  openComic(game, R"([{"sentences": [
    {"voiceId": -1, "event": 1, "paramInt": 3, "paramStr": "name: 5, volume: 0.25, fade:", "forceTime": 1.2},
    {"voiceId": -1, "event": 1, "paramStr": "fade:0.5", "forceTime": 1},
    {"voiceId": -1, "event": 1, "paramInt": 3, "paramStr": "volume:1.5"}]}])");
  waitForStep(game, "001/1");
  EXPECT_EQ(SoundManager::getplayingMusicName(), "5");
  EXPECT_DOUBLE_EQ(SoundManager::musicVolume(), 0.25);
  const std::uint32_t began = Engine::now;

  waitForStep(game, "001/2");
  constexpr double FIRST_ANIMATION_MILLIS = 1440;
  // The step's time starts after its animation: 1440 + 1200 = 2640 ms, give or take 70.
  EXPECT_NEAR(Engine::now - began, FIRST_ANIMATION_MILLIS + 1200, 70);
  EXPECT_EQ(SoundManager::getplayingMusicName(), "5");
  game.wait(1);
  EXPECT_EQ(SoundManager::getplayingMusicName(), "");

  waitForStep(game, "001/3");
  // Without a "name:", paramInt picks the music; in the first step the name 5 won over paramInt 3.
  // The volume of 1.5 is held to 1.
  EXPECT_EQ(SoundManager::getplayingMusicName(), "3");
  EXPECT_DOUBLE_EQ(SoundManager::musicVolume(), 1);
}

TEST(Comic, LoadsSixPagesAheadAndPassesOverEmptyOnes) {
  Game game;
  const auto path = [](int page, std::string_view kind) {
    return fmt::format("rsrc/comic/comic-prologue{:03}.{}", page, kind);
  };
  // Pages 5 to 10 are served with the first page's art.
  for (int page = 5; page <= 10; ++page) {
    for (const auto* kind : {"atlas", "skel"})
      game.server.inject(path(page, kind), Fault::body(game.server->staticArea.read(path(1, kind)).value()));
  }
  const std::string page = R"({"sentences": [{"voiceId": -1, "event": -1, "forceTime": 0.1}]})";
  // Pages 3 to 9 are empty, so the tenth follows the second.
  openComic(game, "[" + page + "," + page + ", {}, {}, {}, {}, {}, {}, {}," + page + "]");

  waitForStep(game, "001/1");
  // On page 1 the loading reaches page 1 + 6 = 7 and not 8; on page 2 it reaches 8 and not 9.
  EXPECT_EQ(game.server.count(path(7, "skel")), 1);
  EXPECT_EQ(game.server.count(path(8, "atlas")), 0);
  waitForStep(game, "002/1");
  EXPECT_EQ(game.server.count(path(8, "skel")), 1);
  EXPECT_EQ(game.server.count(path(9, "atlas")), 0);
  waitForStep(game, "010/1");
  game.waitFor("TitleScene");
}

TEST(Comic, EndsAlsoWithoutPagesOrWithoutItsAnimation) {
  Game game;
  game.expectWarning("absent");
  for (const char* pages :
       {"[]", R"([null, {"sentences": [null, {"voiceId": -1, "paramStr": "absent", "forceTime": 1}]}])"}) {
    openComic(game, pages);
    game.waitFor("ComicScene");
    game.waitFor("TitleScene");
  }
}

TEST(Comic, ASkipConfirmedAfterItsEndDoesNothing) {
  Game game;
  game.waitFor("TitleScene");
  int ends = 0;
  ComicScene::show(make<ComicDef>(), game.bind([&ends] { ++ends; }));
  game.tap("btn_skip");
  // The dialog must be open before the comic ends, or the late confirmation would not be tested.
  ASSERT_EQ(ends, 0);
  game.waitUntil("the end", [&ends] { return ends > 0; });
  game.tapText("Confirm");
  game.wait(2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Engine::isTouchInputLocked());
}

TEST(Comic, ItsRequestHoldsTheTitleAndAFailureFreesItAgain) {
  Game game;
  game.allowAnyWarning();
  game.server.inject("direct", Fault::drop());
  game.tap("btn_manga");
  game.tap(ON_THE_PAGE);
  EXPECT_TRUE(Engine::isTouchInputLocked());

  game.tap("quad");
  game.waitFor("OpeningScene");
  // One request in all: the tap made under the lock did not start the game, the one after the
  // failure did.
  EXPECT_EQ(game.server.count("entrance"), 1);
}

TEST(Comic, AnotherAnswerEndsInTheErrorDialogAndANewTitle) {
  Game game;
  game.expectWarning("response");
  game.server.rewrite("direct", [](server::Answer& answer) { answer.value = "no comic"; });
  // Held so that its disposal can be seen; a wait for "TitleScene" alone could be met by the old
  // title.
  const auto title = game.waitFor("TitleScene");
  game.tap("btn_manga");
  game.waitForText("could not be read");
  game.tap("MessageDialog/btn0");
  game.waitUntil("the old title's end", [&title] { return title->isDisposed(); });
  game.waitFor("TitleScene");
}

}  // namespace
}  // namespace vyx
