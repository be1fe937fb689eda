#pragma once

#include <optional>
#include <vector>

namespace vyx {

/// How a value travels from one key to the next.
struct KeyCurve {
  enum Kind { LINEAR, STEPPED, BEZIER };

  /// The share of the way that is done after that share of the time.
  float ease(float fraction) const;

  Kind kind = LINEAR;
  // The two inner control points of a curve from (0, 0) to (1, 1).
  float x1 = 0;
  float y1 = 0;
  float x2 = 1;
  float y2 = 1;
};

/// A moment between two keys. From the last key on, both are the last.
struct KeySpan {
  std::size_t from = 0;
  std::size_t to = 0;
  float progress = 0;
};

/// The times of a timeline's keys, with the curve that follows each where it has any.
struct Keyframes {
  /// None before the first key.
  std::optional<KeySpan> locate(float time) const;

  std::vector<float> times;
  std::vector<KeyCurve> curves;
};

}  // namespace vyx
