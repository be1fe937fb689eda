/*
 * Loads sounds into Android's pool and plays them, keeping one record for each accepted sound id.
 * `load` returns an id at once, but its record turns active only when `onStatus` receives the
 * completed event, and `play` and `unload` ignore ids that are not active. Without a context,
 * which is created on Android alone, loads are refused and the rest does nothing.
 */
#include "sound/SoundPoolExt.h"

#include "base/Number.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "platform/host/System.h"
#include "platform/host/audio/SoundPool.h"

namespace vyx {
namespace {

bool created = false;

bool isAndroid() {
  return System::manufacturer().find("Android") != std::string_view::npos;
}

/// The pool cannot read inside the package.
std::string readableCopyOf(const std::string& file) {
  if (!file.starts_with(Folders::package() + "/")) return file;
  // The slash is kept and the folders before it are dropped: "a/b/7.mp3" in the package becomes
  // "/7.mp3" under the storage folder.
  std::string copy = Folders::storage() + file.substr(file.rfind('/'));
  Files::copy(file, copy);
  return copy;
}

}  // namespace

SoundPoolExt& SoundPoolExt::instance() {
  return runLong<SoundPoolExt>();
}

bool SoundPoolExt::isUsable() {
  // Before the instance exists the platform alone decides, so that asking does not create it.
  return created ? static_cast<bool>(instance().context_) : isAndroid();
}

SoundPoolExt::SoundPoolExt() {
  if (std::exchange(created, true)) throwError("duplicate call");
  if (isAndroid()) context_ = ExtensionContext::create(SoundPool::EXTENSION_ID);
  if (!context_) return;
  context_->call("init");
  context_->onStatus().add(bind(&SoundPoolExt::onStatus));
}

std::int32_t SoundPoolExt::load(const std::string& file, Completion completionCallback) {
  if (!context_) return NO_CONTEXT;
  if (!Files::exists(file)) return LOAD_REFUSED;
  // A reply that is no number counts as -1, so no record is made for it.
  const std::int32_t soundId = toInt32(context_->call("load", {readableCopyOf(file)}).numberOr(LOAD_REFUSED));
  if (soundId > 0) sounds_[soundId] = {.callback = std::move(completionCallback)};
  return soundId;
}

void SoundPoolExt::onStatus(const std::string& code, const std::string& level) {
  listeners_(code, level);
  const std::int32_t soundId = toInt32(parseNumber(level).value_or(0));
  const auto found = sounds_.find(soundId);
  if (found == sounds_.end()) return;
  const bool loaded = code == SoundPool::SOUND_LOAD_COMPLETED;
  // The callback leaves the record before it runs, so a second event for the same id cannot call
  // it again.
  const Completion completion = std::exchange(found->second, {.active = loaded}).callback;
  if (!loaded && completion) sounds_.erase(found);
  completion(loaded ? soundId : -soundId);
}

void SoundPoolExt::unload(std::int32_t soundId) {
  Record* record = findActive(soundId);
  if (!record) return;
  record->active = false;
  context_->call("unload", {soundId});
}

std::int32_t SoundPoolExt::play(std::int32_t soundId, double leftVol, double rightVol, std::int32_t loop, double rate) {
  Record* record = findActive(soundId);
  if (!record) return 0;
  const Json streamId = context_->call("play", {soundId, leftVol, rightVol, loop, rate});
  // After a null reply the sound counts as unloaded: later plays return 0 without asking the pool.
  if (streamId.isNull()) record->active = false;
  return toInt32(streamId.numberOr(0));
}

void SoundPoolExt::stop(std::int32_t streamId) {
  if (context_) context_->call("stop", {streamId});
}

void SoundPoolExt::volume(std::int32_t streamId, double leftVol, double rightVol) {
  if (context_) context_->call("volume", {streamId, leftVol, rightVol});
}

SoundPoolExt::Record* SoundPoolExt::findActive(std::int32_t soundId) {
  const auto found = sounds_.find(soundId);
  return found != sounds_.end() && found->second.active ? &found->second : nullptr;
}

}  // namespace vyx
