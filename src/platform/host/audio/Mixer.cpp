#include "platform/host/audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "base/Clock.h"
#include "base/Logger.h"
#include "base/Number.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

constexpr std::size_t BLOCK_FRAMES = 1024;
// A leap of the clock is not worth decoding hours of looping music.
constexpr std::int64_t MAX_CATCH_UP_FRAMES = std::int64_t{10} * AUDIO_RATE;

std::int64_t clockFrame() {
  return Clock::millis() * AUDIO_RATE / 1000;
}

void ignoreSoundLibraryMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                               const char* /*format*/, ...) {}

/// The sound library under the device prints a paragraph to the terminal when there is no sound card, where one line of
/// ours says it all. It is the same library that the device layer loads, so its handler is set once, before the device
/// is opened, and the library stays loaded for the run; a machine without it has nothing to quiet.
void quietSoundLibrary() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* library = dlopen("libasound.so.2", RTLD_LAZY);
  if (!library) return;
  if (void* setHandler = dlsym(library, "snd_lib_error_set_handler"))
    reinterpret_cast<int (*)(Handler)>(setHandler)(&ignoreSoundLibraryMessage);
}

bool hasEnded(const Ref<SoundChannel>& channel) {
  return !channel->isPlaying();
}

}  // namespace

struct Mixer::State {
  /// Held by the device's thread while it mixes, and by the frame loop while it changes `channels`.
  std::mutex mutex;
  std::vector<Ref<SoundChannel>> channels;
  /// Channels that have ended and that nobody holds, to be played again rather than made anew.
  std::vector<Ref<SoundChannel>> spare;
  std::array<AudioFrame, BLOCK_FRAMES> scratch;
  Callback<void(std::span<const AudioFrame>)> listener;
  SDL_AudioDeviceID device = 0;
  std::int64_t mixedUntil = clockFrame();

  State() {
    if (!Clock::isStepped()) openDevice();
    FrameLoop::addPoller(bindStatic([this] { poll(); }));
    FrameLoop::addExitListener(bindStatic([this] { closeDevice(); }));
  }

  void openDevice() {
    const SDL_AudioSpec format{.freq = AUDIO_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BLOCK_FRAMES,
                               .callback = feedDevice,
                               .userdata = this};
    quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) return Logger::trace("No sound device, playing silently: {}", std::string(SDL_GetError()));
    SDL_PauseAudioDevice(device, 0);
  }

  void closeDevice() {
    if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
    mixedUntil = clockFrame();
  }

  static void feedDevice(void* state, Uint8* buffer, int size) {
    static_cast<State*>(state)->mix({reinterpret_cast<AudioFrame*>(buffer), size / sizeof(AudioFrame)});
  }

  void mix(std::span<AudioFrame> frames) {
    std::ranges::fill(frames, AudioFrame{});
    const std::scoped_lock lock(mutex);
    for (std::size_t start = 0; start < frames.size(); start += BLOCK_FRAMES) {
      const std::size_t count = std::min(BLOCK_FRAMES, frames.size() - start);
      for (const Ref<SoundChannel>& channel : channels)
        channel->mixInto(frames.subspan(start, count), std::span(scratch).first(count));
    }
    for (AudioFrame& frame : frames)
      frame = {std::clamp(frame.left, -1.0F, 1.0F), std::clamp(frame.right, -1.0F, 1.0F)};
  }

  void poll() {
    if (device == 0) mixByClock();
    while (Ref<SoundChannel> channel = takeEndedChannel()) {
      const Action onComplete = std::exchange(channel->onComplete, nullptr);
      if (channel->state_ == SoundChannel::State::ENDED) FrameLoop::guard(onComplete);
      // It never plays again: a handle that is still kept sees it stopped.
      const Ref<AudioSource> source = std::exchange(channel->source_, nullptr);
      source->unplug();
      if (channel->refCount() == 1 && spare.size() < MAX_CHANNELS) spare.push_back(std::move(channel));
    }
  }

  void mixByClock() {
    const std::int64_t now = clockFrame();
    std::size_t due = std::clamp<std::int64_t>(now - std::exchange(mixedUntil, now), 0, MAX_CATCH_UP_FRAMES);
    if (due == 0 || (channels.empty() && !listener.isLive())) return;
    std::array<AudioFrame, BLOCK_FRAMES> block;
    while (due > 0) {
      const std::span frames = std::span(block).first(std::min(due, BLOCK_FRAMES));
      mix(frames);
      listener(frames);
      due -= frames.size();
    }
  }

  Ref<SoundChannel> takeEndedChannel() {
    const auto found = std::ranges::find_if(channels, hasEnded);
    if (found == channels.end()) return nullptr;
    const std::scoped_lock lock(mutex);
    Ref<SoundChannel> channel = std::move(*found);
    channels.erase(found);
    return channel;
  }
};

Ref<SoundChannel> Mixer::play(Ref<AudioSource> source, const PlayOptions& options) {
  auto& state = runLong<State>();
  if (state.channels.size() - std::ranges::count_if(state.channels, hasEnded) >= MAX_CHANNELS) return nullptr;
  const std::int64_t startFrame = std::int64_t{std::max(toInt32(options.startMillis), 0)} * AUDIO_RATE / 1000;
  Ref<SoundChannel> channel;
  if (state.spare.empty()) {
    channel = make<SoundChannel>(std::move(source), startFrame, options.loops, options.volume);
  } else {
    channel = std::move(state.spare.back());
    state.spare.pop_back();
    channel->reset(std::move(source), startFrame, options.loops, options.volume);
  }
  const std::scoped_lock lock(state.mutex);
  state.channels.push_back(channel);
  return channel;
}

void Mixer::setListener(Callback<void(std::span<const AudioFrame>)> listener) {
  runLong<State>().listener = std::move(listener);
}

}  // namespace vyx
