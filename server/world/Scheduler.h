#pragma once

#include <cstdint>
#include <map>

#include "base/Callback.h"

namespace vyx::server {

class Database;

/// The one timer of the stand-in's world: what the cast does happens here, on the shared clock, in order of time and
/// then of scheduling. Each task runs in a transaction of its own. A test may switch it off, or run what is due.
class Scheduler {
public:
  using Task = Callback<void()>;

  explicit Scheduler(Database& database) : database_(database) {}

  /// When false, tasks are kept but nothing runs.
  bool enabled = true;

  /// Runs `task` once, `delayMillis` from now. Gives the id by which it is cancelled.
  std::int64_t after(std::int64_t delayMillis, Task task);
  void cancel(std::int64_t id);
  /// The tasks not yet run.
  int pending() const { return static_cast<int>(tasks_.size()); }
  /// When the next task is due, in the clock's milliseconds; -1 with none.
  std::int64_t nextDue() const;

  /// Runs every task due by now, and those that they schedule for now as well. A task that throws is logged and
  /// undone; the others still run.
  void runDue();
  /// Runs every task due within the next `millis`, as if that time had passed, without moving the clock.
  void runWithin(std::int64_t millis);

private:
  void runUntil(std::int64_t time);

  struct Key {
    std::int64_t time;
    std::int64_t id;
    auto operator<=>(const Key&) const = default;
  };

  Database& database_;
  std::map<Key, Task> tasks_;
  std::int64_t lastId_ = 0;
};

}  // namespace vyx::server
