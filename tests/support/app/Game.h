#pragma once

#include "protocol/records/PlayerRecords.h"
#include "support/engine/TestPlayer.h"
#include "support/server/TestServer.h"

namespace vyx {

/// What outlasts a run: the device's files and the server's accounts.
struct World {
  TempDir device;
  TempDir accounts;
};

/// An account that an earlier run has left at that tutorial progress.
struct Save {
  std::int32_t progress;
  /// Once the player has been named.
  std::string name = "Robin";
};

inline Save savedAt(std::int32_t progress) {
  return {progress};
}

/// The real client and the stand-in server in one process, on a clock that the test steps. The client has started but
/// seen no frame, so the server can still be told how to misbehave.
class Game : public TestPlayer {
public:
  explicit Game(const Device& device = {}, const TempDir* accounts = nullptr);
  explicit Game(const World& world, std::string platform = "other");
  explicit Game(Save save, const Device& device = {});
  ~Game() override { endStory(); }

  /// The server's record of this device's player.
  Ref<UserData> account() const;
  /// Sends a request as the client does, and waits for its answer.
  Value ask(const Ref<Packet>& request);
  /// Before the first frame: gives this device a new account as an earlier run left it.
  void seed(const Save& save);
  /// Taps the title, waits for the login, and hides the notice that the first screen may open with. The screen may
  /// still be coming in.
  void logIn();

  TestServer server;
};

/// Plays a whole run in a process of its own, for a story with a restart. It must come before this process's `Game`.
void playEarlier(const World& world, const std::function<void(Game&)>& story, std::string platform = "other");
/// The same on another device, new to the world's server.
void playElsewhere(const World& world, const std::function<void(Game&)>& story);

}  // namespace vyx
