#include <filesystem>

#include "data/storage/DataStorage.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "platform/host/StoreRecord.h"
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
  EXPECT_EQ(game.find("TitleScene"), title);
  EXPECT_LE(Display::painter().drawCount(), 10);
  EXPECT_THAT(SoundManager::getplayingMusicName(), testing::HasSubstr("1"));
  EXPECT_EQ(game.server.count("uiid"), 1);
  EXPECT_EQ(game.server.count("entrance"), 0);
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
  game.server.start();
  game.tap("WebViewDialog/close");
  game.waitFor("TitleScene");
}

TEST(Boot, WithAStoreThatDoesNotOpenItSaysWhereAndTriesAgain) {
  Game game;
  game.expectWarning("vyx_uiid");
  const std::string store = Folders::storage() + "/vyx_uiid.store";
  std::filesystem::create_directories(store);
  game.waitForText(Folders::storage());
  game.shot("store-unreadable");
  EXPECT_EQ(game.server.count("uiid"), 0);

  game.tapText("OK");
  game.wait(1);
  game.waitForText(Folders::storage());
  std::filesystem::remove(store);
  game.tapText("OK");
  game.waitFor("TitleScene");
}

TEST(Boot, ANewDeviceIdThatCannotBeStoredIsToldOfAndStoredLaterWhenThePlayerPlaysOn) {
  Game game;
  for (const char* warning : {"vyx_uiid", "uiid could not be written", "playing on"}) game.expectWarning(warning);
  const std::string store = Folders::storage() + "/vyx_uiid.store";
  game.server.rewrite("uiid", [&](server::Answer& /*answer*/) { std::filesystem::create_directories(store); });
  game.waitForText("cannot be saved");
  game.tapText("Cancel");
  game.waitFor("TitleScene");
  EXPECT_FALSE(DataStorage::isUiidSaved());

  std::filesystem::remove(store);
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
    EXPECT_EQ(game.server.count("uiid"), 0);
    EXPECT_EQ(DataStorage::getLocalData()->playerName, "Robin");
  });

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
    ASSERT_TRUE(std::filesystem::remove(Folders::storage() + "/vyx_uiid.store"));
  });

  Game game(world);
  game.expectWarning("data broken: ");
  game.waitFor("TitleScene");
  EXPECT_EQ(DataStorage::getLocalData()->playerName, "");
}

}  // namespace
}  // namespace vyx
