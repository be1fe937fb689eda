/*
 * Plays the options menu through the whole client against a test server: handing an account to a
 * second device, focus on the password fields, the list of entries and their dialogs, taps made
 * while the home banner changes, and the full data for filming. Most tests log in on a saved game,
 * open the menu and then go by what the screen shows. The takeover test instead plays two games
 * one after the other on the same accounts. Where the screen is not enough, the checks read the
 * server's codes and request counts or the client's own data.
 */
#include <array>
#include <set>

#include "base/Clock.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/controls/text/TextInput.h"
#include "platform/display/DisplayObjectContainer.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/options/MenuDialog.h"

namespace vyx {
namespace {

constexpr const char* PASSWORD = "quill2026";

// Needs the home screen on show, and returns once the dialog exists, so that callers can tap its
// rows directly.
void openMenu(Game& game) {
  game.tap("ResidentMenuUI/btn_menu");
  game.waitFor("MenuDialog");
}

TEST(OptionsMenu, ItsTakeoverCodeBringsTheAccountToASecondDevice) {
  // Both devices share this world: the second game is built on its accounts, which is how it finds
  // the uid and the code issued in the first.
  const World world;
  playEarlier(world, [](Game& game) {
    game.seed({NoticeFlagData::PROGRESS_MAX, "Wren"});
    logInAtHome(game);
    openMenu(game);
    game.shot("options-menu");
    game.tapText("Transfer account");
    game.tap("passInput");
    game.type(PASSWORD);
    game.tap("repassInput");
    game.type(PASSWORD);
    game.tap("create");
    game.waitFor("TakeOverCodeIssueDialog");
    game.shot("options-takeover-code");
    const std::int32_t uid = game.server->accounts.all().at(0);
    game.waitForText(game.server->takeoverCodes.codeOf(uid));
    game.tap("TakeOverCodeIssueDialog/close");
    game.waitUntilGone("TakeOverCodeIssueDialog");

    // A second code replaces the first, after a warning that names it.
    const std::string first = game.server->takeoverCodes.codeOf(uid);
    game.tapText("Transfer account");
    game.waitForText(first);
    // This button turns the replacement down, so no password dialog may follow and the first code
    // must remain the account's.
    game.tap("MessageDialog/btn1");
    game.waitUntilGone("MessageDialog");
    EXPECT_FALSE(game.find("TakeOverPasswordDialog"));
    EXPECT_EQ(game.server->takeoverCodes.codeOf(uid), first);
  });

  Game game({}, &world.accounts);
  const std::int32_t uid = game.server->accounts.all().at(0);
  // Read before the takeover, which must replace the stored id; read afterwards, it would have
  // nothing to be compared with.
  const std::string ownId = DataStorage::getUiid();
  game.tap("btn_migration");
  game.tap("codeInput");
  game.type(game.server->takeoverCodes.codeOf(uid));
  game.tap("passInput");
  game.type(PASSWORD);
  game.tap("ok");
  game.waitForText("Your account has arrived.");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
  EXPECT_NE(DataStorage::getUiid(), ownId);
  EXPECT_EQ(game.account()->uid, uid);
  EXPECT_FALSE(game.log.has(PASSWORD));
}

// Found by a player: a tap on the outer rim of a password field gave it no caret, and the letters went nowhere.
TEST(OptionsMenu, APasswordFieldTakesATapAnywhereOnItsDrawnBox) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openMenu(game);
  game.tapText("Transfer account");
  game.waitFor("TakeOverPasswordDialog/create");
  // Where the fields stand once the dialog has popped up.
  game.wait(1);
  constexpr double RIM = 3;
  for (const char* name : {"passInput", "repassInput"}) {
    const Ref<TextInput> input = game.find(name).as<TextInput>();
    ASSERT_TRUE(input) << name;
    // The field is drawn just under its input.
    DisplayObjectContainer& parent = *input->parent();
    const Rect field = parent.getChildAt(parent.getChildIndex(input) - 1)->getBounds(nullptr);
    // A field at 100, 50 that measures 200 by 40 is tapped at 103, 53, then 297, 70, then 200, 87
    // and last 103, 87.
    const Point inside[] = {{field.x + RIM, field.y + RIM},
                            {field.right() - RIM, field.y + field.height / 2},
                            {field.x + field.width / 2, field.bottom() - RIM},
                            {field.x + RIM, field.bottom() - RIM}};
    for (const Point& point : inside) {
      // Takes the focus away before each point. Without it, the focus won by the first tap would
      // let the later ones pass.
      game.tap("caution");
      ASSERT_FALSE(input->hasFocus());
      game.tap(point);
      game.wait(0.05);
      EXPECT_TRUE(input->hasFocus()) << name << " at " << point.x << ", " << point.y;
    }
    // The last point's tap has left the focus here, so the letters must arrive without another
    // tap.
    game.type("ab1");
    EXPECT_EQ(input->text(), "ab1") << name;
  }
}

TEST(OptionsMenu, ListsItsEntriesAndShowsTheBalance) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openMenu(game);
  for (const char* label : {"Back to title", "My profile", "News", "Help", "Contact us", "Starstones",
                            "Clear downloads", "Credits", "Transfer account", "Our page", "Our feed"})
    game.waitForText(label);
  // This entry depends on the screening flag, which this test leaves alone and the filming tests
  // set before they open the menu.
  EXPECT_FALSE(game.sees("Full data"));

