#pragma once

#include <optional>

#include "base/Bytes.h"
#include "base/Callback.h"

namespace vyx {

/// Work on input that may crash it or keep it busy for ever, done by a copy of this process with limited time and
/// memory. The work sees the memory as it was at the start, and only its result comes back.
/// Hold the task: disposing or dropping it ends the work without a call.
class ChildTask : public Object {
public:
  /// Comes once, in a later frame; with nothing when the work threw, crashed or went past a limit.
  using Completion = Callback<void(const std::optional<Bytes>&)>;

  static constexpr unsigned MAX_SECONDS = 20;
  static constexpr std::size_t MAX_MEMORY = std::size_t{1} << 30;

  ChildTask(const Callback<Bytes()>& work, Completion completion);
  ~ChildTask() override;

protected:
  void onDispose() override;

private:
  void poll();
  void finish(std::optional<Bytes> result);
  void stop();

  Completion completion_;
  Bytes received_;
  int pipe_ = -1;
  int child_ = -1;
};

}  // namespace vyx
