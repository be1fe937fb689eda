#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"

namespace vyx {

/// The threads on which `Files` and `FileStream` do their asynchronous work: one that does the jobs one after another,
/// and a few spare ones for work that needs no order. The work itself must not touch a `Ref` or a `Callback`, but for
/// one that it makes and hands over in its result. What it throws is traced, and the job has failed.
class FileWorker {
public:
  static void read(const std::string& path, std::function<Bytes()> work, Callback<void(std::optional<Bytes>&)> done);
  static void run(const std::string& path, std::function<void()> work, Callback<void(bool)> done);
  /// The same on one of a few threads, in no order with other work: only for files that nothing writes while the
  /// program runs. The completion still comes in the order of the calls.
  static void runApart(const std::string& path, std::function<void()> work, Callback<void(bool)> done);

  /// Waits for the work on every path that begins with `prefix`. Completions still come from the frame loop.
  static void settle(std::string_view prefix = {});
};

}  // namespace vyx
