#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/TaskQueue.h"
#include "data/player/UserDataWrapper.h"
#include "journeys/AtHome.h"
#include "journeys/MemoryUse.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "platform/display/Image.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

bool holdsTexture(std::string_view name) {
  return std::ranges::any_of(TextureRegistry::all(), [&](const Texture* texture) { return texture->name() == name; });
}

/// The first card and its right answer, turn after turn, until the battle is over or the turns run out.
void answerUntilTheEnd(Game& game, QuestScene& scene, server::Battle& battle, int turns = 400) {
  for (int turn = 0; turn < turns && !battle.isOver(); ++turn) {
    if (scene.isInQuizChoicePhase() && game.find("choice0/choice")) game.tap("choice0/choice");
    if (scene.getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER && battle.humanCorrectOption() >= 0)
      game.tap("option" + std::to_string(battle.humanCorrectOption()) + "/option");
    game.wait(0.5);
  }
}

/// A player at home goes into a battle of the first zone, readies a party quiz, wins it and reads its result. The
/// figures are printed for the record: they hold the stand-in and the fixtures of this process too. What is checked is
/// that the screen before leaves no texture behind, since with a software renderer the textures lie in the client's own
/// memory. With VYX_TEXTURE_DUMP set, every texture alive at home and in the battle is listed.
TEST(Memory, ABattleHoldsOnlyWhatItShows) {
  setenv("LP_NUM_THREADS", "0", 1);
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  logInAtHome(game);
  settle(game);
  ASSERT_TRUE(holdsTexture("bg-home0"));
  const Footprint home;
  report("home", home);
  if (std::getenv("VYX_TEXTURE_DUMP")) std::printf("%s\n", TextureRegistry::dump().c_str());
  std::printf("%s", largestTextures(12).c_str());

  const auto matching = game.server->battles.open(UserDataWrapper::data()->uid, 1);
  // A background other than the first, which layouts name before their screen sets its own.
  matching->questData->background = 2;
  const auto battle = game.server->battles.find(matching->sessionId);
  const auto scene = startBattle(game, matching);
  Footprint most;
  for (int turn = 0; turn < 60 && !battle->isOver(); ++turn) {
    if (scene->isInQuizChoicePhase() && game.find("choice0/choice")) game.tap("choice0/choice");
    if (scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER && battle->humanCorrectOption() >= 0)
      game.tap("option" + std::to_string(battle->humanCorrectOption()) + "/option");
    game.wait(0.5);
    if (const Footprint now; now.resident > most.resident) most = now;
  }
  report("battle", most);
  // Home has gone: its backdrop and its sheet would only hold memory. Nor does a battle hold the party quizzes'
  // pictures before its first party quiz.
  EXPECT_FALSE(holdsTexture("bg-home0"));
  EXPECT_FALSE(holdsTexture("home0"));
  EXPECT_FALSE(holdsTexture("collabo0"));
  // The clear's effect comes with the clear.
  EXPECT_FALSE(holdsTexture("efx-questClear"));
  if (std::getenv("VYX_TEXTURE_DUMP")) std::printf("%s\n", TextureRegistry::dump().c_str());
  std::printf("%s", largestTextures(20).c_str());
  RecordProperty("battleResidentMiB", static_cast<int>(most.resident / MIB));
  RecordProperty("battleTextureMiB", static_cast<int>(most.textures / MIB));

  // A party quiz's loading, as its countdown starts it, brings them.
  const auto quiz = make<CollaboQuizDef>();
  quiz->type = CollaboQuizDef::TYPE_FILL_LETTERS;
  const auto loading = make<TaskQueue>();
  scene->setupCollaboQuizPhase(loading, true, quiz);
  loading->startTask();
  game.waitUntil("the party quiz's loading", [&] { return loading->isFinished(); });
  EXPECT_TRUE(holdsTexture("collabo0"));
  report("party quiz", Footprint());

  for (const auto& enemy : battle->setup()->enemies) enemy->hp = 1;
  answerUntilTheEnd(game, *scene, *battle);
  ASSERT_TRUE(battle->isOver());
  waitForResult(game, *scene);
  game.wait(3);
  // The result shows the battle's own background, and loads no other picture of the screen's size for nothing.
  EXPECT_TRUE(holdsTexture("bg-background002"));
  EXPECT_FALSE(holdsTexture("bg-background001"));
  // Nor does it keep the fight's effects, the clear's included, beside its own sheets.
  for (const Texture* texture : TextureRegistry::all())
    EXPECT_FALSE(texture->name().starts_with("efx-")) << texture->name();
  const Footprint result;
  report("result", result);
  std::printf("%s", largestTextures(20).c_str());
}

