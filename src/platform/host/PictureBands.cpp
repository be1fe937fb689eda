#include "platform/host/PictureBands.h"

#include <algorithm>

#include "platform/host/FileWorker.h"
#include "platform/host/Png.h"

namespace vyx {

/// The file and the decoder's place in it. Jobs follow each other, so only one thread uses it at a time.
struct PictureBands::Decoder {
  explicit Decoder(Bytes bytes) : file(std::move(bytes)), bands(file) {}

  const Bytes file;
  PngBands bands;
  std::function<void(const Bitmap& band, int top)> examine;
};

PictureBands::PictureBands(Bytes file, std::size_t bandBytes)
    : decoder_(std::make_shared<Decoder>(std::move(file))),
      width_(decoder_->bands.width()),
      height_(decoder_->bands.height()) {
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(Pixel);
  rows_ = static_cast<int>(std::clamp<std::size_t>(bandBytes / std::max<std::size_t>(rowBytes, 1), 1, height_));
}

PictureBands::~PictureBands() = default;

void PictureBands::onDispose() {
  // A band on its way is dropped when it arrives; the job keeps what it needs until then.
  decoder_ = nullptr;
  top_ = height_;
}

std::size_t PictureBands::nextBandBytes() const {
  if (decoding_ || top_ >= height_ || !decoder_) return 0;
  return static_cast<std::size_t>(std::min(rows_, height_ - top_)) * static_cast<std::size_t>(width_) * sizeof(Pixel);
}

void PictureBands::examineEach(std::function<void(const Bitmap& band, int top)> examine) {
  if (decoder_) decoder_->examine = std::move(examine);
}

void PictureBands::decodeNext(Callback<void(Ref<Bitmap> band, int top)> done) {
  if (decoding_ || top_ >= height_ || !decoder_) return;
  decoding_ = true;
  const int top = std::exchange(top_, std::min(height_, top_ + rows_));
  // The band is made on the worker and touched here alone once the job has ended. It leaves the shared slot at once,
  // so that the worker, which may let go of the slot last, never counts its references.
  const auto result = std::make_shared<Ref<Bitmap>>();
  auto work = [decoder = decoder_, result, rows = rows_, top] {
    *result = decoder->bands.next(rows);
    if (*result && decoder->examine) decoder->examine(**result, top);
  };
  auto finished = [self = Ref(this), result, top, done = std::move(done)](bool succeeded) {
    Ref<Bitmap> band = std::exchange(*result, nullptr);
    if (self->isDisposed()) return;
    self->onDecoded(succeeded ? band : nullptr, top);
    done(self->decoder_ ? std::move(band) : nullptr, top);
  };
  FileWorker::runApart({}, std::move(work), bindStatic(std::move(finished)));
}

void PictureBands::onDecoded(const Ref<Bitmap>& band, int top) {
  decoding_ = false;
  if (band && band->width() == width_ && band->height() == std::min(rows_, height_ - top)) return;
  // A damaged file ends the decoding; so does an interlaced one, whose rows come whole in one band, as it cannot
  // be decoded a band at a time.
  if (!band || top != 0 || band->height() != height_) decoder_ = nullptr;
  top_ = height_;
}

}  // namespace vyx
