#pragma once

#include <string_view>
#include <vector>

namespace vyx::content {

/// A list of notes. Times are in beats.
struct Score {
  struct Note {
    double start;
    double length;
    double hertz;
  };

  /// Reads "C4 Eb4:2 - C4+G4:0.5 |": a pitch, a chord or a rest, each with an optional length that holds until the next
  /// one (1 at first). Bar lines are for the eye.
  static Score parse(std::string_view text);

  std::vector<Note> notes;
  double length = 0;
};

}  // namespace vyx::content
