#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"

namespace vyx {

/// The GPU programs of the materials, each compiled at its first use.
class Programs {
public:
  enum Attribute { CORNER, COLOR, EXTRA };

  /// Throws when the shader does not compile.
  void prepare(const char* shader, bool textured) { find(shader, textured); }
  /// `pixelSize` is a pixel of the target in the GPU's coordinates.
  void use(const char* shader, bool textured, Point pixelSize, std::span<const float> uniforms);

private:
  struct Program {
    const char* shader;
    bool textured;
    unsigned id;
    int projection;
    int uniforms;
  };

  const Program& find(const char* shader, bool textured);

  std::vector<Program> programs_;
};

}  // namespace vyx
