#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/render/Painter.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/ZonePanel.h"
#include "server/Players.h"
#include "server/Server.h"
#include "support/app/Game.h"
#include "support/base/AllocationCount.h"
#include "support/base/ThreadClock.h"

namespace vyx {
namespace {

constexpr int ROWS = 6;

/// One game for the process, on the room list of zone 1, with the scheduler off so that nothing else changes.
Game& game() {
  static Game* const shared = [] {
    auto* made = new Game{savedAt(NoticeFlagData::PROGRESS_MAX)};
    made->waitFor("TitleScene");
    const auto player = made->account();
    Bytes& flags = player->playableZones.edit();
    if (flags.size() < 2) flags.resize(2);
    flags[1] |= UserData::ZONE_PLAYABLE_MASK;
    made->server->accounts.save(player->uid, player);
    made->server->scheduler.enabled = false;
    made->tap("TitleScene/quad");
    made->waitFor("HomeScene");
    MatchingScene::enter(false, 1, nullptr, {});
    made->waitFor("MatchingScene/btn_makeParty");
    made->wait(2);
    return made;
  }();
  return *shared;
}

/// Six rooms of four members each of the cast, whose play style follows `turn`.
Value sixChangedRooms(int turn) {
  static std::vector<Ref<MatchingRoomInfo>> rooms = [] {
    std::vector<Ref<MatchingRoomInfo>> made;
    const auto cast = game().server->cast.members();
    for (int i = 0; i < ROWS; ++i) {
      auto room = make<MatchingRoomInfo>();
      room->roomId = 9000 + i;
      room->zoneId = 1;
      room->memberProfiles = RecordList<UserProfileData>::makeEmpty();
      for (int m = 0; m < 4; ++m) {
        room->memberProfiles.push_back(server::profileOf(*game().server, cast[static_cast<std::size_t>(i * 4 + m)], 0));
      }
      room->leaderEncodedUid = room->memberProfiles[0]->encodedUid;
      room->leaderName = room->memberProfiles[0]->playerName;
      made.push_back(room);
    }
    return made;
  }();
  auto updated = RecordList<MatchingRoomInfo>::makeEmpty();
  for (const auto& room : rooms) {
    room->playStyle = turn % 6;
    room->memberProfiles[1]->deckLevel = 10 + turn % 50;
    updated.push_back(room);
  }
  return Value::array(
      {Value::ofInt(1), Value(IntList::makeEmpty()), Value(RecordList<MatchingRoomInfo>::makeEmpty()), Value(updated)});
}

/// The frame in which a list answer with six changed rooms reaches the list: the rows are filled again in place, and
/// the frame is drawn. The time is the main thread's CPU time.
void RoomListFrame(benchmark::State& state) {
  Game& player = game();
  ZonePanel& zone = *Engine::getSceneFromStack<MatchingScene>()->panel<ZonePanel>();
  for (int turn = 0; turn < 12; ++turn) {
    zone.packetReceived(sixChangedRooms(turn));
    player.step();
  }
  Display::setPaintsFrames(true);
  int turn = 0;
  std::size_t allocations = 0;
  std::int64_t draws = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    const Value answer = sixChangedRooms(++turn);
    const double start = threadCpuMillis() / 1e3;
    const std::size_t before = allocationCount();
    zone.packetReceived(answer);
    player.step();
    allocations += allocationCount() - before;
    state.SetIterationTime(threadCpuMillis() / 1e3 - start);
    draws += Display::painter().drawCount();
  }
  Display::setPaintsFrames(false);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(zone.rows().size());
  state.counters["allocations"] = static_cast<double>(allocations) / frames;
  state.counters["drawCalls"] = static_cast<double>(draws) / frames;
}
BENCHMARK(RoomListFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