/// The chat's address list is built once and kept for the run, but its backdrop, a whole screen of pixels, goes with
/// each close and comes back before the next opening shows anything.
TEST(Memory, TheChatsAddressListHoldsItsBackdropOnlyWhileItIsOpen) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  logInAtHome(game);
  settle(game);
  for (int opening = 0; opening < 2; ++opening) {
    game.tap("ResidentMenuUI/btn_chat");
    game.waitFor("ChatAddressListDialog/btn_close");
    const auto backdrop = game.find("ChatAddressListDialog/bg").as<Image>();
    ASSERT_TRUE(backdrop && backdrop->texture()) << "opening " << opening;
    EXPECT_EQ(backdrop->texture()->name(), "bg-night");
    settle(game);
    if (opening == 1) game.shot("chat-address-list-again");
    game.tap("ChatAddressListDialog/btn_close");
    game.waitUntilGone("ChatAddressListDialog");
    settle(game);
    EXPECT_FALSE(holdsTexture("bg-night")) << "after closing " << opening;
  }
}

constexpr std::int32_t COMMON_BOOK = 1001;

/// The reveal of won books is among the largest pictures of the result: a result builds it only when it has books to
/// show, and one that has still plays it.
void playResultThatWins(bool winsBook) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  if (winsBook) {
    game.server.rewrite(VyxServletConstants::QUEST_START_RESULT_SCENE, [](server::Answer& answer) {
      const auto result = answer.value.as<QuestResult>();
      if (!result) return;
      result->rewardItems.push_back(make<ItemParam>(ItemParam::KIND_BOOK, COMMON_BOOK, 1));
      // A book already owned: the points gained and the points after.
      auto book = make<BookData>();
      book->bookId = COMMON_BOOK;
      result->rewardParams.push_back(Value::array({Value(book), Value::ofInts({30, 20})}));
    });
  }
  game.waitFor("TitleScene");
  logInAtHome(game);
  settle(game);
  const auto matching = game.server->battles.open(UserDataWrapper::data()->uid, 1);
  matching->questData->background = 1;
  const auto battle = game.server->battles.find(matching->sessionId);
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = 1;
  const auto scene = startBattle(game, matching);
  answerUntilTheEnd(game, *scene, *battle);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *scene);
  EXPECT_EQ(holdsTexture("_ArchiveGetSkit"), winsBook);

  // Through the pages: the reveal comes with the second, and a tap anywhere moves it on as it moves the pages.
  bool sawReveal = false;
  for (int tap = 0; tap < 80 && !phase.isFreeScroll(); ++tap) {
    game.wait(0.4);
    const auto reveal = game.find("ArchiveGetSkit");
    if (reveal && reveal->visible() && game.find("ArchiveGetSkit/btn_skip")) {
      if (!sawReveal) game.shot("result-book-reveal");
      sawReveal = true;
    }
    game.tap(game.find("RankupSkit/quad") ? game.find("RankupSkit/quad")->getBounds(nullptr).center()
                                          : Point(320, 600));
  }
  EXPECT_TRUE(phase.isFreeScroll()) << game.describe();
  EXPECT_EQ(sawReveal, winsBook);
}

TEST(Memory, AResultWithoutBooksBuildsNoBookReveal) {
  playResultThatWins(false);
}

TEST(Memory, AResultWithABookBuildsItsRevealAndPlaysIt) {
  playResultThatWins(true);
}

}  // namespace
}  // namespace vyx
