#include "resources/PictureGate.h"

#include <deque>
#include <functional>
#include <memory>

#include "platform/host/Files.h"

namespace vyx {
namespace {

constexpr std::size_t MAX_WAITING_PICTURE_BYTES = std::size_t{8} << 20;
/// What a picture still decoding is reckoned at, before its size is known.
constexpr std::size_t DECODING_PICTURE_BYTES = std::size_t{2} << 20;
constexpr int MAX_DECODING_PICTURES = 4;

struct Entry {
  PictureGate::Done done;
  /// Begins the decoding, which ends in the given callback.
  std::function<void(PictureGate::Done)> begin;
};

struct Gate {
  std::size_t waitingBytes = 0;
  int decoding = 0;
  /// The pictures still to be decoded, oldest first.
  std::deque<Entry> queued;

  bool admits() const {
    if (decoding == 0 && waitingBytes == 0) return true;
    return decoding < MAX_DECODING_PICTURES &&
           waitingBytes + static_cast<std::size_t>(decoding) * DECODING_PICTURE_BYTES < MAX_WAITING_PICTURE_BYTES;
  }

  void enter(Entry entry) {
    if (queued.empty() && admits()) return begin(std::move(entry));
    queued.push_back(std::move(entry));
  }

  void admitQueued() {
    while (!queued.empty() && admits()) {
      Entry entry = std::move(queued.front());
      queued.pop_front();
      // A picture whose caller has gone is not decoded at all.
      if (entry.done.isLive()) begin(std::move(entry));
    }
  }

  void begin(Entry entry) {
    ++decoding;
    const auto arrived = [done = std::move(entry.done)](const Ref<Bitmap>& picture) {
      Gate& gate = runLong<Gate>();
      --gate.decoding;
      done(picture);
      gate.admitQueued();
    };
    entry.begin(bindStatic(arrived));
  }
};

}  // namespace

void PictureGate::read(const std::string& path, Done done) {
  runLong<Gate>().enter({std::move(done), [path](Done arrived) { Files::readPictureAsync(path, std::move(arrived)); }});
}

void PictureGate::decode(const std::string& label, Bytes file, Done done) {
  auto shared = std::make_shared<Bytes>(std::move(file));
  runLong<Gate>().enter({std::move(done), [label, shared](Done arrived) {
                           Files::decodePictureAsync(label, std::move(*shared), std::move(arrived));
                         }});
}

void PictureGate::hold(std::size_t bytes) {
  runLong<Gate>().waitingBytes += bytes;
}

void PictureGate::release(std::size_t bytes) {
  if (bytes == 0) return;
  Gate& gate = runLong<Gate>();
  gate.waitingBytes -= bytes;
  gate.admitQueued();
}

}  // namespace vyx
