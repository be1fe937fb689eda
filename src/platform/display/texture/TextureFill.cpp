#include "platform/display/texture/TextureFill.h"

#include <algorithm>
#include <vector>

#include "base/Error.h"
#include "platform/display/Display.h"
#include "platform/display/render/GpuImage.h"
#include "platform/display/render/OpacityGrid.h"
#include "platform/display/render/Painter.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/PictureBands.h"

namespace vyx {

/// Uploads the bands that have arrived, oldest fill first, once a frame.
struct TextureFill::Pump {
  Pump() {
    FrameLoop::addFrameListener(bindStatic([this] { run(); }));
  }

  void run() {
    std::size_t uploaded = 0;
    std::vector<Ref<TextureFill>> served;
    // A fill that ends hands its texture over, and whoever takes it may start another.
    for (const Ref<TextureFill>& fill : std::vector(fills)) {
      if (fill->isDisposed()) continue;
      if (fill->wanted_ && !fill->wanted_()) {
        fill->dispose();
      } else if (fill->band_ && (uploaded == 0 || uploaded + fill->band_->pixels().size_bytes() <= FRAME_BYTES)) {
        FrameLoop::guard([&] { uploaded += fill->uploadBand(); });
        served.push_back(fill);
      }
    }
    // Those that waited come first in the next frame.
    std::erase_if(fills, [&served](const Ref<TextureFill>& fill) {
      return fill->isDisposed() || std::ranges::find(served, fill) != served.end();
    });
    for (const Ref<TextureFill>& fill : served) {
      if (!fill->isDisposed()) fills.push_back(fill);
    }
  }

  std::vector<Ref<TextureFill>> fills;
};

Ref<TextureFill> TextureFill::start(Bytes file, double scale, Done done, Wanted wanted) {
  auto fill = make<TextureFill>(std::move(file), scale, std::move(done), std::move(wanted));
  runLong<Pump>().fills.push_back(fill);
  return fill;
}

std::size_t TextureFill::count() {
  return runLong<Pump>().fills.size();
}

TextureFill::TextureFill(Bytes file, double scale, Done done, Wanted wanted)
    : bands_(make<PictureBands>(std::move(file), BAND_BYTES)), done_(std::move(done)), wanted_(std::move(wanted)) {
  texture_ = Texture::empty(bands_->width() / scale, bands_->height() / scale, scale);
  opacity_ = std::make_shared<OpacityGrid>(bands_->width(), bands_->height());
  bands_->decodeNext(bind(&TextureFill::onBand));
}

TextureFill::~TextureFill() = default;

void TextureFill::onDispose() {
  // Stopped before its end: nothing holds the texture yet.
  if (texture_) texture_->dispose();
  texture_ = nullptr;
  bands_->dispose();
  band_ = nullptr;
}

void TextureFill::onBand(const Ref<Bitmap>& band, int top) {
  if (band) {
    band_ = band;
    bandTop_ = top;
    return;
  }
  FrameLoop::reportError(Error("bad PNG: a band of rows does not decode"));
  finish(false);
}

std::size_t TextureFill::uploadBand() {
  const Ref<Bitmap> band = std::exchange(band_, nullptr);
  // The next band decodes while this one uploads.
  bands_->decodeNext(bind(&TextureFill::onBand));
  Display::painter().finishBatch();
  GpuImage* image = texture_->gpuImage();
  image->uploadRows(*band, bandTop_);
  opacity_->add(*band, bandTop_);
  if (bands_->top() >= bands_->height() && !bands_->isDecoding()) {
    image->setOpacity(std::move(opacity_));
    finish(true);
  }
  return band->pixels().size_bytes();
}

void TextureFill::finish(bool full) {
  const Done done = std::move(done_);
  Ref<Texture> texture = std::exchange(texture_, nullptr);
  if (!full) texture->dispose();
  dispose();
  done(full ? texture : nullptr);
}

}  // namespace vyx
