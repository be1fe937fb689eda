/*
 * Offers music, voices and effects through static functions that share one `State`: a slot for the
 * music and a bank each for voices and effects. Requests to play a voice or an effect first pass
 * `mayPlay`, then go to the bank, which loads the sound if need be and reports through the
 * callback. Loading, stopping and volume changes skip that check and work during a pause too.
 * `advanceTime` has to be called for the music to fade.
 */
#include "sound/SoundManager.h"

#include "base/TextForm.h"
#include "sound/MusicSlot.h"
#include "sound/SoundBank.h"

namespace vyx {
namespace {

constexpr double DEFAULT_VOICE_VOLUME = 1;
constexpr double DEFAULT_EFFECT_VOLUME = 0.7;
// Compared with the left and right peaks added together, not with each of them.
constexpr double LOUD_PEAK_SUM = 0.01;

struct State {
  MusicSlot music;
  SoundBank voices{DEFAULT_VOICE_VOLUME};
  SoundBank effects{DEFAULT_EFFECT_VOLUME};
  StringMap<double> effectFactors;
  // Counts requests, including those that end up silent.
  std::uint64_t effectsAsked = 0;
};

State& state() {
  return runLong<State>();
}

// The music's pause also holds back new voices and effects. They are dropped, not kept for
// `resume`, and those already playing go on.
bool mayPlay(const SoundBank& bank) {
  return bank.enabled && !state().music.isPaused();
}

std::string effectPath(std::string_view name) {
  return "rsrc/sound/" + std::string(name) + ".mp3";
}

// An effect that the setting does not list plays at the plain volume of the bank.
double effectFactor(std::string_view name) {
  const auto found = state().effectFactors.find(name);
  return found != state().effectFactors.end() ? found->second : 1;
}

// One callback serves both outcomes: the caller tells them apart by the handle, which is empty
// when the voice is missing.
SoundBank::Playing asVoice(std::int32_t loops, double startTime, const SoundManager::PlayCallback& callback) {
  return {.loops = loops, .startTime = startTime, .onPlay = callback, .onMissing = callback};
}

}  // namespace

// Adds to the factors already there, and a later entry of the same name replaces the earlier one.
// An entry without a volume gets 1.
void SoundManager::init(const Json& effectSetting) {
  for (const Json& effect : effectSetting["effect"].items())
    state().effectFactors[std::string(effect["name"].textOr(""))] = effect["volume"].numberOr(1);
}

void SoundManager::advanceTime(double time) {
  state().music.advanceTime(time);
}

void SoundManager::pause() {
  state().music.pause();
}

void SoundManager::resume() {
  state().music.resume();
}

void SoundManager::playMusic(std::string_view name, std::int32_t loops, double startTime) {
  state().music.play(name, loops, startTime);
}

void SoundManager::playMusicId(std::int32_t musicId, std::int32_t loops, double startTime) {
  playMusic(textForm(musicId), loops, startTime);
}

void SoundManager::fadeInMusic(std::string_view name, double seconds, std::int32_t loops, double startTime) {
  // The fade belongs to the slot, so it can be set before the track has been fetched. If the named
  // track is already playing, it is not restarted but fades in from silence.
  state().music.fadeIn(seconds);
  playMusic(name, loops, startTime);
}

// The music is stopped, not just silent, once the fade has run out.
void SoundManager::fadeOutMusic(double seconds) {
  state().music.fadeOut(seconds);
}

bool SoundManager::stopMusic() {
  return state().music.stop();
}

std::string SoundManager::getplayingMusicName() {
  return state().music.name();
}

double SoundManager::musicVolume() {
  return state().music.volume();
}

void SoundManager::setMusicVolume(double volume) {
  state().music.setVolume(volume);
}

bool SoundManager::enableMusic() {
  return state().music.enabled;
}

// The flag is read when `playMusic` is called; a track that is already playing is not stopped by
// it.
void SoundManager::setEnableMusic(bool enable) {
  state().music.enabled = enable;
}

// Takes what follows the last "voice/" and cuts it at the last ".mp3": "rsrc/voice/12/hello.mp3"
// gives "12/hello". A path without either part is kept whole, as `rfind` then gives `npos`.
std::string SoundManager::getVoiceId(std::string_view path) {
  constexpr std::string_view FOLDER = "voice/";
  if (const std::size_t folder = path.rfind(FOLDER); folder != std::string_view::npos)
    path.remove_prefix(folder + FOLDER.size());
  return std::string(path.substr(0, path.rfind(".mp3")));
}

void SoundManager::loadVoice(const std::string& id, const std::string& path, LoadCallback callback) {
  state().voices.preload(id, path, std::move(callback));
}

void SoundManager::playVoice(const std::string& path, bool quickly, std::int32_t loops, double startTime,
                             PlayCallback callback) {
  // Played this way, the voice is loaded whole and kept under its id for the next time. Otherwise
  // it is streamed from its file and nothing is kept.
  if (quickly) return playVoiceQuickly(getVoiceId(path), path, loops, startTime, std::move(callback));
  if (mayPlay(state().voices)) state().voices.stream(path, asVoice(loops, startTime, callback));
}

void SoundManager::playVoiceQuickly(const std::string& id, const std::string& path, std::int32_t loops,
                                    double startTime, PlayCallback callback) {
  if (mayPlay(state().voices)) state().voices.play(id, path, asVoice(loops, startTime, callback));
}

void SoundManager::stopVoice(const SoundHandle& handle) {
  state().voices.stop(handle);
}

void SoundManager::stopVoiceAll() {
  state().voices.stopAll();
}

bool SoundManager::isPlayingVoice(const SoundHandle& handle) {
  return state().voices.isPlaying(handle);
}

// Peaks of 0.004 and 0.007 add up to 0.011 and count as loud. A voice from the sound pool has no
// channel to measure and is never loud.
bool SoundManager::isPlayingLoudVoice(const SoundHandle& handle) {
  return handle.channel && handle.channel->leftPeak() + handle.channel->rightPeak() > LOUD_PEAK_SUM;
}

bool SoundManager::hasVoicePlayingList() {
  return state().voices.isAnyPlaying();
}

void SoundManager::unloadAllVoice() {
  state().voices.unloadAll();
}

std::uint64_t SoundManager::voiceLoadCount() {
  return state().voices.loadCount();
}

double SoundManager::voiceVolume() {
  return state().voices.volume();
}

void SoundManager::setVoiceVolume(double volume) {
  state().voices.setVolume(volume);
}

bool SoundManager::enableVoice() {
  return state().voices.enabled;
}

void SoundManager::setEnableVoice(bool enable) {
  state().voices.enabled = enable;
}

std::uint64_t SoundManager::effectLoadCount() {
  return state().effects.loadCount();
}

std::uint64_t SoundManager::effectPlayCount() {
  return state().effectsAsked;
}

void SoundManager::loadEffect(std::string_view name, LoadCallback callback) {
  state().effects.preload(std::string(name), effectPath(name), std::move(callback));
}

void SoundManager::loadEffectForTask(const Ref<TaskQueue>& queue, std::string_view name, LoadCallback callback) {
  // The task belongs to the queue, which must not hold itself before it has started.
  queue->addTask(queue->bind([queue = queue.get(), name = std::string(name), callback = std::move(callback)] {
    // `doneCallback` is taken while the task runs. The queue is released on any result, so an
    // effect that fails to load does not hold up the tasks behind it, and it is released before
    // the caller's callback runs.
    loadEffect(name, bindStatic([done = queue->doneCallback(), callback](std::int32_t result) {
                 done();
                 callback(result);
               }));
  }));
}

void SoundManager::playEffect(std::string_view name, std::int32_t loops, double startTime, PlayCallback callback,
                              double volumeRate) {
  if (name.empty()) return;
  // Counted before the check, so `effectPlayCount` also rises while effects are disabled or
  // paused; an empty name is not counted.
  ++state().effectsAsked;
  if (!mayPlay(state().effects)) return;
  // No `onMissing` is set: unlike with voices, the caller's callback does not hear of an effect
  // that is missing.
  SoundBank::Playing playing{.loops = loops,
                             .startTime = startTime,
                             .subVolume = effectFactor(name),
                             .volumeRate = volumeRate,
                             .onPlay = std::move(callback)};
  // The short way for a sound in memory, which builds neither key nor path. It only reads
  // `playing`, so that can still be moved into `play` when this returns false.
  if (state().effects.playLoaded(name, playing)) return;
  state().effects.play(std::string(name), effectPath(name), std::move(playing));
}

void SoundManager::stopEffect(const SoundHandle& handle) {
  state().effects.stop(handle);
}

void SoundManager::stopEffectAll() {
  state().effects.stopAll();
}

void SoundManager::unloadAllEffect() {
  state().effects.unloadAll();
}

double SoundManager::effectVolume() {
  return state().effects.volume();
}

void SoundManager::setEffectVolume(double volume) {
  state().effects.setVolume(volume);
}

bool SoundManager::enableEffect() {
  return state().effects.enabled;
}

void SoundManager::setEnableEffect(bool enable) {
  state().effects.enabled = enable;
}

}  // namespace vyx
