/*
 * Turns single ping times into verdicts. `begin` locks the watch and `measured` opens it again
 * unless it warns or ends the stay, so one ping is out at a time.
 */
#include "scene/matching/PingWatch.h"

#include <algorithm>

namespace vyx {

bool PingWatch::begin(std::uint32_t now) {
  if (disabled_ || locked_) return false;
  // Unsigned subtraction survives the wrap of the clock: from 4294967290 to 4 it gives 10.
  if (delayCount_ > 0) accumulated_ += static_cast<std::int64_t>(now - lastCheck_);
  lastCheck_ = now;
  if (accumulated_ > static_cast<std::int64_t>(rules_.resetSecs) * 1000) {
    delayCount_ = 0;
    accumulated_ = 0;
  }
  locked_ = true;
  return true;
}

PingWatch::Verdict PingWatch::measured(std::int32_t millis) {
  locked_ = false;
  min_ = std::min(min_, millis);
  max_ = std::max(max_, millis);
  total_ += millis;
  ++count_;
  if (millis <= rules_.threshold) return Verdict::NONE;
  ++delayCount_;
  locked_ = true;
  // A rule of zero dialogs per count would divide by zero: such a rule never warns and never forces a leave.
  if (rules_.countPerDialog > 0) {
    // With 3 per dialog and 2 dialogs, slow ping 3 warns and 6 leaves; leaving is tested first
    // because 6 is also a multiple of 3.
    const double dialogs = static_cast<double>(delayCount_) / rules_.countPerDialog;
    if (dialogs >= rules_.forcedLeaveDialogs) return Verdict::LEAVE;
    if (delayCount_ % rules_.countPerDialog == 0) return Verdict::WARN;
  }
  locked_ = false;
  accumulated_ = 0;
  return Verdict::NONE;
}

void PingWatch::continueAfterWarning() {
  locked_ = false;
  accumulated_ = 0;
}

std::optional<std::string> PingWatch::pingText() const {
  if (max_ <= 0) return std::nullopt;
  return std::to_string(min_) + "," + std::to_string(max_) + "," + std::to_string(average());
}

}  // namespace vyx
