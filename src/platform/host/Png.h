#pragma once

#include "platform/host/Bitmap.h"

namespace vyx {

/// Throws when the file is damaged or larger than a `Bitmap` can be.
Ref<Bitmap> decodePng(ByteView file);
Bytes encodePng(const Bitmap& bitmap);

}  // namespace vyx
