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
constexpr const char* KEPT_SUFFIX = ".kept";
constexpr const char* DAMAGED_SUFFIX = ".damaged";
/// The set-aside copies of a store kept at most: the first, which may hold what was lost, and the latest ones. A store
/// that comes to harm at every start fills no disk.
constexpr int MOST_DAMAGED_KEPT = 4;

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

std::string LocalStore::keptPath() const {
  return path_ + KEPT_SUFFIX;
}

void LocalStore::load() {
  // A write that was cut short between its draft and the rename leaves the draft, which may hold a device id.
  Files::removeStaleDrafts(path_);
  Files::removeStaleDrafts(keptPath());
  if (!Files::exists(path_)) return;
  Bytes file;
  try {
    file = Files::read(path_);
  } catch (const IOError& error) {
    // Nothing can replace what lies there either, but the kept copy still tells what it held.
    if (!takeKeptCopy()) throw;
    return Logger::warn("A local store cannot be read and serves from its kept copy: {}", std::string(error.what()));
  }
  try {
    data_ = StoreRecord::decode(file);
    onDisk_ = std::move(file);
    keepCopy();
  } catch (const Error& error) {
    setAside(file, error);
  }
}

std::string LocalStore::damagedPath(int index) const {
  return path_ + DAMAGED_SUFFIX + (index == 0 ? "" : "." + std::to_string(index + 1));
}

void LocalStore::keepDamaged(const Bytes& file) {
  int index = 0;
  while (index < MOST_DAMAGED_KEPT && Files::exists(damagedPath(index))) ++index;
  if (index == MOST_DAMAGED_KEPT) {
    // The first stays: it is the likeliest to hold what the store held before its troubles began.
    for (index = 1; index + 1 < MOST_DAMAGED_KEPT; ++index) Files::copy(damagedPath(index + 1), damagedPath(index));
  }
  Files::write(damagedPath(index), file);
}

void LocalStore::setAside(const Bytes& file, const Error& error) {
  // It may hold the only copy of the device id, which somebody could still dig out.
  keepDamaged(file);
  Files::remove(path_);
  if (!takeKeptCopy()) {
    lost_ = true;
    return Logger::warn("A damaged local store was set aside: {}", std::string(error.what()));
  }
  Logger::warn("A damaged local store was set aside and its kept copy taken: {}", std::string(error.what()));
  try {
    writeIfRoom(0);
  } catch (const IOError& failed) {
    Logger::warn("A local store cannot be written again from its kept copy: {}", std::string(failed.what()));
  }
}

bool LocalStore::takeKeptCopy() {
  try {
    if (!Files::exists(keptPath())) return false;
    data_ = StoreRecord::decode(Files::read(keptPath()));
    return true;
  } catch (const Error&) {
    return false;
  }
}

void LocalStore::keepCopy() {
  // A copy of the same age, the only one left when the store itself comes to harm.
  try {
    if (Files::exists(keptPath()) && Files::read(keptPath()) == onDisk_) return;
    Files::write(keptPath(), onDisk_, Files::Durability::ON_DISK);
  } catch (const IOError& error) {
    Logger::warn("A local store's kept copy cannot be written: {}", std::string(error.what()));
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
  Files::remove(keptPath());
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
  if (changed) keepCopy();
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
