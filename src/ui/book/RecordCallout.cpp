/*
 * Closes the balloon for a missing, repeated or unplaceable record, and otherwise remembers it.
 */
#include "ui/book/RecordCallout.h"

namespace vyx {

bool RecordCallout::take(const Ref<Record>& record, const Ref<DisplayObject>& base) {
  if (!record || record == record_ || !base || !base->stage()) {
    close();
    return false;
  }
  record_ = record;
  return true;
}

}  // namespace vyx
