#include "platform/display/texture/TextureFill.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "base/Error.h"
#include "platform/display/Display.h"
#include "platform/display/render/GpuImage.h"
#include "platform/display/render/OpacityGrid.h"
#include "platform/display/render/Painter.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/PictureBands.h"

namespace vyx {

/// Counts each frame's uploads, and uploads once a frame the bands that waited, oldest fill first. Lets a fill decode
/// its next band only while the bands decoding and waiting stay within their bound, those that asked first first.
struct TextureFill::Pump {
  Pump() {
    FrameLoop::addFrameListener(bindStatic([this] { run(); }));
  }

  /// Whether a band of so many bytes still fits in this frame's uploads, which then count it.
  bool takes(std::size_t bytes) {
    if (const std::int64_t frame = FrameLoop::frameCount(); frame != frame_) {
      frame_ = frame;
      uploaded_ = 0;
    }
    if (uploaded_ > 0 && uploaded_ + bytes > FRAME_BYTES) return false;
    uploaded_ += bytes;
    return true;
  }

  /// Whether another fill's band waits for its turn.
  bool isWaiting(const TextureFill& besides) const {
    return std::ranges::any_of(fills, [&besides](const Ref<TextureFill>& fill) {
      return fill.get() != &besides && fill->band_ && !fill->isDisposed();
    });
  }

  /// A fill whose band was uploaded goes behind those that wait.
  void served(const Ref<TextureFill>& fill) {
    std::erase(fills, fill);
    if (!fill->isDisposed()) fills.push_back(fill);
  }

  void run() {
    std::vector<Ref<TextureFill>> uploaded;
    // A fill that ends hands its texture over, and whoever takes it may start another.
    for (const Ref<TextureFill>& fill : std::vector(fills)) {
      if (fill->isDisposed()) continue;
      if (!fill->isWanted()) {
        fill->dispose();
      } else if (fill->band_ && takes(fill->band_->pixels().size_bytes())) {
        FrameLoop::guard([&] { fill->uploadBand(); });
        uploaded.push_back(fill);
      }
    }
    std::erase_if(fills, [](const Ref<TextureFill>& fill) { return fill->isDisposed(); });
    for (const Ref<TextureFill>& fill : uploaded) served(fill);
  }

  void ask(const Ref<TextureFill>& fill) {
    asking_.push_back(fill);
    admit();
  }

  /// A band that was uploaded, or will never be, leaves room for the next.
  void release(TextureFill& fill) {
    if (fill.heldBytes_ == 0) return;
    held_ -= std::exchange(fill.heldBytes_, 0);
    admit();
  }

  std::vector<Ref<TextureFill>> fills;

private:
  void admit() {
    while (!asking_.empty()) {
      const Ref<TextureFill> fill = asking_.front();
      const std::size_t bytes = fill->isDisposed() ? 0 : fill->bands_->nextBandBytes();
      // One band always goes, so that a band larger than the bound still comes.
      if (bytes > 0 && held_ > 0 && held_ + bytes > DECODED_BYTES) return;
      asking_.pop_front();
      if (bytes == 0) continue;
      held_ += bytes;
      fill->decodeNextBand(bytes);
    }
  }

  std::deque<Ref<TextureFill>> asking_;
  std::size_t held_ = 0;
  std::int64_t frame_ = -1;
  std::size_t uploaded_ = 0;
};

Ref<TextureFill> TextureFill::start(Bytes file, double scale, Done done, Wanted wanted) {
  auto fill = make<TextureFill>(std::move(file), scale, std::move(done), std::move(wanted));
  Pump& pump = runLong<Pump>();
  pump.fills.push_back(fill);
  pump.ask(fill);
  return fill;
}

std::size_t TextureFill::count() {
  return runLong<Pump>().fills.size();
}

TextureFill::TextureFill(Bytes file, double scale, Done done, Wanted wanted)
    : bands_(make<PictureBands>(std::move(file), BAND_BYTES)), done_(std::move(done)), wanted_(std::move(wanted)) {
  texture_ = Texture::empty(bands_->width() / scale, bands_->height() / scale, scale);
  opacity_ = std::make_shared<OpacityGrid>(bands_->width(), bands_->height());
  // The bands' opacity is gathered where they are decoded. The grid is read once the last band has come.
  bands_->examineEach([grid = opacity_](const Bitmap& band, int top) { grid->add(band, top); });
}

TextureFill::~TextureFill() = default;

void TextureFill::onDispose() {
  // Stopped before its end: nothing holds the texture yet.
  if (texture_) texture_->dispose();
  texture_ = nullptr;
  bands_->dispose();
  band_ = nullptr;
  runLong<Pump>().release(*this);
}

void TextureFill::decodeNextBand(std::size_t bytes) {
  heldBytes_ = bytes;
  bands_->decodeNext(bind(&TextureFill::onBand));
}

void TextureFill::onBand(Ref<Bitmap> band, int top) {
  if (band) {
    const std::size_t bytes = band->pixels().size_bytes();
    // Held here alone, so that the band goes as soon as it is uploaded, before the room it leaves lets another come.
    band_ = std::move(band);
    bandTop_ = top;
    // At once when the frame has room: a sheet that its screen waits for is then ready before the screen's turn.
    Pump& pump = runLong<Pump>();
    if (!isWanted()) return dispose();
    if (pump.isWaiting(*this) || !pump.takes(bytes)) return;
    uploadBand();
    pump.served(this);
    return;
  }
  FrameLoop::reportError(Error("bad PNG: a band of rows does not decode"));
  runLong<Pump>().release(*this);
  finish(false);
}

bool TextureFill::isWanted() const {
  return !wanted_ || wanted_();
}

void TextureFill::uploadBand() {
  Ref<Bitmap> band = std::exchange(band_, nullptr);
  Display::painter().finishBatch();
  GpuImage* image = texture_->gpuImage();
  image->uploadRows(*band, bandTop_);
  band = nullptr;
  Pump& pump = runLong<Pump>();
  pump.release(*this);
  if (bands_->top() >= bands_->height()) {
    image->setOpacity(std::move(opacity_));
    return finish(true);
  }
  pump.ask(this);
}

void TextureFill::finish(bool full) {
  const Done done = std::move(done_);
  Ref<Texture> texture = std::exchange(texture_, nullptr);
  if (!full) texture->dispose();
  dispose();
  done(full ? texture : nullptr);
}

}  // namespace vyx
