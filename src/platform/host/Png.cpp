/*
 * Turns PNG files into premultiplied bitmaps, and bitmaps back into PNG files, through libspng.
 * Reading whole and reading in bands start with the same opening step, which sets the limits and
 * judges the header before a bitmap is allocated, and both end by premultiplying what was decoded.
 * The band reader keeps its decoder between calls and takes the rows strictly in order, so an
 * interlaced picture goes the whole-picture way instead.
 */
#include "platform/host/Png.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/Error.h"

namespace vyx {
namespace {

constexpr std::size_t MAX_CHUNK_BYTES = std::size_t{16} << 20;
// Deflate cannot pack tighter than about 1032 to 1, and a pixel takes at least a bit.
constexpr std::size_t MAX_PIXELS_PER_BYTE = std::size_t{1032} * 8;
constexpr int FAST_COMPRESSION = 3;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void check(int code) {
  if (code != 0) throw Error(std::string("bad PNG: ") + spng_strerror(code));
}

/// A decoder of the file with its header read and its size checked against the file's.
Context openPng(ByteView file, spng_ihdr& header) {
  // The stream's own checksum costs a sixth of the decoding and guards nothing that inflating does not: a damaged
  // stream still fails or gives wrong pixels within the picture's bounds.
  Context context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
  // The limits come before the header is read, so that a picture with too long a side fails there
  // and no bitmap is made for it.
  check(spng_set_image_limits(context.get(), Bitmap::MAX_SIDE, Bitmap::MAX_SIDE));
  check(spng_set_chunk_limits(context.get(), MAX_CHUNK_BYTES, MAX_CHUNK_BYTES));
  // libspng keeps a pointer to these bytes and reads them as it decodes, so they must outlive the
  // returned context.
  check(spng_set_png_buffer(context.get(), file.data(), file.size()));
  header = {};
  check(spng_get_ihdr(context.get(), &header));
  // A file of 100 bytes can hold at most 100 * 8256 = 825,600 pixels, so one that claims 1000 by
  // 1000 is refused before memory is taken for it.
  if (std::size_t{header.width} * header.height > file.size() * MAX_PIXELS_PER_BYTE) check(SPNG_EIDAT_TOO_SHORT);
  return context;
}

void premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.a != 255) pixel = Pixel{pixel.r, pixel.g, pixel.b, 255}.faded(pixel.a);
  }
}

thread_local std::size_t decodesOnThisThread = 0;

}  // namespace

std::size_t pngDecodesOnThisThread() {
  return decodesOnThisThread;
}

Ref<Bitmap> decodePng(ByteView file) {
  // Counted before anything can throw, so a damaged file counts too. Bands do not pass here, save
  // an interlaced picture.
  ++decodesOnThisThread;
  spng_ihdr header;
  const Context context = openPng(file, header);
  auto bitmap = make<Bitmap>(static_cast<int>(header.width), static_cast<int>(header.height));
  const std::span<Pixel> pixels = bitmap->pixels();
  check(spng_decode_image(context.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
  premultiply(pixels);
  return bitmap;
}

PngBands::PngBands(ByteView file) : file_(file), context_(nullptr, spng_ctx_free) {
  spng_ihdr header;
  context_ = openPng(file, header);
  width_ = static_cast<int>(header.width);
  height_ = static_cast<int>(header.height);
  interlaced_ = header.interlace_method != SPNG_INTERLACE_NONE;
  // Without a buffer this only starts the decoding; `next` then fetches the rows one by one.
  if (!interlaced_)
    check(spng_decode_image(context_.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));
}

PngBands::~PngBands() = default;

Ref<Bitmap> PngBands::next(int rows) {
  if (top_ >= height_) return nullptr;
  if (interlaced_) {
    // Set before the decoding, so that a picture that throws is not tried again.
    top_ = height_;
    return decodePng(file_);
  }
  // A height of 100 read by 32 gives bands of 32, 32, 32 and 4 rows. Zero or less counts as 1, so
  // that each call moves on.
  const int count = std::clamp(rows, 1, height_ - top_);
  auto band = make<Bitmap>(width_, count);
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(Pixel);
  for (int y = 0; y < count; ++y) {
    const int code = spng_decode_row(context_.get(), band->row(y), rowBytes);
    // The last row ends the stream.
    if (code != 0 && !(code == SPNG_EOI && top_ + y == height_ - 1)) check(code);
  }
  top_ += count;
  premultiply(band->pixels());
  return band;
}

Bytes encodePng(const Bitmap& bitmap) {
  Bytes straight;
  straight.reserve(bitmap.pixels().size_bytes());
  for (const Pixel pixel : bitmap.pixels()) {
    const std::uint32_t argb = pixel.toArgb();
    // The shifts pick red, green, blue and alpha, the byte order of PNG: 0x80FF4020 becomes FF,
    // 40, 20, 80.
    for (const int shift : {16, 8, 0, 24}) straight.push_back(static_cast<std::uint8_t>(argb >> shift));
  }

  const Context context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header = {.width = static_cast<std::uint32_t>(bitmap.width()),
                      .height = static_cast<std::uint32_t>(bitmap.height()),
                      .bit_depth = 8,
                      .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
  // Without this option libspng would keep no buffer to fetch at the end.
  check(spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1));
  check(spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, FAST_COMPRESSION));
  check(spng_set_ihdr(context.get(), &header));
  check(spng_encode_image(context.get(), straight.data(), straight.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));

  std::size_t size = 0;
  int code = 0;
  // The caller owns the buffer that libspng hands over, and frees it with `free`.
  const std::unique_ptr<void, decltype(&std::free)> file(spng_get_png_buffer(context.get(), &size, &code), std::free);
  check(code);
  return toBytes(ByteView(static_cast<const std::uint8_t*>(file.get()), size));
}

}  // namespace vyx
