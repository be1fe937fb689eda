#pragma once

#include <map>
#include <string>

#include "platform/host/ExtensionContext.h"

namespace vyx {

/// Android's sound pool: a sound is loaded once by its file and then played by stream. Elsewhere it does nothing.
class SoundPoolExt final : public Object {
public:
  static constexpr std::int32_t LOAD_REFUSED = -1;
  static constexpr std::int32_t NO_CONTEXT = -2;

  /// Gets the sound id, negated when the load has failed.
  using Completion = Callback<void(std::int32_t)>;
  using StatusListener = Callback<void(const std::string& code, const std::string& level)>;

  static SoundPoolExt& instance();
  static bool isUsable();

  /// Throws for a second one.
  SoundPoolExt();

  /// The new sound id when positive; then, and only then, the completion follows.
  std::int32_t load(const std::string& file, Completion completionCallback = {});
  void unload(std::int32_t soundId);
  /// The stream id; 0 when nothing plays.
  std::int32_t play(std::int32_t soundId, double leftVol = 1, double rightVol = 1, std::int32_t loop = 0,
                    double rate = 1);
  void stop(std::int32_t streamId);
  void volume(std::int32_t streamId, double leftVol, double rightVol);

  void addStatusEventListener(StatusListener listener) { listeners_.add(std::move(listener)); }
  void removeStatusEventListener(const StatusListener& listener) { listeners_.remove(listener); }

private:
  struct Record {
    bool active = false;
    Completion callback;
  };

  void onStatus(const std::string& code, const std::string& level);
  Record* findActive(std::int32_t soundId);

  Ref<ExtensionContext> context_;
  CallbackList<const std::string&, const std::string&> listeners_;
  std::map<std::int32_t, Record> sounds_;
};

}  // namespace vyx
