/*
 * Answers an extension's calls by name, with sounds and playing streams each kept under a number.
 * Loading hands out the sound's number first and reports success or failure by a status event;
 * `play` then turns a loaded sound into a stream, which `stop` and `volume` look up.
 */
#include "platform/host/audio/SoundPool.h"

#include "base/Checked.h"
#include "base/Logger.h"
#include "base/Number.h"
#include "platform/host/Files.h"

namespace vyx {
namespace {

std::int32_t integerAt(const Json::Array& arguments, int index) {
  return toInt32(at(arguments, index).number());
}

}  // namespace

void SoundPool::install() {
  registerExtension(EXTENSION_ID, bindStatic([] { return make<SoundPool>(); }));
}

SoundPool::SoundPool() {
  define("init", bind(&SoundPool::init));
  define("load", bind(&SoundPool::load));
  define("unload", bind(&SoundPool::unload));
  define("play", bind(&SoundPool::play));
  define("stop", bind(&SoundPool::stop));
  define("volume", bind(&SoundPool::volume));
}

Json SoundPool::load(const Json::Array& arguments) {
  // Numbers are not reused after a failure or an unload. Until the file is decoded, `play` finds
  // nothing under this one.
  const std::int32_t soundId = ++lastSoundId_;
  Files::readAsync(at(arguments, 0).text(), bind([this, soundId](const std::optional<Bytes>& mp3) {
                     const bool loaded = mp3 && decode(soundId, *mp3);
                     sendStatus(std::string(loaded ? SOUND_LOAD_COMPLETED : SOUND_LOAD_FAILED), textForm(soundId));
                   }));
  return soundId;
}

bool SoundPool::decode(std::int32_t soundId, ByteView mp3) {
  try {
    sounds_.emplace(soundId, make<Sound>(mp3));
    return true;
  } catch (const Error& error) {
    Logger::trace("The sound pool refused a file: {}", error);
    return false;
  }
}

Json SoundPool::unload(const Json::Array& arguments) {
  // Only the pool's hold goes: a stream that is playing keeps the sound through its reader and
  // plays on.
  sounds_.erase(integerAt(arguments, 0));
  return {};
}

Json SoundPool::play(const Json::Array& arguments) {
  const auto sound = sounds_.find(integerAt(arguments, 0));
  if (sound == sounds_.end()) return {};
  const double left = at(arguments, 1).number();
  const double right = at(arguments, 2).number();
  // The channel starts with one volume for both sides. Taking the lower one keeps a block mixed
  // before `setVolume` from being too loud: 1 and 0.2 start as 0.2 on both.
  const Ref<SoundChannel> channel = sound->second->play(
      {.loops = integerAt(arguments, 3), .volume = std::min(left, right)}, at(arguments, 4).number());
  // No answer would mean that the sound is unfit for good, when only the channels are all taken.
  if (!channel) return 0;
  channel->setVolume(left, right);
  // Ended and stopped streams stay in the map until the next successful play clears them out here.
  std::erase_if(streams_, [](const auto& stream) { return !stream.second->isPlaying(); });
  // Stream numbers start at 1, so the 0 given for a full mixer never names a stream.
  streams_[++lastStreamId_] = channel;
  return lastStreamId_;
}

Json SoundPool::stop(const Json::Array& arguments) {
  if (SoundChannel* channel = findStream(arguments)) channel->stop();
  return {};
}

Json SoundPool::volume(const Json::Array& arguments) {
  if (SoundChannel* channel = findStream(arguments))
    channel->setVolume(at(arguments, 1).number(), at(arguments, 2).number());
  return {};
}

SoundChannel* SoundPool::findStream(const Json::Array& arguments) const {
  const auto found = streams_.find(integerAt(arguments, 0));
  return found != streams_.end() ? found->second.get() : nullptr;
}

}  // namespace vyx
