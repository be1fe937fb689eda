#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace vyx {

/// Counts the slow pings of a player in a room. Every `countPerDialog`-th slow ping warns, and the count that reaches
/// `countPerDialog` times `forcedLeaveDialogs` ends the stay; a long enough stretch without a slow ping starts over.
class PingWatch {
public:
  enum class Verdict { NONE, WARN, LEAVE };

  struct Rules {
    std::int32_t threshold = 0;  ///< milliseconds; a ping that takes longer is slow
    std::int32_t countPerDialog = 0;
    std::int32_t forcedLeaveDialogs = 0;
    std::int32_t resetSecs = 0;
  };

  explicit PingWatch(const Rules& rules) : rules_(rules) {}

  /// Clears the count and the statistics; a watch disabled at the quest's start stays disabled.
  void reset() {
    const bool disabled = disabled_;
    *this = PingWatch(rules_);
    disabled_ = disabled;
  }
  /// Whether a ping may go out now; if so, the watch is locked until `measured`. Adds the game time since the last
  /// pass to the stretch after a slow ping, and starts over once that stretch is long enough.
  bool begin(std::uint32_t now);
  /// A ping that could not go out.
  void declined() { locked_ = false; }
  /// A measured ping. On a warning or a leave the watch stays locked until `continueAfterWarning` or `reset`.
  Verdict measured(std::int32_t millis);
  /// The player chose to stay after the warning; the count is kept.
  void continueAfterWarning();
  /// Once, at the quest's start: nothing is measured afterwards.
  void disable() { disabled_ = true; }

  /// "min,max,average" in milliseconds, or none when nothing was measured.
  std::optional<std::string> pingText() const;
  std::int32_t delayCount() const { return delayCount_; }
  std::int32_t minimum() const { return min_; }
  std::int32_t maximum() const { return max_; }
  std::int32_t average() const { return count_ > 0 ? static_cast<std::int32_t>(total_ / count_) : 0; }

private:
  Rules rules_;
  bool disabled_ = false;
  bool locked_ = false;
  std::int32_t delayCount_ = 0;
  std::uint32_t lastCheck_ = 0;
  std::int64_t accumulated_ = 0;
  std::int32_t min_ = std::numeric_limits<std::int32_t>::max();
  std::int32_t max_ = 0;
  std::int64_t total_ = 0;
  std::int32_t count_ = 0;
};

}  // namespace vyx
