#pragma once

#include "base/CallbackList.h"
#include "base/Error.h"
#include "platform/host/StoreRecord.h"

namespace vyx {

/// A named record in the storage folder, written in one step and readable by its owner only.
class LocalStore : public Object {
public:
  enum class Flush { WRITTEN, PENDING };

  /// All who hold a store of one name share it. Each write also leaves a kept copy beside the file, which serves when
  /// the file is damaged or cannot be read. Throws for a name that is no plain file name, and when neither can be
  /// read. A damaged file is set aside, beside those set aside before: the first and the latest few stay.
  static Ref<LocalStore> open(const std::string& name);

  /// Only for `open`.
  explicit LocalStore(std::string path);

  StoreRecord& data() { return data_; }
  /// Whether the file was damaged and no kept copy could take its place: what it held is gone.
  bool wasLost() const { return lost_; }

  /// Pending when the volume has no room for the record or for `minFileSize` bytes: the store then waits some seconds
  /// for room, and tells `onStatus` whether it was written. Throws when the write fails.
  Flush flush(std::uint64_t minFileSize = 0);
  CallbackList<bool>& onStatus() { return statusListeners_; }

  /// Empties the record and deletes the file.
  void clear();

private:
  void load();
  void setAside(const Bytes& file, const Error& error);
  /// Beside the earlier set-aside copies, the oldest of the later ones giving way when there are too many.
  void keepDamaged(const Bytes& file);
  std::string damagedPath(int index) const;
  bool takeKeptCopy();
  void keepCopy();
  std::string keptPath() const;
  bool writeIfRoom(std::uint64_t minFileSize);
  void retry();
  void finishPending(bool written);

  std::string path_;
  StoreRecord data_;
  Bytes onDisk_;
  CallbackList<bool> statusListeners_;
  /// The store itself while a write is pending, which must outlive whoever asked for it.
  Ref<LocalStore> pending_;
  std::uint64_t pendingSize_ = 0;
  std::int64_t pendingDeadline_ = 0;
  bool lost_ = false;
};

}  // namespace vyx
