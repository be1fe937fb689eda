#include <lame/lame.h>

#include <mutex>

#include "base/Error.h"
#include "tools/content/Kinds.h"
#include "tools/content/Owned.h"
#include "tools/content/Synth.h"

namespace vyx::content {

namespace {

constexpr int KILOBITS = 96;
constexpr int QUICK_QUALITY = 7;
/// What the encoder asks for beyond one byte for each sample.
constexpr std::size_t SPARE_BYTES = 16384;

using Encoder = Owned<lame_global_flags, lame_close>;

Encoder openEncoder() {
  // Starting an encoder fills tables that all encoders share.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  Encoder lame(lame_init());
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
  lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
  lame_set_brate(lame.get(), KILOBITS);
  lame_set_quality(lame.get(), QUICK_QUALITY);
  if (lame_init_params(lame.get()) < 0) throw Error("the MP3 encoder does not start");
  return lame;
}

Bytes mp3Of(const Samples& samples) {
  const Encoder lame = openEncoder();
  Bytes mp3(samples.size() + SPARE_BYTES);
  const int capacity = static_cast<int>(mp3.size());
  const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                                 static_cast<int>(samples.size()), mp3.data(), capacity);
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), mp3.data() + body, capacity - body);
  if (tail < 0) throw Error("the MP3 encoder failed");
  mp3.resize(static_cast<std::size_t>(body) + tail);
  // This first frame tells a decoder the exact length, so that music loops without a gap.
  lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
  return mp3;
}

}  // namespace

void planSounds(const Source& source, Plan& plan) {
  for (const auto& [name, sound] : namedIn(source)) {
    const std::string folder = name.find('/') == std::string::npos ? "rsrc/sound/" : "rsrc/";
    plan.add({source.path + ": " + name, {areaOf(sound) + folder + name + ".mp3"}, sound, [](const Json& recipe) {
                return std::vector<Bytes>{mp3Of(synthesize(recipe))};
              }});
  }
}

}  // namespace vyx::content
