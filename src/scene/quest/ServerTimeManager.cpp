/*
 * Estimates the server's clock by pairing one client time with one server time and carrying
 * differences on from there. doSync sends a packet, and its answer sets the pair as if the server
 * had replied halfway through the exchange. getServerTime converts with the pair, and
 * getDelayedTime measures a packet's lateness against it. Both doSync and getDelayedTime may
 * replace the pair, and they keep the shortest exchange in step with it.
 */
#include "scene/quest/ServerTimeManager.h"

#include <algorithm>

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"

namespace vyx {
namespace {

// Times are the 32-bit millisecond timers of both sides; their differences wrap as theirs do.
std::int32_t minus(std::int32_t a, std::int32_t b) {
  // Signed overflow would be undefined, so the subtraction is done unsigned, where it wraps.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t plus(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// A longer wait would come from a clock that jumped, not from the queue.
constexpr std::int32_t MOST_WAITED = 60000;

}  // namespace

Ref<ServerTimeManager> ServerTimeManager::create(QuestSceneControl& control) {
  auto manager = make<ServerTimeManager>(control);
  manager->syncInitially();
  return manager;
}

void ServerTimeManager::syncInitially() {
  doSync(bind([this] {
    if (++initialSyncs_ < INIT_SYNC_COUNT) syncInitially();
  }));
}

void ServerTimeManager::doSync(Action callback) {
  if (!control_) return;
  const auto sentAt = static_cast<std::int32_t>(Clock::millis());
  control_->sendPacket(PacketUtil::create(VyxPacketConstants::QUEST_CS_SYNC),
                       bind([this, sentAt, callback](const Ref<Packet>& answer) {
                         const std::int32_t arrival = plus(answer->receivedTime, ANSWER_ALLOWANCE);
                         const std::int32_t exchange = minus(arrival, sentAt);
                         if (isSyncDone() && exchange >= shortestExchange_) return;
                         const std::int32_t serverTime = answer->payloadInt.getOr(0);
                         syncReceivedTime_ = arrival;
                         // Sent at 1000, received at 1100, server time 50000: arrival is 1600,
                         // exchange 600, and the pair becomes 1600 and 50300, so
                         // getServerTime(1100) gives 49800.
                         syncServerTime_ = plus(serverTime, exchange / 2);
                         shortestExchange_ = exchange;
                         if (callback) callback();
                       }));
}

std::int32_t ServerTimeManager::getDelayedTime(std::int32_t receivedTime, std::int32_t serverTime) {
  if (!isSyncDone()) return 0;
  const std::int32_t delay = minus(minus(receivedTime, serverTime), minus(syncReceivedTime_, syncServerTime_));
  if (delay >= 0) return delay;
  syncReceivedTime_ = receivedTime;
  syncServerTime_ = serverTime;
  // The record shrinks with the new base: 600 and a delay of -40 leave 560, which a later sync
  // answer has to beat.
  shortestExchange_ = plus(shortestExchange_, delay);
  return 0;
}

std::int32_t ServerTimeManager::getServerTime(std::int32_t clientTime) const {
  return plus(syncServerTime_, minus(clientTime, syncReceivedTime_));
}

std::int32_t ServerTimeManager::waitedSince(std::int32_t receivedTime) {
  return std::clamp(minus(static_cast<std::int32_t>(Clock::millis()), receivedTime), 0, MOST_WAITED);
}

void ServerTimeManager::onDispose() {
  control_ = nullptr;
  Object::onDispose();
}

}  // namespace vyx
