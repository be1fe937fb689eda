/*
 * Wraps one local store slot at a time, from `bind` to `destroy`. Both `flush` and `close` go
 * through `write`, whose outcome `finish` reports to the stored completion. A pending write comes
 * back later through `onStatus`, which calls `finish` again.
 */
#include "runtime/SharedObjectWrapper.h"

#include "base/Error.h"
#include "base/Logger.h"

namespace vyx {

bool SharedObjectWrapper::bind(std::string name) {
  // Rebinding first drops the old slot, its listener and any completion still waiting. The name is
  // set only after a successful open, so a failed bind leaves the wrapper empty.
  destroy();
  try {
    slot_ = LocalStore::open(name);
  } catch (const std::exception& error) {
    Logger::warn("{}", stackTrace(error));
    return false;
  }
  name_ = std::move(name);
  return true;
}

bool SharedObjectWrapper::flush(std::uint64_t minFileSize, Completion onComplete) {
  // While unbound, the completion is neither stored nor called.
  if (!slot_) return false;
  onComplete_ = std::move(onComplete);
  return finish(write(minFileSize));
}

bool SharedObjectWrapper::close(std::uint64_t minFileSize, Completion onComplete) {
  // Set before the flush, because `finish` reads it in the same call.
  closeRequested_ = true;
  return flush(minFileSize, std::move(onComplete));
}

bool SharedObjectWrapper::erase() {
  if (!slot_) return false;
  slot_->clear();
  return true;
}

void SharedObjectWrapper::destroy() {
  // The listener is bound to this object, so it goes before the slot is let go.
  if (slot_) slot_->onStatus().remove(Object::bind(&SharedObjectWrapper::onStatus));
  slot_ = nullptr;
  name_.clear();
  onComplete_ = nullptr;
  closeRequested_ = false;
}

SharedObjectWrapper::Outcome SharedObjectWrapper::write(std::uint64_t minFileSize) {
  try {
    if (slot_->flush(minFileSize) == LocalStore::Flush::WRITTEN) return SUCCESS;
  } catch (const std::exception&) {
    return ERROR;
  }
  slot_->onStatus().add(Object::bind(&SharedObjectWrapper::onStatus));
  return PENDING;
}

void SharedObjectWrapper::onStatus(bool written) {
  // One pending write gets one answer; the next flush that stays pending adds the listener again.
  slot_->onStatus().remove(Object::bind(&SharedObjectWrapper::onStatus));
  finish(written ? SUCCESS : ERROR);
}

bool SharedObjectWrapper::finish(Outcome outcome) {
  onComplete_(outcome == SUCCESS);
  // After the completion, which can thus still read the record. When a closing write is pending,
  // this also removes the listener, so its later end is not reported.
  if (closeRequested_) destroy();
  return outcome == SUCCESS;
}

}  // namespace vyx
