#include "platform/host/LocalStore.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Logger.h"
#include "base/Path.h"
#include "base/StringMap.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

constexpr std::int64_t WAIT_FOR_ROOM_MILLIS = 5000;

struct State {
  StringMap<Weak<LocalStore>> storesByPath;
};

}  // namespace

Ref<LocalStore> LocalStore::open(const std::string& name) {
  const auto path = confinePath(Folders::storage(), name + ".store");
  if (!path || name.empty() || name.find('/') != std::string::npos)
    throw Error("a local store cannot be named " + name);
  Weak<LocalStore>& known = runLong<State>().storesByPath[*path];
  if (known) return known.lock();
  auto store = make<LocalStore>(*path);
  store->load();
  known = store;
  return store;
}

LocalStore::LocalStore(std::string path) : path_(std::move(path)) {}

void LocalStore::load() {
  // A write that was cut short between its draft and the rename leaves the draft, which may hold a device id.
  Files::removeStaleDrafts(path_);
  if (!Files::exists(path_)) return;
  onDisk_ = Files::read(path_);
  try {
    data_ = StoreRecord::decode(onDisk_);
  } catch (const Error& error) {
    // It may hold the only copy of the device id, which somebody could still dig out.
    Files::write(path_ + ".damaged", onDisk_);
    clear();
    Logger::warn("A damaged local store was set aside: {}", std::string(error.what()));
  }
}

LocalStore::Flush LocalStore::flush(std::uint64_t minFileSize) {
  if (writeIfRoom(minFileSize)) {
    // This write has served the one that was waiting too.
    pendingSize_ = 0;
    return Flush::WRITTEN;
  }
  pending_ = this;
  pendingSize_ = minFileSize;
  pendingDeadline_ = Clock::millis() + WAIT_FOR_ROOM_MILLIS;
  FrameLoop::addFrameListener(bind(&LocalStore::retry));
  return Flush::PENDING;
}

void LocalStore::clear() {
  data_ = {};
  onDisk_.clear();
  Files::remove(path_);
  if (pending_) finishPending(false);
}

bool LocalStore::writeIfRoom(std::uint64_t minFileSize) {
  Bytes file = data_.encode();
  const bool changed = file != onDisk_;
  if (Files::freeSpace(Folders::storage()) < std::max<std::uint64_t>(minFileSize, changed ? file.size() : 0)) {
    return false;
  }
  if (changed) Files::write(path_, file, Files::Durability::ON_DISK);
  onDisk_ = std::move(file);
  return true;
}

void LocalStore::retry() {
  try {
    const bool written = writeIfRoom(pendingSize_);
    if (written || Clock::millis() >= pendingDeadline_) finishPending(written);
  } catch (const IOError&) {
    finishPending(false);
  }
}

void LocalStore::finishPending(bool written) {
  FrameLoop::removeFrameListener(bind(&LocalStore::retry));
  pending_ = nullptr;
  FrameLoop::notify(statusListeners_, written);
}

}  // namespace vyx
