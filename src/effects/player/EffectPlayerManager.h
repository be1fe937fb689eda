#pragma once

#include <string>
#include <vector>

#include "base/TaskQueue.h"
#include "effects/player/EffectPlayer.h"

namespace vyx {

using EffectPlayerCallback = Callback<void(const Ref<EffectPlayer>&)>;

/// The pool of effect players, by the name of their effect layout.
class EffectPlayerManager {
public:
  /// The engine calls this once, at start-up.
  static void setup();
  /// Effect players built in the run so far, for benchmarks and tests.
  static std::uint64_t buildCount();

  /// An idle player, a new one, or a stand-in while the layout loads: each can be placed, moved and started at once.
  /// The callback gets the same object when all has loaded, an idle one before the call returns.
  static Ref<EffectPlayer> acquireEffectPlayer(const std::string& effectName, bool enableCache = true,
                                               EffectPlayerCallback loadedLayoutCallback = {});
  /// A new player is built as a task of the queue.
  static Ref<EffectPlayer> acquireEffectPlayerForTask(const Ref<TaskQueue>& queue, const std::string& effectName,
                                                      bool enableCache = true,
                                                      EffectPlayerCallback loadedLayoutCallback = {});
  /// Fills the pool with one more player of each name.
  static void prepareEffectPlayersForTask(const Ref<TaskQueue>& queue, const std::vector<std::string>& effectNames);
  /// A pooled player calls this by itself when it completes.
  static void releaseEffectPlayer(const Ref<EffectPlayer>& ep);
  /// Disposes the idle players and drops the callbacks that wait. The engine calls this at every scene switch.
  static void disposeCache();
  /// The effects that have been prepared or asked for since the pool was last emptied.
  static std::vector<std::string> pooledNames();
};

}  // namespace vyx
