/*
 * Runs the client against a server in the same process, and earlier runs of it in child processes.
 * The constructors point the client at the server before they start it; `seed` then prepares an
 * account on the server, which the client meets when it asks for its id. Runs share state only
 * through the folders of a `World`.
 */
#include "support/app/Game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/VyxMain.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "net/ApplicationSettings.h"
#include "net/HttpConnector.h"
#include "platform/host/Folders.h"
#include "server/Players.h"
#include "ui/MessageDialog.h"

namespace vyx {

Game::Game(const Device& device, const TempDir* accounts)
    : TestPlayer(device), server(builtFolder("static"), accounts ? accounts->path() : "") {
  // Each run's server takes a new port, so the host that an earlier run remembers is gone.
  std::filesystem::remove(Folders::storage() + "/vyx_lasthost.store");
  ApplicationSettings::setHostPattern(server->url());
  VyxMain::start();
}

Game::Game(const World& world, std::string platform)
    : Game({.platform = std::move(platform), .data = &world.device}, &world.accounts) {}

Game::Game(Save save, const Device& device) : Game(device) {
  seed(save);
}

void Game::seed(const Save& save) {
  const std::string deviceId = server::Accounts::newDeviceId();
  // The client is handed this id, and so finds the account made below instead of opening a new
  // one.
  server.rewrite("uiid", [deviceId](server::Answer& answer) { answer.value = deviceId; });

  const auto player = server::loadPlayer(*server, server->accounts.findOrCreate(deviceId));
  player->noticeFlagData->tutorialProgress = save.progress;
  player->doneFirstLogin = save.progress > NoticeFlagData::PROGRESS_FIRST_LOGIN;
  if (save.progress > NoticeFlagData::PROGRESS_GENDER_AND_NAME) {
    player->playerName = save.name;
    server::giveStarterDecks(*server, *player);
  }
  server->accounts.save(player->uid, player);
}

Ref<UserData> Game::account() const {
  return server::loadPlayer(*server, server->accounts.find(DataStorage::getUiid()).value());
}

Value Game::ask(const Ref<Packet>& request) {
  std::optional<Value> answer;
  HttpConnector::main().sendRequest(request, bind([&answer](const Value& value) { answer = value; }));
  waitUntil("an answer", [&answer] { return answer.has_value(); });
  return *answer;
}

void Game::logIn() {
  tap("quad");
  waitUntil("the first screen after the login",
            [this] { return UserDataWrapper::isInitialized() && (find("MessageDialog") || !find("TitleScene")); });
  if (find("MessageDialog")) MessageDialog::hide();
}

namespace {

void playInChild(const std::function<void()>& run) {
  // Output still in the buffers would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      run();
    } catch (const std::exception& error) {
      ADD_FAILURE() << stackTrace(error);
    }
    std::fflush(nullptr);
    // The parent cannot see failures recorded in the child, so the exit status carries them.
    // `_exit` skips the clean-up of objects copied from the parent.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) throw Error("the earlier run failed");
}

}  // namespace

void playEarlier(const World& world, const std::function<void(Game&)>& story, std::string platform) {
  playInChild([&] {
    Game game(world, std::move(platform));
    story(game);
  });
}

void playElsewhere(const World& world, const std::function<void(Game&)>& story) {
  playInChild([&] {
    // Only the accounts are shared; the device's files are this run's own.
    Game game({}, &world.accounts);
    story(game);
  });
}

}  // namespace vyx
