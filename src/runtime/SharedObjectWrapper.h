#pragma once

#include "platform/host/LocalStore.h"

namespace vyx {

/// The client's one way into the local stores: binds a slot by name, shows its record and writes it back.
/// It may live on the stack.
class SharedObjectWrapper : public Object {
public:
  enum Outcome { SUCCESS, PENDING, ERROR };
  /// Gets whether the record was written.
  using Completion = Callback<void(bool)>;

  /// The slot's record itself, which all wrappers of that slot share. Throws while unbound.
  StoreRecord& data() const { return slot_->data(); }
  /// Empty while unbound.
  const std::string& name() const { return name_; }
  bool isBound() const { return static_cast<bool>(slot_); }
  /// Whether the slot's file was damaged beyond its kept copy, so that it starts empty.
  bool wasLost() const { return slot_ && slot_->wasLost(); }

  /// False, with a warning, when the slot cannot be opened.
  bool bind(std::string name);
  /// True when the record was written. A pending write is reported twice: as not written, and later as it ended.
  bool flush(std::uint64_t minFileSize = 0, Completion onComplete = {});
  /// Writes, reports once and releases the slot.
  bool close(std::uint64_t minFileSize = 0, Completion onComplete = {});
  /// Deletes all that the slot holds. False while unbound.
  bool erase();
  /// Releases the slot without writing.
  void destroy();

private:
  Outcome write(std::uint64_t minFileSize);
  void onStatus(bool written);
  bool finish(Outcome outcome);

  Ref<LocalStore> slot_;
  std::string name_;
  Completion onComplete_;
  bool closeRequested_ = false;
};

}  // namespace vyx
