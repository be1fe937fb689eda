#pragma once

#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// The battle server's clock as the client sees it: an offset found by a few sync exchanges, kept from the fastest,
/// and how late each packet came by it.
class ServerTimeManager : public Object {
public:
  static constexpr int INIT_SYNC_COUNT = 3;
  /// Added to every exchange's answer, which makes server times 250 ms earlier than the plain estimate.
  static constexpr std::int32_t ANSWER_ALLOWANCE = 500;

  /// Starts the first exchanges at once: each further one only when the last was the fastest so far.
  static Ref<ServerTimeManager> create(QuestSceneControl& control);

  explicit ServerTimeManager(QuestSceneControl& control) : control_(&control) {}

  /// One exchange; the callback runs only when its answer is kept.
  void doSync(Action callback = {});
  bool isSyncDone() const { return syncServerTime_ > 0; }
  /// Never negative: a packet that seems to come early becomes the new base.
  std::int32_t getDelayedTime(std::int32_t receivedTime, std::int32_t serverTime);
  std::int32_t getServerTime(std::int32_t clientTime) const;
  /// How long a packet received at `receivedTime` has waited here since, in milliseconds: the battle's messages are
  /// handled one a frame and not while resources load, and the server's clock runs meanwhile. Never negative, and
  /// never more than a queue could hold: a larger figure comes from a clock that jumped.
  static std::int32_t waitedSince(std::int32_t receivedTime);

protected:
  void onDispose() override;

private:
  void syncInitially();

  QuestSceneControl* control_;
  std::int32_t syncReceivedTime_ = 0;
  std::int32_t syncServerTime_ = 0;
  std::int32_t shortestExchange_ = 0;
  int initialSyncs_ = 0;
};

}  // namespace vyx
