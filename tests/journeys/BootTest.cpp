/*
 * Boots the app in good and bad conditions and checks the title, the messages and what becomes of
 * the stored device id. Most tests play a single run on a `Game` of their own. Those with a
 * `World` let `playEarlier` finish a run first, so that the next `Game` starts on the storage it
 * left. Faults and expected warnings are set up before the wait in which the boot meets them. The
 * count of "uiid" requests tells whether a new id was asked for or a stored one was used.
 */
#include <filesystem>

#include "data/storage/DataStorage.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "platform/host/StoreRecord.h"
#include "platform/host/Window.h"
#include "protocol/VyxServletConstants.h"
#include "sound/SoundManager.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

constexpr std::string_view UNREACHABLE = "cannot be reached";

TEST(Boot, EndsOnATitleThatPlaysMusicAndIsCheapToDraw) {
  Game game;
  const auto title = game.waitFor("TitleScene");
  game.wait(3);
  game.screen();
  // The same object after three seconds: the title was neither left nor built anew.
  EXPECT_EQ(game.find("TitleScene"), title);
  EXPECT_LE(Display::painter().drawCount(), 10);
  EXPECT_THAT(SoundManager::getplayingMusicName(), testing::HasSubstr("1"));
  EXPECT_EQ(game.server.count("uiid"), 1);
  EXPECT_EQ(game.server.count("entrance"), 0);
}

