#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"

namespace vyx {

/// Lets the reader of a file that it decodes only later, a band at a time, say that the file turned out damaged. The
/// file is then treated as any file that does not convert: dropped where it was found, fetched again and handed to the
/// reader anew, and once the retries are spent the player is asked. A file that no copy of its verdict refused counts
/// as sound once the last copy has gone. The load hears of a verdict in a later step, never inside the call.
class FileVerdict {
public:
  FileVerdict() = default;
  FileVerdict(Action onSound, Callback<void(const std::string&)> onDamaged);

  /// Only the first word counts.
  void refuse(const std::string& why) const;
  void accept() const;

private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vyx
