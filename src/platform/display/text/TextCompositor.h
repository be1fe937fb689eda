#pragma once

#include <string_view>

#include "base/Object.h"

namespace vyx {

class MeshBatch;
class TextFormat;

struct TextOptions {
  bool wordWrap = true;
  /// A text that does not fit is made smaller.
  bool autoScale = false;
};

/// Turns a text into glyphs. Text fields find it by the font name that it is registered under.
class TextCompositor : public Object {
public:
  /// Adds the glyphs to the batch, which it does not clear.
  virtual void fillMeshBatch(MeshBatch& batch, double width, double height, std::string_view text, TextFormat& format,
                             const TextOptions& options) = 0;
};

}  // namespace vyx