/// The title's motes, sparkles and prompt move every frame over a picture of what stands still below them: drawn by
/// their changed areas alone, into a buffer that is kept or into one of unknown age, the title looks as it does when
/// drawn whole, through a mote's whole life.
TEST(Boot, TheTitleDrawnByItsChangesLooksAsItDoesDrawnWhole) {
  // Long enough for the still part to be pictured after each whole drawing and then serve the areas for a while.
  constexpr int FRAMES_APART = 40;
  Game game;
  game.waitFor("TitleScene");
  game.wait(6);
  Display::setPaintsFrames(true);
  // Alpha is left out, so pixels that differ in nothing else count as equal.
  const auto differs = [](Pixel a, Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  for (const bool kept : {true, false}) {
    Window::setOffscreenBufferKept(kept);
    for (int turn = 0; turn < 8; ++turn) {
      for (int frame = 0; frame < FRAMES_APART; ++frame) game.step();
      // This capture must come before `redrawWhole`, or both pictures would show a whole drawing
      // and the comparison would prove nothing.
      const Ref<Bitmap> byChanges = Display::capture();
      Display::painter().redrawWhole();
      const Ref<Bitmap> whole = Display::capture();
      const auto one = byChanges->pixels();
      const auto other = whole->pixels();
      ASSERT_EQ(one.size(), other.size());
      int wrong = 0;
      std::size_t first = 0;
      for (std::size_t i = 0; i < one.size(); ++i) {
        // `wrong` goes up for differing pixels alone, and `first` is set while the old count is
        // still 0. With a width of 640, a first difference at index 1285 is reported as (5, 2).
        if (differs(one[i], other[i]) && wrong++ == 0) first = i;
      }
      const auto width = static_cast<std::size_t>(whole->width());
      EXPECT_EQ(wrong, 0) << "buffer kept: " << kept << ", turn " << turn << ", first at (" << first % width << ", "
                          << first / width << ")";
    }
  }
  // Both switches are set through static calls, not on `game`, so they are put back by hand.
  Window::setOffscreenBufferKept(true);
  Display::setPaintsFrames(false);
}

TEST(Boot, WithoutAServerItSaysSoAndTriesAgain) {
  Game game;
  game.expectWarning("IO_ERROR");
  game.expectWarning("TYPE_CONNECTION_ERROR_ATLOGIN");
  game.server.stop();
  game.waitForText(UNREACHABLE);
  game.shot("no-server");
  game.tapText("Close");
  game.waitUntilGone("MessageDialog");

  game.tapText("Learn more");
  game.waitFor("WebViewDialog");
  // The server must be back before the web view closes, so that the try that follows finds it.
  game.server.start();
  game.tap("WebViewDialog/close");
  game.waitFor("TitleScene");
}

TEST(Boot, WithAStoreThatDoesNotOpenItSaysWhereAndTriesAgain) {
  Game game;
  game.expectWarning("vyx_uiid");
  const std::string store = Folders::storage() + "/vyx_uiid.store";
  // A directory in the file's place exists but cannot be read as a file, which sets this case
  // apart from a missing store.
  std::filesystem::create_directories(store);
  game.waitForText(Folders::storage());
  game.shot("store-unreadable");
  // No new id is asked for, so an unreadable store is not taken for a first start.
  EXPECT_EQ(game.server.count("uiid"), 0);

  game.tapText("OK");
  game.wait(1);
  // The obstacle is still there after the first OK, so the message has to come back; the second OK
  // follows its removal.
  game.waitForText(Folders::storage());
  std::filesystem::remove(store);
  game.tapText("OK");
  game.waitFor("TitleScene");
}

TEST(Boot, ANewDeviceIdThatCannotBeStoredIsToldOfAndStoredLaterWhenThePlayerPlaysOn) {
  Game game;
  for (const char* warning : {"vyx_uiid", "uiid could not be written", "playing on"}) game.expectWarning(warning);
  const std::string store = Folders::storage() + "/vyx_uiid.store";
  // The hook serves for its timing and leaves the answer as it is: the path is blocked while the
  // id is being fetched, after the boot has found no store and before it writes one.
  game.server.rewrite("uiid", [&](server::Answer& /*answer*/) { std::filesystem::create_directories(store); });
  game.waitForText("cannot be saved");
  game.tapText("Cancel");
  game.waitFor("TitleScene");
  EXPECT_FALSE(DataStorage::isUiidSaved());

  std::filesystem::remove(store);
  // Saving the settings also writes the id that is still outstanding, now that the path is free.
  DataStorage::saveLocalData();
  EXPECT_TRUE(DataStorage::isUiidSaved());
  EXPECT_EQ(StoreRecord::decode(Files::read(store)).getText("uiid"), DataStorage::getUiid());
}

TEST(Boot, ADamagedDeviceIdComesBackFromItsCopyOrElseThePlayerHearsOfTheWayBack) {
  const World world;
  playEarlier(world, [](Game& game) {
    game.waitFor("TitleScene");
    DataStorage::getLocalData()->playerName = "Robin";
    DataStorage::saveLocalData();
  });
  const std::string store = "storage/vyx_uiid.store";
  world.device.write(store, "VYXS1");
  playEarlier(world, [](Game& game) {
    game.expectWarning("damaged local store");
    game.waitFor("TitleScene");
    // Zero requests in this run show that the id came from the kept copy, not from the server.
    EXPECT_EQ(game.server.count("uiid"), 0);
    EXPECT_EQ(DataStorage::getLocalData()->playerName, "Robin");
  });

  // With the copy damaged as well, nothing is left to restore the id from, and one new request
  // follows.
  for (const std::string& file : {store, store + ".kept"}) world.device.write(file, "VYXS1");
  Game game(world);
  game.expectWarning("damaged local store");
  game.waitForText("a new game begins");
  game.shot("device-id-lost");
  EXPECT_EQ(game.server.count("uiid"), 1);
  game.tapText("OK");
  game.waitFor("TitleScene");
  EXPECT_EQ(DataStorage::getLocalData()->playerName, "Robin");
}

TEST(Boot, ARecoveryBeforeItsEndBootsAgain) {
  Game game;
  game.expectWarning("error response");
  game.server.inject("uiid", Fault::code(VyxServletConstants::RESPONSE_MAINTENANCE));
  game.waitForText("closed for maintenance");
  game.tapText("Close");
  game.tap("TitleScene/quad");
  game.waitForText("terms of service");
}

TEST(Boot, SettingsOfAnotherDeviceIdGiveWayToDefaults) {
  const World world;
  playEarlier(world, [](Game& game) {
    game.waitFor("TitleScene");
    DataStorage::getLocalData()->playerName = "Robin";
    DataStorage::saveLocalData();
    // `remove` returns false when there was no file, so this also proves that the earlier run had
    // stored an id. The settings saved just before stay behind without it.
    ASSERT_TRUE(std::filesystem::remove(Folders::storage() + "/vyx_uiid.store"));
  });

  Game game(world);
  game.expectWarning("data broken: ");
  game.waitFor("TitleScene");
  EXPECT_EQ(DataStorage::getLocalData()->playerName, "");
}

}  // namespace
}  // namespace vyx
