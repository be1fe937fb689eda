/*
 * Moves an account from one device to another through the title's migration dialog and follows
 * what the player then meets. Tests that need an earlier owner first play a session against a
 * World, ask the server for a takeover code under a password, and hand the world's accounts to a
 * second Game that enters the code. From there they check the notice shown, the device id kept by
 * DataStorage and the screen that the account leads to. The other tests drop or replace the answer
 * to the takeover request to see what becomes of the dialog and the stored id.
 */
#include <filesystem>

#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "platform/host/StoreRecord.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

// The first test types this without its last letter and adds the r afterwards, so a new password
// has to be changed there too.
constexpr const char* PASSWORD = "owl4ever";

// Leaves the dialog filled in but not sent: tests tap ok themselves, after reading the device id
// that a success would replace.
void fillIn(Game& game, const std::string& code, const std::string& password) {
  game.tap("btn_migration");
  game.tap("codeInput");
  game.type(code);
  game.tap("passInput");
  game.type(password);
}

TEST(Takeover, MovesTheAccountToASecondDevice) {
  const World world;
  playEarlier(world, [](Game& game) {
    game.tap("quad");
    game.tapText("Agree");
    game.tap("woman/btn");
    game.tap("playerName");
    game.type("Wren");
    game.tap("btn_ok");
    game.tapText("Confirm");
    game.waitFor("JobSelectPhase");

    const auto check = [&game] { return game.ask(PacketUtil::create(Requests::GENERAL_CHECK_TAKEOVER_CODE)); };
    EXPECT_EQ(check()[0].integer(), 0);
    const Value code = game.ask(PacketUtil::createWithObject(Requests::GENERAL_REQUEST_TAKEOVER_CODE, PASSWORD));
    // The reply is a list printed with commas: for a code ABCDEFGHJ it reads 2,ABCDEFGHJ, where it
    // began with 0 before a code was asked for.
    EXPECT_EQ(check().toString(), "2," + code.text());
  });

  Game game({}, &world.accounts);
  const std::int32_t uid = game.server->accounts.all().at(0);
  fillIn(game, game.server->takeoverCodes.codeOf(uid), "owl4eve");
  const std::string ownId = DataStorage::getUiid();
  game.tap("ok");
  game.waitForText("The code or the password is wrong.");
  game.shot("takeover");

  // The refused dialog keeps its fields, so moving the caret to the end and typing r turns owl4eve
  // into owl4ever.
  game.tap("passInput");
  game.pressKey(Key::END);
  game.type("r");
  game.tap("ok");
  game.waitForText("Your account has arrived.");
  EXPECT_FALSE(game.find("TakeOverCodeUseDialog"));
  game.shot("takeover-done");
  game.tap("MessageDialog/btn0");

  // The first device stopped at this phase, so arriving here shows that the progress came along
  // with the name.
  game.waitFor("JobSelectPhase");
  EXPECT_EQ(UserDataWrapper::wrapper().getPlayerName(), "Wren");
  EXPECT_NE(DataStorage::getUiid(), ownId);
  EXPECT_EQ(game.account()->uid, uid);
  EXPECT_FALSE(game.log.has(PASSWORD));
}

TEST(Takeover, TheOldDeviceHearsOnceThatTheAccountNowLivesOnTheNewOne) {
  const World world;
  playEarlier(world, [](Game& game) {
    game.seed(savedAt(NoticeFlagData::PROGRESS_MAX));
    game.logIn();
    game.ask(PacketUtil::createWithObject(Requests::GENERAL_REQUEST_TAKEOVER_CODE, PASSWORD));
  });
  playElsewhere(world, [](Game& game) {
    fillIn(game, game.server->takeoverCodes.codeOf(game.server->accounts.all().at(0)), PASSWORD);
    game.tap("ok");
    game.waitForText("Your account has arrived.");
  });

  Game game(world);
  game.expectWarning("error response: -8");
  game.tap("quad");
  game.waitForText("now lives on\nanother device");
  game.shot("account-moved");
  game.tap("MessageDialog/btn0");
  // The notice comes once: starting again leads to the terms that a new player sees.
  game.tap("quad");
  game.waitForText("terms of service");
}

TEST(Takeover, AnIdThatCannotBeStoredIsToldOfAndWrittenWhenThePlayerTriesAgain) {
  const World world;
  playEarlier(world, [](Game& game) {
    game.seed(savedAt(NoticeFlagData::PROGRESS_MAX));
    game.logIn();
    game.ask(PacketUtil::createWithObject(Requests::GENERAL_REQUEST_TAKEOVER_CODE, PASSWORD));
  });
  Game game({}, &world.accounts);
  for (const char* warning : {"cannot be read", "uiid could not be written"}) game.expectWarning(warning);
  // A folder in the file's place: the store still opens from its kept copy, but takes no write.
  const std::string store = Folders::storage() + "/vyx_uiid.store";
  // Runs when the takeover is answered, so the store is intact until then and blocked when the new
  // id is to be written. The answer itself stays as it is.
  game.server.rewrite("takeover", [&](server::Answer& /*answer*/) {
    std::filesystem::remove(store);
    std::filesystem::create_directories(store);
  });
  fillIn(game, game.server->takeoverCodes.codeOf(game.server->accounts.all().at(0)), PASSWORD);
  game.tap("ok");
  game.waitForText("Your account has arrived.");
  game.tap("MessageDialog/btn0");
  game.waitForText("cannot be saved");
  game.shot("device-id-unsaved");
  game.tapText("Confirm");
  // Confirm tries the write again while the folder still stands, so the same message has to
  // return.
  game.wait(1);
  game.waitForText("cannot be saved");

  std::filesystem::remove(store);
  game.tapText("Confirm");
  game.waitFor("HomeScene");
  EXPECT_TRUE(DataStorage::isUiidSaved());
  // Reads the file itself, since an id held in memory alone would also satisfy getUiid.
  EXPECT_EQ(StoreRecord::decode(Files::read(store)).getText("uiid"), DataStorage::getUiid());
}

TEST(Takeover, ALostRequestHoldsTheDialogAndThenFreesIt) {
  Game game;
  game.allowAnyWarning();
  game.server.inject("takeover", Fault::drop());
  fillIn(game, "ABCDEFGHJ", PASSWORD);
  game.tap("ok");
  // Checked right after the tap, while the lost request is still being waited for; the steps below
  // need the lock lifted again.
  EXPECT_TRUE(Engine::isTouchInputLocked());

  game.tap("btn_back");
  game.tap("quad");
  game.waitFor("OpeningScene");
}

TEST(Takeover, AnInvalidDeviceIdIsNotKept) {
  Game game;
  game.expectWarning("useTakeoverCode invalid uiid");
  game.server.rewrite("takeover", [](server::Answer& answer) {
    // The verdict is a success and only the id is malformed, so the made-up code does not matter
    // and the client's own check of the id has to refuse it.
    answer.value = Value::array({Value::ofInt(Requests::TAKEOVER_RESPONSE_SUCCESS), "too short"});
  });
  fillIn(game, "ABCDEFGHJ", PASSWORD);
  const std::string ownId = DataStorage::getUiid();
  game.tap("ok");
  game.waitForText("could not be read");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("TakeOverCodeUseDialog");
  game.waitFor("TitleScene");
  EXPECT_EQ(DataStorage::getUiid(), ownId);
}

}  // namespace
}  // namespace vyx
