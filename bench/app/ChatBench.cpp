/*
 * Measures a long chat thread in two ways: the cost of one scrolling frame, and the time from
 * asking for the thread to its first rows. Both benchmarks use the same logged-in game and refill
 * the same conversation with made-up lines, so a run replaces what the run before left there. Each
 * starts from the address list and returns to it, which is why every opening of the thread is
 * paired with a close.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/TimeZoneUtil.h"

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "platform/controls/list/GroupedList.h"
#include "platform/display/render/Painter.h"
#include "platform/host/FrameLoop.h"
#include "support/app/Game.h"
#include "support/base/AllocationCount.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/ChatMessageListDialog.h"

namespace vyx {
namespace {

constexpr std::int32_t GAME_MASTER = -1;
constexpr int DAY = 86400;

/// One game for the process, logged in, with the chat's address list open.
Game& game() {
  // Made on the first call and never deleted, so the game's destructor does not run at exit.
  static Game* const shared = [] {
    auto* made = new Game{savedAt(NoticeFlagData::PROGRESS_MAX)};
    made->tap("TitleScene/quad");
    made->waitFor("ResidentMenuUI/btn_chat");
    made->wait(1);
    ChatManager::instance().show();
    made->waitUntil("the address list", [] {
      const auto& list = ChatManager::instance().addressListDialog();
      return list && Engine::containsSceneContainer(*list) && !Engine::isTouchInputLocked();
    });
    return made;
  }();
  return *shared;
}

/// The game master's thread with that many lines of one to five rows of text, a few a day, as a long run gathers them.
Ref<AddressData> threadOf(int lines) {
  const Ref<AddressData> address = ChatManager::instance().book().getOperator();
  // The conversation outlives a benchmark run: without this, the run with 1000 lines would add to
  // the 50 of the run before.
  address->clearMessages();
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  for (int line = 0; line < lines; ++line) {
    auto message = make<LocalMessageData>();
    message->seq = IntList{0, 0, 1, static_cast<std::int16_t>(line)};
    message->sender = GAME_MASTER;
    message->type = MessageData::TYPE_FRIEND;
    // Seven lines a day, oldest first: of 1000 lines, the first is dated 12342857 seconds back,
    // about 143 days, and the last 12342, about three and a half hours. The product is an int,
    // which holds up to 24855 lines.
    message->receivedSecs = now - (lines - line) * DAY / 7;
    for (int row = 0; row <= line * 37 % 5; ++row)
      message->message += "Line " + std::to_string(line) + " of the news. ";
    address->addMessage(message, true);
  }
  return address;
}

// Waits for requests and message fetches too, so that their work does not run into what is
// measured next.
bool settled(const ChatMessageListDialog& dialog) {
  return Engine::containsSceneContainer(dialog) && !Engine::isSceneTransitioning() && !Engine::isTouchInputLocked() &&
         !HttpConnector::main().isResponseWaiting() && !ChatManager::instance().inGetMessages();
}

ChatMessageListDialog& open(Game& player, const Ref<AddressData>& address) {
  ChatManager::instance().showMessageListScene(address);
  auto& dialog = *ChatManager::instance().threadDialog().as<ChatMessageListDialog>();
  player.waitUntil("the thread", [&dialog] { return settled(dialog); });
  return dialog;
}

void close(Game& player) {
  ChatManager::instance().showAddressListScene();
  player.waitUntil("the address list", [] { return !Engine::isSceneTransitioning() && !Engine::isTouchInputLocked(); });
}

/// A frame of a thrown thread, whose rows are of varied heights under their dates.
void ThreadScroll(benchmark::State& state) {
  Game& player = game();
  ChatMessageListDialog& dialog = open(player, threadOf(static_cast<int>(state.range(0))));
  const Ref<GroupedList> list = dialog.list();
  std::size_t allocations = 0;
  for ([[maybe_unused]] auto frame : state) {
    // True on the first pass and whenever a throw has run out. The new throw starts from the
    // middle, to have room to run, and neither its time nor its allocations are counted.
    if (!list->isScrolling()) {
      state.PauseTiming();
      list->setVerticalScrollPosition(list->maxVerticalScrollPosition() / 2);
      player.drag({320, 900}, {320, 300});
      state.ResumeTiming();
    }
    const std::size_t before = allocationCount();
    player.step();
    allocations += allocationCount() - before;
  }
  state.counters["renderers"] = static_cast<double>(list->renderers().size());
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  close(player);
}
BENCHMARK(ThreadScroll)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// From the tap on a conversation whose lines the chat holds to the first frame that shows its thread at the newest
/// line; its fade-in then runs on.
void ThreadOpen(benchmark::State& state) {
  Game& player = game();
  const Ref<AddressData> address = threadOf(static_cast<int>(state.range(0)));
  // An untimed first opening, which also makes sure that the dialog referred to below exists. The
  // loop relies on the manager showing that same dialog each time.
  open(player, address);
  close(player);
  auto& dialog = *ChatManager::instance().threadDialog().as<ChatMessageListDialog>();
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    const std::size_t allocated = allocationCount();
    const std::int64_t firstFrame = FrameLoop::frameCount();
    const auto start = std::chrono::steady_clock::now();
    ChatManager::instance().showMessageListScene(address);
    player.waitUntil("the thread on show", [&dialog] {
      return Engine::containsSceneContainer(dialog) && !dialog.list()->renderers().empty();
    });
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    allocations += allocationCount() - allocated;
    frames += FrameLoop::frameCount() - firstFrame;
    // The rest of the opening and the close stay out of the manual time and both counters, but the
    // CPU time reported covers the whole loop body.
    player.waitUntil("the thread", [&dialog] { return settled(dialog); });
    close(player);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ThreadOpen)
    ->Arg(1000)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