  game.tapText("Starstones");
  game.waitForText("Free starstones: 0");
  game.waitForText("Bought starstones: 0");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");

  game.tapText("Credits");
  game.waitForText("CC BY 3.0");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");

  game.tap("MenuDialog/btn_back");
  game.waitUntilGone("MenuDialog");
}

// Matches a field's whole text and takes the first that fits. It throws when there is none, as a
// made-up point would send the tap somewhere else.
Point middleOfText(std::string_view text) {
  for (const auto& field : shown::texts())
    if (field->text() == text) return field->getBounds(nullptr).center();
  throw Error(std::string(text) + " is not on show");
}

/// Frame by frame, failing at the first frame in which the screen takes no touch.
void waitWithTouchFree(Game& game, double seconds) {
  // The lock is checked before each frame, so a wait of 0 checks nothing and runs no frame. The
  // assertion leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
    ASSERT_FALSE(Engine::isTouchInputLocked()) << "touches held " << waited << " s into a wait of " << seconds << " s";
    game.wait(1.0 / 60);
  }
}

// The home screen's banner goes on changing behind the menu; a change must not swallow a tap meant for the menu.
TEST(OptionsMenu, ARowTappedAtOnceOrSoonAfterADialogClosesOpensItsOwn) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openMenu(game);
  settle(game);
  // Taken once, after the menu has settled, so that each round taps a bare place on the screen;
  // the row must not move while the rounds run.
  const Point clear = middleOfText("Clear downloads");
  const double interval = GameSetting::rule()->eventBannerUpdateTime / 1000.0;
  const double since = Clock::millis() / 1000.0;
  // Round after round, until the banner's interval has passed more than twice.
  for (int round = 0; Clock::millis() / 1000.0 - since < 2.5 * interval; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    game.tapText("Credits");
    game.waitForText("CC BY 3.0");
    game.tap("MessageDialog/btn0");
    game.waitUntilGone("MessageDialog");
    // Round 0 taps at once, rounds 1 to 3 after 0.5, 1 and 1.5 seconds, and round 4 at once again,
    // so the taps fall at different moments of the banner's interval.
    ASSERT_NO_FATAL_FAILURE(waitWithTouchFree(game, std::array{0.0, 0.5, 1.0, 1.5}[round % 4]));
    game.tap(clear);
    game.waitForText("Delete the downloaded files?");
    game.tap("MessageDialog/btn1");
    game.waitUntilGone("MessageDialog");
    ASSERT_NO_FATAL_FAILURE(waitWithTouchFree(game, 0.5));
  }

  // In sight again, the banner goes on changing.
  game.tap("MenuDialog/btn_back");
  // Counted from the tap on the back button: with an interval of 5 seconds, the banner has to move
  // in less than 6.
  const double closed = Clock::millis() / 1000.0;
  const Ref<DisplayObject> banner = game.waitFor("HomeScene/banner");
  const double rest = banner->x();
  game.waitUntil("the banner's next change", [&] { return banner->x() != rest; });
  EXPECT_LT(Clock::millis() / 1000.0 - closed, interval + 1);
}

TEST(OptionsMenu, TheFullDataComesLastInFilmingAndAnEmptyAnswerOnlyLiftsTheOverlay) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  // Set before the menu opens, so that the flag already stands when the entries are read.
  GameSetting::def()->screening->flags.edit().at(ScreeningDef::FLAG_FOR_TV_PLAY) = 1;
  openMenu(game);
  const auto& entries = Engine::getSceneFromStack<MenuDialog>()->entries();
  EXPECT_EQ(entries.back()->text, MenuDialog::FULL_DATA_LABEL);

  // Has to be in place before the tap, so that the request it causes gets the emptied answer.
  game.server.rewrite(VyxServletConstants::DEBUG_SET_USER_BOOKDATA, [](server::Answer& answer) { answer.value = {}; });
  game.tapText("Full data for filming");
  game.waitUntil("the answer",
                 [&game] { return game.server.count(VyxServletConstants::DEBUG_SET_USER_BOOKDATA) == 1; });
  // The count only shows that the server had the request; this second gives the client time to
  // handle the answer before the checks.
  game.wait(1);
  EXPECT_FALSE(Engine::isLoadingShown());
  EXPECT_TRUE(game.find("MenuDialog"));
}

// The enemies are books of the master data too, but no deck may hold them: the full set leaves them out, or a deck
// holding one would be refused.
TEST(OptionsMenu, TheFullDataInstallsAPlayerWithEveryBookADeckMayHoldAndGoesToTheTitle) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  GameSetting::def()->screening->flags.edit().at(ScreeningDef::FLAG_FOR_TV_PLAY) = 1;
  openMenu(game);
  game.tapText("Full data for filming");
  game.waitFor("TitleScene");
  std::set<std::int32_t> holdable;
  for (const auto& [id, def] : GameSetting::def()->bookMap)
    if (def && !def->organizeDisabled) holdable.insert(id);
  std::set<std::int32_t> owned;
  // Collected by book id and not by the map's key. Several copies of a book count once, so the
  // comparison is of which books are owned, not how many; a missing book and a surplus one both
  // fail it.
  for (const auto& [key, book] : UserDataWrapper::wrapper().getBooks()) owned.insert(book->bookId);
  EXPECT_EQ(owned, holdable);
}

}  // namespace
}  // namespace vyx
