#pragma once

#include <functional>
#include <memory>

#include "base/Callback.h"
#include "platform/host/Bitmap.h"

namespace vyx {

/// A picture file decoded a band of rows at a time on a spare thread: neither the whole picture nor its decoding ever
/// lands on the frame's thread. One band is decoded at a time, and only when asked for, so that whoever takes the
/// bands decides how many are held at once.
class PictureBands : public Object {
public:
  /// Reads the header at once, and throws as `decodePng` does. A band has as many rows as fit in `bandBytes`, one at
  /// least.
  PictureBands(Bytes file, std::size_t bandBytes);
  ~PictureBands() override;

  int width() const { return width_; }
  int height() const { return height_; }
  /// The row at which the band asked for next begins.
  int top() const { return top_; }
  bool isDecoding() const { return decoding_; }
  /// What the band asked for next holds once decoded; 0 when there is none to ask for.
  std::size_t nextBandBytes() const;

  /// Shows each band to `examine` on the spare thread, before it is handed over. It must touch no `Ref` or
  /// `Callback`. To be set before the first band is asked for.
  void examineEach(std::function<void(const Bitmap& band, int top)> examine);

  /// Decodes the next band; `done` receives it, with the row where it begins, in a later frame. It receives null when
  /// the file turns out damaged, and after that nothing more is decoded. Asking while a band is decoding or after the
  /// last one does nothing.
  /// The band is handed over, so that whoever takes it decides alone when it goes.
  void decodeNext(Callback<void(Ref<Bitmap> band, int top)> done);

protected:
  void onDispose() override;

private:
  struct Decoder;

  void onDecoded(const Ref<Bitmap>& band, int top);

  std::shared_ptr<Decoder> decoder_;
  int width_ = 0;
  int height_ = 0;
  int rows_ = 1;
  int top_ = 0;
  bool decoding_ = false;
};

}  // namespace vyx
